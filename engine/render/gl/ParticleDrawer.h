#pragma once
// Draws the particles of every playing ParticleSystem a camera sees as camera-facing soft discs, alpha-blended and
// sorted back to front, after the scene's other transparent renderers. Internal to engine/render.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::gl {

struct Lighting;

void DrawParticles(const Lighting& lighting, const Vector3& cameraPosition, const Quaternion& cameraRotation,
                   const Camera& camera);

} // namespace engine::gl
