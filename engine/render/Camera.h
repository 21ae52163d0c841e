#pragma once
// A camera: a perspective or orthographic view along its transform's +z that the renderer draws the scene through,
// and the conversions between world, viewport (0..1) and screen (pixels, origin bottom-left) coordinates.
#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {

class Fields;
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Which extra textures a camera is asked to produce (flags).
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}

// Implemented by a component on a camera's object that post-processes what the camera rendered: `source` holds the
// camera's image, the hook writes `destination` (usually with Graphics::Blit through a material). A destination
// the hook leaves unwritten receives the source unchanged.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

class Camera : public Component {
public:
    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    static Camera* main();
    // Enabled cameras on active objects, by ascending depth (the order they are drawn in).
    static std::vector<Camera*> allCameras();
    // Raised after each camera has rendered (only when frames are drawn).
    static Event<Camera&>& onPostRender();

    float fieldOfView() const noexcept { return m_FieldOfView; } // vertical, degrees
    void SetFieldOfView(float degrees) noexcept { m_FieldOfView = degrees; }
    bool orthographic() const noexcept { return m_Orthographic; }
    void SetOrthographic(bool orthographic) noexcept { m_Orthographic = orthographic; }
    float orthographicSize() const noexcept { return m_OrthographicSize; } // half the view height, world units
    void SetOrthographicSize(float size) noexcept { m_OrthographicSize = size; }
    float nearClipPlane() const noexcept { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) noexcept { m_NearClipPlane = distance; }
    float farClipPlane() const noexcept { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) noexcept { m_FarClipPlane = distance; }
    // Cameras draw by ascending depth: an overlay camera has a greater depth than the main one.
    float depth() const noexcept { return m_Depth; }
    void SetDepth(float depth) noexcept { m_Depth = depth; }
    CameraClearFlags clearFlags() const noexcept { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) noexcept { m_ClearFlags = flags; }
    Color backgroundColor() const noexcept { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& color) noexcept { m_BackgroundColor = color; }
    DepthTextureMode depthTextureMode() const noexcept { return m_DepthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) noexcept { m_DepthTextureMode = mode; }
    // Layers drawn by this camera: bit n set draws objects of layer n.
    int cullingMask() const noexcept { return m_CullingMask; }
    void SetCullingMask(int mask) noexcept { m_CullingMask = mask; }
    bool Draws(int layer) const noexcept;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's view space (x right, y up, z forward); the camera's scale plays no part.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // View space to OpenGL clip space (see Matrix4x4.h).
    Matrix4x4 projectionMatrix() const;

    // Pixels with the origin bottom-left; z is the distance along the camera's view axis (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    // 0..1 across the view, origin bottom-left; z as above.
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    // The world point under the screen pixel (x, y) at distance z along the view axis.
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // The world points of the view frustum's four corners at `distance` (bottom-left, top-left, top-right,
    // bottom-right).
    std::array<Vector3, 4> FrustumCorners(float distance) const;

    void Serialize(Fields& fields) override;
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float m_FieldOfView = 60.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    float m_Depth = 0.0f;
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_BackgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 1.0f};
    DepthTextureMode m_DepthTextureMode = DepthTextureMode::None;
    int m_CullingMask = -1;
};

} // namespace engine

template <> struct engine::EnumNames<engine::CameraClearFlags> {
    static constexpr std::array<engine::EnumEntry, 4> entries{
        {{1, "Skybox"}, {2, "SolidColor"}, {3, "Depth"}, {4, "Nothing"}}};
};
template <> struct engine::EnumNames<engine::DepthTextureMode> {
    static constexpr std::array<engine::EnumEntry, 4> entries{
        {{0, "None"}, {1, "Depth"}, {2, "DepthNormals"}, {4, "MotionVectors"}}};
};
