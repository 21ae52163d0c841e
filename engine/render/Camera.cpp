/*
 * Tracks the enabled cameras and converts points between world, viewport and screen coordinates.
 * OnEnable appends a camera to one process-wide list, and disabling, destroying or destructing it
 * takes it out; main() and allCameras() read that list. World to screen goes through
 * WorldToViewportPoint and then ViewportToScreenPoint, and the way back uses ScreenToViewportPoint
 * and then ViewportToWorldPoint. Both ways carry the distance along the view axis in z, which is
 * what makes a round trip possible.
 */
#include "engine/render/Camera.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/ScreenLocator.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Enabled cameras in the order they were enabled; kept here so Camera::main() costs no scene walk.
std::vector<Camera*>& Enabled() {
    // Never destroyed: components released during static destruction still unregister safely.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Removing a camera that is not in the list does nothing, so the disable, destroy and destructor
// paths can each call this in any order.
void Forget(Camera* camera) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}

// Empties the list but leaves the vector usable, because cameras released later still call Forget
// on it.
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });

// Scene objects are where the main camera sees their position; the UI answers first for its own elements.
[[maybe_unused]] const bool kLocator = [] {
    AddScreenLocator(100, [](const GameObject& object) -> std::optional<Vector2> {
        const Camera* camera = Camera::main();
        if (!camera)
            return std::nullopt;
        const Vector3 p = camera->WorldToScreenPoint(object.transform().position());
        // With a perspective view a point behind the camera still gets finite x and y, mirrored
        // through the centre, and a point in the camera's plane divides by zero. Neither is a
        // usable screen position.
        if (p.z <= 0.0f)
            return std::nullopt;
        return Vector2(p.x, p.y);
    });
    return true;
}();

} // namespace

ENGINE_REGISTER_COMPONENT(engine::Camera)

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : Enabled()) {
        if (!camera->isActiveAndEnabled())
            continue;
        if (camera->CompareTag("MainCamera"))
            return camera;
        // Only remembered, not returned: a tagged camera later in the list still wins.
        if (!first)
            first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Enabled())
        if (camera->isActiveAndEnabled())
            cameras.push_back(camera);
    // The stable sort keeps cameras of equal depth in the order they were enabled. The result is a
    // copy, so enabling or disabling a camera while walking it does not disturb the iteration.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Event<Camera&>& Camera::onPostRender() {
    static Event<Camera&> event;
    return event;
}

bool Camera::Draws(int layer) const noexcept {
    // Shifting by a negative count or by 32 and more is undefined, so such layers are rejected
    // first. With mask 5 (binary 101), layer 2 gives 5 >> 2 = 1 and is drawn, while layer 1 gives
    // 2, whose low bit is 0, and is not.
    if (layer < 0 || layer > 31)
        return false;
    return (static_cast<unsigned>(m_CullingMask) >> static_cast<unsigned>(layer)) & 1u;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    const int h = pixelHeight();
    // A view without height counts as square, which avoids a division by zero. A 1080x1920 screen
    // gives 0.5625.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    // Unit scale keeps the matrix invertible even when the object is scaled to zero, and
    // worldToCameraMatrix depends on that.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_Orthographic) {
        const float halfHeight = m_OrthographicSize;
        // The size fixes the height and the width follows the screen: size 5 at aspect 0.5625
        // shows 10 units by 5.625.
        const float halfWidth = halfHeight * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, m_NearClipPlane, m_FarClipPlane);
    }
    return Matrix4x4::Perspective(m_FieldOfView, aspect(), m_NearClipPlane, m_FarClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    // Worked out in view space rather than through the projection matrix: the result does not depend on the clip
    // planes, and a point in the camera's plane gives infinities like a real projection would.
    const Transform& t = transform();
    const Vector3 view = Quaternion::Inverse(t.rotation()) * (position - t.position());
    float halfHeight;
    float halfWidth;
    if (m_Orthographic) {
        halfHeight = m_OrthographicSize;
        halfWidth = halfHeight * aspect();
    } else {
        const float tanHalf = std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad);
        // The visible half height grows with distance. At 60 degrees and z = 10 it is about 5.77,
        // so a point 5.77 above the axis lands at viewport y = 0.5 + 0.5 = 1, the top edge.
        halfHeight = tanHalf * view.z;
        halfWidth = halfHeight * aspect();
    }
    return {0.5f + 0.5f * view.x / halfWidth, 0.5f + 0.5f * view.y / halfHeight, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float distance = position.z;
    float halfHeight;
    // Repeats the extents of WorldToViewportPoint with the given distance in place of view.z; the
    // two must stay in step to remain inverses.
    if (m_Orthographic)
        halfHeight = m_OrthographicSize;
    else
        halfHeight = std::tan(m_FieldOfView * 0.5f * Mathf::Deg2Rad) * distance;
    const float halfWidth = halfHeight * aspect();
    // Maps 0..1 to -1..1 around the view axis: x = 0.75 becomes 0.5, half of halfWidth to the
    // right. With perspective and distance 0, every x and y collapses onto the camera's position.
    const Vector3 view((position.x * 2.0f - 1.0f) * halfWidth, (position.y * 2.0f - 1.0f) * halfHeight, distance);
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    // At least one pixel, so a screen of size zero does not divide by zero. The opposite
    // conversion only multiplies and needs no such guard.
    const float w = static_cast<float>(std::max(1, pixelWidth()));
    const float h = static_cast<float>(std::max(1, pixelHeight()));
    return {position.x / w, position.y / h, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    return {position.x * static_cast<float>(pixelWidth()), position.y * static_cast<float>(pixelHeight()), position.z};
}

std::array<Vector3, 4> Camera::FrustumCorners(float distance) const {
    // The corners run around the rectangle, so joining neighbours draws its outline without
    // crossing. With an orthographic view the rectangle has the same size at every distance.
    return {ViewportToWorldPoint({0.0f, 0.0f, distance}), ViewportToWorldPoint({0.0f, 1.0f, distance}),
            ViewportToWorldPoint({1.0f, 1.0f, distance}), ViewportToWorldPoint({1.0f, 0.0f, distance})};
}

void Camera::Serialize(Fields& f) {
    // The quoted names are what Fields receives, so renaming a C++ member does not require
    // changing them.
    f("m_FieldOfView", m_FieldOfView);
    f("m_Orthographic", m_Orthographic);
    f("m_OrthographicSize", m_OrthographicSize);
    f("m_NearClipPlane", m_NearClipPlane);
    f("m_FarClipPlane", m_FarClipPlane);
    f("m_Depth", m_Depth);
    f("m_ClearFlags", m_ClearFlags);
    f("m_BackgroundColor", m_BackgroundColor);
    f("m_DepthTextureMode", m_DepthTextureMode);
    f("m_CullingMask", m_CullingMask);
}

Camera::~Camera() {
    Forget(this);
}

void Camera::OnEnable() {
    // Removing first keeps a single entry per camera and moves a re-enabled one to the end, which
    // affects the fallback in main() and the order among equal depths.
    Forget(this);
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    Forget(this);
}
void Camera::OnDestroy() {
    Forget(this);
}

} // namespace engine
