/*
 * Turns the live particles of the systems a camera draws into one batch of textured quads facing
 * that camera. Quads from all those systems go into a single list sorted by depth, so overlapping
 * systems blend correctly with each other. The list is then expanded to vertices and indices and
 * sent through the device's streaming buffers in one draw. Blend, depth-write and culling state is
 * changed here and left changed, so the caller has to restore it.
 */
#include "engine/render/gl/ParticleDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gl {
namespace {

// Clamping comes first so that the cast can't wrap: 1.2 gives 255 and -0.1 gives 0.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

struct Quad {
    Vector3 centre;
    float size;
    Color color;
    // Distance along the camera's forward axis, not straight-line distance; negative behind the
    // camera.
    float depth;
};

} // namespace

void DrawParticles(const Lighting& lighting, const Vector3& cameraPosition, const Quaternion& cameraRotation,
                   const Camera& camera) {
    const Vector3 right = cameraRotation * Vector3::right();
    const Vector3 up = cameraRotation * Vector3::up();
    const Vector3 forward = cameraRotation * Vector3::forward();
    std::vector<Quad> quads;
    for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>()) {
        if (system->particles().empty() || !camera.Draws(system->gameObject().layer()))
            continue;
        const bool local = system->main().simulationSpace == ParticleSystem::SimulationSpace::Local;
        const Transform& t = system->transform();
        // Quads stay square, so a non-uniform scale is reduced to its larger side: (2, -3, 1)
        // gives 3. World-space particles ignore the transform.
        const float scale = local ? std::max(std::fabs(t.lossyScale().x), std::fabs(t.lossyScale().y)) : 1.0f;
        for (const auto& p : system->particles()) {
            const Vector3 centre = local ? t.TransformPoint(p.position) : p.position;
            quads.push_back({centre, p.size * scale, p.color, Vector3::Dot(centre - cameraPosition, forward)});
        }
    }
    if (quads.empty())
        return;
    // Farthest first, as alpha blending needs; equal depths keep the order in which they were
    // gathered.
    std::stable_sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.depth > b.depth; });

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    const Vector3 normal = -forward;
    for (const Quad& q : quads) {
        const Vector3 r = right * (q.size * 0.5f);
        const Vector3 u = up * (q.size * 0.5f);
        const std::uint8_t c[4] = {Byte(q.color.r), Byte(q.color.g), Byte(q.color.b), Byte(q.color.a)};
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const Vector3 corners[4] = {q.centre - r - u, q.centre + r - u, q.centre + r + u, q.centre - r + u};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i)
            vertices.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                {normal.x, normal.y, normal.z},
                                {uvs[i][0], uvs[i][1]},
                                {c[0], c[1], c[2], c[3]}});
        // Two triangles sharing the diagonal; the second quad has base 4 and adds 4, 5, 6, 4, 6,
        // 7.
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Surface s;
    s.lit = false;
    s.texture = TextureSlot::Prepare(*Sprite::SoftDisc()->texture());
    if (!UseSurface(lighting, s))
        return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are still depth-tested against the scene but don't hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    DrawStreamed(vertices.data(), vertices.size(), indices.data(), indices.size());
}

} // namespace engine::gl
