#pragma once
// The GL side of the renderer, internal to engine/render: the context's generation (so GPU handles made by a
// closed context are never used or freed in a new one), texture uploads and the built-in shader programs.
// Includes no GL header; the sources that talk to GL include <epoxy/gl.h> themselves.
#include <cstddef>
#include <cstdint>

namespace engine {
class Texture;
}

namespace engine::gl {

// Non-zero while a GL context is current; a new number for every context.
std::uint64_t generation();
void ContextCreated();
// Frees every GPU object the device owns; the context is still current.
void ContextDestroying();

// Texture units the built-in program samples.
struct TextureSlot {
    // The GL texture for `texture`, uploaded or refreshed as needed (0 when no context is current).
    static std::uint32_t Prepare(Texture& texture);
    static void Release(Texture& texture);
    // For render textures, which make their GL texture themselves.
    static void Adopt(Texture& texture, std::uint32_t id);
};

// A 1x1 white texture owned by the device.
std::uint32_t WhiteTexture();

// Deletes a GL object made under `madeIn` if that context is still the current one.
void DeleteTexture(std::uint32_t id, std::uint64_t madeIn);
void DeleteFramebuffer(std::uint32_t id, std::uint64_t madeIn);
void DeleteRenderbuffer(std::uint32_t id, std::uint64_t madeIn);

} // namespace engine::gl

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine::gl {

// What the built-in program reads for one draw.
struct Surface {
    Matrix4x4 model = Matrix4x4::identity();
    Color color = Color::white();
    Color emission = Color::clear();
    std::uint32_t texture = 0; // 0: white
    bool lit = true;
    // The drawn part of the mesh's object-space height: fragments above minY + fill * (maxY - minY) are dropped.
    float fill = 1.0f;
    float fillMinY = 0.0f;
    float fillMaxY = 0.0f;
    float cutoff = 0.0f;
};

// Scene-wide values for the built-in program, set once per camera.
struct Lighting {
    Matrix4x4 viewProjection = Matrix4x4::identity();
    Vector3 lightDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
    Color lightColor = Color::black();
    Color ambient = Color::black();
};

// Binds the built-in program with these values; false when it could not be built.
bool UseSurface(const Lighting& lighting, const Surface& surface);

// Interleaved vertex of every draw: position, normal, uv, RGBA8 colour.
struct Vertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};

// Sets the vertex attribute layout for the bound VAO/VBO.
void SetVertexLayout();
// Draws triangles from client memory through the device's streaming buffers.
void DrawStreamed(const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                  std::size_t indexCount);
// Draws a full-target quad (uv 0..1) with the built-in program.
void DrawFullScreen(const Surface& surface);

// The GLSL version line for the current context ("#version 330 core" or "#version 300 es").
const char* ShaderHeader();

} // namespace engine::gl
