/*
 * Owns the GL objects behind drawing: one shader program, a white texture, a streaming vertex
 * array and the GPU copies of textures. ContextCreated opens the period in which they can be made,
 * mostly on first use, and ContextDestroying ends it. Each context gets its own generation number,
 * and textures remember the number they were uploaded under, so a name from a lost context is
 * neither drawn with nor deleted. To draw, UseSurface sets the program and uniforms, then geometry
 * is submitted, which DrawStreamed does from CPU arrays.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace engine::gl {
namespace {

// Plain globals (trivially destructible): textures released during static destruction may still look here.
std::uint64_t g_Generation = 0;
// Counts up from 1 and is not reset, so 0 can mean no context and no two contexts share a number.
std::uint64_t g_NextGeneration = 1;
bool g_Es = false;

// A zero name means the object is not made yet; GL ignores a uniform set at location -1.
struct Device {
    GLuint white = 0;
    GLuint program = 0;
    // Remembers a failed build, so the error is logged once per context and not on every draw.
    bool programFailed = false;
    GLint uMvp = -1, uModel = -1, uNormal = -1, uColor = -1, uEmission = -1, uTex = -1, uLit = -1, uFill = -1,
          uFillRange = -1, uCutoff = -1, uLightDir = -1, uLightColor = -1, uAmbient = -1;
    GLuint streamVao = 0, streamVbo = 0, streamIbo = 0;
};
Device* g_Device = nullptr;

// The attribute locations must match SetVertexLayout. vObjectY is the height before the model
// transform, so the fill cut in the fragment shader moves with the object.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vObjectY;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vObjectY = aPosition.y;
}
)";

// The fill keeps what lies below a height in object space: with a range of 0 to 2 and a fill of
// 0.25, fragments above 0.5 are discarded. A range whose end is not above its start turns the cut
// off. uLightDir is the way the light travels, hence the minus sign in the dot product. Emission
// is added after lighting, so it shows in the dark too, and its alpha is not used.
constexpr const char* kFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vObjectY;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform float uLit;
uniform float uFill;
uniform vec2 uFillRange;
uniform float uCutoff;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    if (uFillRange.y > uFillRange.x && vObjectY > mix(uFillRange.x, uFillRange.y, uFill))
        discard;
    vec4 albedo = texture(uMainTex, vUv) * uColor * vColor;
    if (albedo.a < uCutoff)
        discard;
    vec3 rgb = albedo.rgb;
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        rgb = albedo.rgb * (uAmbient + uLightColor * diffuse);
    }
    fragColor = vec4(rgb + uEmission.rgb, albedo.a);
}
)";

GLuint Compile(GLenum kind, const char* body) {
    // GLSL wants the version line before any other code, and ES fragment shaders have no default
    // float precision.
    const std::string source = std::string(ShaderHeader()) + (g_Es ? "precision mediump float;\n" : "") + body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Stores the program in the device only after it has linked, so a non-zero d.program is ready to
// use. Later calls return at once, whether the first build worked or not.
bool BuildProgram(Device& d) {
    if (d.program)
        return true;
    if (d.programFailed)
        return false;
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
    if (!vs || !fs) {
        d.programFailed = true;
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("Renderer: shader program does not link: ") + log);
        glDeleteProgram(program);
        d.programFailed = true;
        return false;
    }
    d.program = program;
    d.uMvp = glGetUniformLocation(program, "uMvp");
    d.uNormal = glGetUniformLocation(program, "uNormalMatrix");
    d.uColor = glGetUniformLocation(program, "uColor");
    d.uEmission = glGetUniformLocation(program, "uEmission");
    d.uTex = glGetUniformLocation(program, "uMainTex");
    d.uLit = glGetUniformLocation(program, "uLit");
    d.uFill = glGetUniformLocation(program, "uFill");
    d.uFillRange = glGetUniformLocation(program, "uFillRange");
    d.uCutoff = glGetUniformLocation(program, "uCutoff");
    d.uLightDir = glGetUniformLocation(program, "uLightDir");
    d.uLightColor = glGetUniformLocation(program, "uLightColor");
    d.uAmbient = glGetUniformLocation(program, "uAmbient");
    return true;
}

// Only Trilinear reads mipmaps, so Prepare generates them for that mode alone.
GLint MinFilter(FilterMode mode) {
    switch (mode) {
    case FilterMode::Point:
        return GL_NEAREST;
    case FilterMode::Trilinear:
        return GL_LINEAR_MIPMAP_LINEAR;
    case FilterMode::Bilinear:
        break;
    }
    return GL_LINEAR;
}

} // namespace

std::uint64_t generation() {
    return g_Generation;
}

const char* ShaderHeader() {
    return g_Es ? "#version 300 es\n" : "#version 330 core\n";
}

void ContextCreated() {
    g_Generation = g_NextGeneration++;
    // epoxy needs a current context to answer this, and g_Es must be known before a shader is
    // compiled.
    g_Es = !epoxy_is_desktop_gl();
    g_Device = new Device();
}

// Must run while the context is still current, since it deletes GL objects. Textures uploaded by
// Prepare are not visited; once the generation is 0 their names are ignored.
void ContextDestroying() {
    if (g_Device) {
        Device& d = *g_Device;
        if (d.white)
            glDeleteTextures(1, &d.white);
        if (d.program)
            glDeleteProgram(d.program);
        if (d.streamVao)
            glDeleteVertexArrays(1, &d.streamVao);
        if (d.streamVbo)
            glDeleteBuffers(1, &d.streamVbo);
        if (d.streamIbo)
            glDeleteBuffers(1, &d.streamIbo);
        delete g_Device;
        g_Device = nullptr;
    }
    g_Generation = 0;
}

std::uint32_t WhiteTexture() {
    if (!g_Device)
        return 0;
    if (!g_Device->white) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &g_Device->white);
        glBindTexture(GL_TEXTURE_2D, g_Device->white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // GL's default minifying filter expects mipmaps, and without them this texture would be
        // incomplete and not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return g_Device->white;
}

// Returns the GL name to bind, or 0 without a context or without pixels. A Texture2D is uploaded
// on first use and again whenever its version has moved on; other kinds get back the name they
// were given through Adopt. An upload leaves the texture bound on the active unit.
std::uint32_t TextureSlot::Prepare(Texture& texture) {
    if (g_Generation == 0)
        return 0;
    if (texture.m_GpuGeneration != g_Generation) {
        // Made by a context that is gone: its name means nothing now.
        texture.m_GpuId = 0;
        texture.m_GpuVersion = 0;
    }
    auto* image = dynamic_cast<Texture2D*>(&texture);
    if (!image)
        return texture.m_GpuId; // render textures make their own
    if (texture.m_GpuId && texture.m_GpuVersion == texture.version())
        return texture.m_GpuId;
    if (image->width() == 0 || image->height() == 0)
        return 0;
    // An existing name is kept and its storage replaced, even if the size has changed.
    GLuint id = texture.m_GpuId;
    if (!id)
        glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels().data());
    const GLint wrap = texture.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(texture.filterMode()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    // Mipmaps are computed from the base level, so this has to follow the upload.
    if (texture.filterMode() == FilterMode::Trilinear)
        glGenerateMipmap(GL_TEXTURE_2D);
    texture.m_GpuId = id;
    texture.m_GpuGeneration = g_Generation;
    texture.m_GpuVersion = texture.version();
    return id;
}

void TextureSlot::Release(Texture& texture) {
    DeleteTexture(texture.m_GpuId, texture.m_GpuGeneration);
    texture.m_GpuId = 0;
    texture.m_GpuGeneration = 0;
}

// Gives the texture a GL name made by the caller, which Release will later delete. The name must
// belong to the current context, because it is stamped with that generation.
void TextureSlot::Adopt(Texture& texture, std::uint32_t id) {
    if (texture.m_GpuId && texture.m_GpuGeneration == g_Generation)
        DeleteTexture(texture.m_GpuId, texture.m_GpuGeneration);
    texture.m_GpuId = id;
    texture.m_GpuGeneration = g_Generation;
    texture.m_GpuVersion = texture.version();
}

// GL may hand out the same names in a new context: id 5 made in generation 1 could be a different
// texture in generation 2, and comparing `madeIn` keeps that one from being deleted. After
// ContextDestroying nothing matches. The two functions below follow the same rule.
void DeleteTexture(std::uint32_t id, std::uint64_t madeIn) {
    if (id && madeIn != 0 && madeIn == g_Generation) {
        const GLuint name = id;
        glDeleteTextures(1, &name);
    }
}
void DeleteFramebuffer(std::uint32_t id, std::uint64_t madeIn) {
    if (id && madeIn != 0 && madeIn == g_Generation) {
        const GLuint name = id;
        glDeleteFramebuffers(1, &name);
    }
}
void DeleteRenderbuffer(std::uint32_t id, std::uint64_t madeIn) {
    if (id && madeIn != 0 && madeIn == g_Generation) {
        const GLuint name = id;
        glDeleteRenderbuffers(1, &name);
    }
}

// Sets every uniform on each call, because the values stay in the program from the draw before.
// False means there is no device or no working program, and the caller should skip its draw.
bool UseSurface(const Lighting& lighting, const Surface& surface) {
    if (!g_Device || !BuildProgram(*g_Device))
        return false;
    Device& d = *g_Device;
    glUseProgram(d.program);
    const Matrix4x4 mvp = lighting.viewProjection * surface.model;
    glUniformMatrix4fv(d.uMvp, 1, GL_FALSE, mvp.m);
    // Normals go through the inverse transpose so non-uniform scale keeps them perpendicular.
    const Matrix4x4 n = surface.model.inverse().transpose();
    // Picks the upper 3x3 out of the column-major 4x4, leaving out the fourth entry of each column
    // (3, 7 and 11).
    const float normal[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
    glUniformMatrix3fv(d.uNormal, 1, GL_FALSE, normal);
    glUniform4f(d.uColor, surface.color.r, surface.color.g, surface.color.b, surface.color.a);
    glUniform4f(d.uEmission, surface.emission.r, surface.emission.g, surface.emission.b, surface.emission.a);
    glUniform1f(d.uLit, surface.lit ? 1.0f : 0.0f);
    glUniform1f(d.uFill, surface.fill);
    glUniform2f(d.uFillRange, surface.fillMinY, surface.fillMaxY);
    glUniform1f(d.uCutoff, surface.cutoff);
    const Vector3 dir = lighting.lightDirection.normalized();
    glUniform3f(d.uLightDir, dir.x, dir.y, dir.z);
    glUniform3f(d.uLightColor, lighting.lightColor.r, lighting.lightColor.g, lighting.lightColor.b);
    glUniform3f(d.uAmbient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
    // Unit 0 is selected first because WhiteTexture may itself bind a texture on the active unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, surface.texture ? surface.texture : WhiteTexture());
    glUniform1i(d.uTex, 0);
    return true;
}

// The vertex array and vertex buffer must be bound beforehand: each pointer call records the
// buffer then bound to GL_ARRAY_BUFFER.
void SetVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
}

// Draws with whatever program and state are current, so UseSurface has to come first.
void DrawStreamed(const Vertex* vertices, std::size_t vertexCount, const std::uint32_t* indices,
                  std::size_t indexCount) {
    if (!g_Device || vertexCount == 0 || indexCount == 0)
        return;
    Device& d = *g_Device;
    if (!d.streamVao) {
        glGenVertexArrays(1, &d.streamVao);
        glGenBuffers(1, &d.streamVbo);
        glGenBuffers(1, &d.streamIbo);
        glBindVertexArray(d.streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, d.streamVbo);
        // The vertex array remembers this index buffer, so binding the array is enough to bring it
        // back. It does not remember the GL_ARRAY_BUFFER binding, which is why that one is set
        // again on each call.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.streamIbo);
        SetVertexLayout();
    }
    glBindVertexArray(d.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.streamVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), indices,
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    // Unbinding keeps a later index buffer bind from altering this vertex array.
    glBindVertexArray(0);
}

// Replaces the surface's model matrix and lighting but keeps its colours, texture and fill. Depth
// testing, culling and blending are still off on return, so the next draw must enable what it
// needs.
void DrawFullScreen(const Surface& surface) {
    Lighting flat;
    Surface s = surface;
    s.model = Matrix4x4::identity();
    s.lit = false;
    if (!UseSurface(flat, s))
        return;
    const Vertex quad[4] = {{{-1.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f}, {255, 255, 255, 255}},
                            {{1.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {1.0f, 0.0f}, {255, 255, 255, 255}},
                            {{1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {1.0f, 1.0f}, {255, 255, 255, 255}},
                            {{-1.0f, 1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}, {0.0f, 1.0f}, {255, 255, 255, 255}}};
    // Two counter-clockwise triangles sharing the diagonal from corner 0 to corner 2.
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawStreamed(quad, 4, indices, 6);
}

} // namespace engine::gl
