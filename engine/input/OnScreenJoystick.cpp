/*
 * Turns a pointer drag, the keyboard or a scripted stick into one direction per frame. Sticks add
 * themselves to a shared list when enabled; an input-stage hook ticks each listed stick, and an
 * overlay drawer later draws those that are pressed. Tick stores the press origin and handle that
 * Draw reads, and both use radiusPixels, so the drawn ring matches the distance that gives full
 * deflection.
 */
#include "engine/input/OnScreenJoystick.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

ENGINE_REGISTER_COMPONENT(engine::OnScreenJoystick)

namespace engine {
namespace {

// Non-owning pointers to the enabled sticks; OnEnable adds and OnDisable removes.
std::vector<OnScreenJoystick*>& Enabled() {
    static std::vector<OnScreenJoystick*> list;
    return list;
}

// Opposite keys cancel out: D and A together give 1 - 1 = 0. Holding both keys for the same
// direction still counts once.
float KeyAxis(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) {
    float value = 0.0f;
    if (Input::GetKey(positive) || Input::GetKey(positiveAlt))
        value += 1.0f;
    if (Input::GetKey(negative) || Input::GetKey(negativeAlt))
        value -= 1.0f;
    return value;
}

// After the event system (order 100) has decided what the pointer is over.
const int kHook = AddFrameHook(FrameStage::Input, 110, [] {
    // Iterates over a copy, so a change to the shared list during a tick cannot invalidate the
    // loop.
    const auto list = Enabled();
    for (OnScreenJoystick* stick : list)
        stick->Tick();
});
// Above the canvases (order 0).
const int kDrawer = RenderSystem::AddOverlayDrawer(100, [] {
    for (const OnScreenJoystick* stick : Enabled())
        stick->Draw();
});
// The static list outlives the world's objects, so its pointers are dropped at shutdown.
const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });

} // namespace

// The scale comes from a parent Canvas, else from a parent CanvasScaler, else from the default
// reference resolution. A radius of 150 at scale 2 gives 300 pixels.
float OnScreenJoystick::radiusPixels() const {
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    float scale = 0.0f;
    if (const Canvas* canvas = GetComponentInParent<Canvas>(true))
        scale = canvas->scaleFactor();
    else if (const CanvasScaler* scaler = GetComponentInParent<CanvasScaler>(true))
        scale = scaler->ComputeScaleFactor(screen);
    else
        scale = CanvasScaler::ScaleForShortSide(screen, CanvasScaler::kDefaultReferenceResolution);
    return m_Radius * scale;
}

void OnScreenJoystick::Tick() {
    // Scripted input also ends the current press, so a finger still down does not take the stick
    // back afterwards; that needs a new press.
    if (Input::scriptedStickActive()) {
        m_Input = Vector2::ClampMagnitude(Input::scriptedStick(), 1.0f);
        m_Pressed = false;
        return;
    }
    const Vector3 pointer3 = Input::mousePosition();
    const Vector2 pointer(pointer3.x, pointer3.y);
    // A press that starts on the UI belongs to the UI until it is released.
    if (Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverUI()) {
        m_Pressed = true;
        m_Origin = pointer;
    }
    Vector2 touch;
    if (m_Pressed && Input::GetMouseButton(0)) {
        const float r = radiusPixels();
        // With a radius of 150, an origin of (100, 100) and the pointer at (400, 100), the
        // deflection is (2, 0), shortened to (1, 0), and the handle stops at (250, 100). A zero
        // radius gives no deflection instead of a division by zero.
        Vector2 deflection = r > 0.0f ? (pointer - m_Origin) / r : Vector2();
        if (deflection.sqrMagnitude() > 1.0f)
            deflection = deflection.normalized();
        // Inside the dead zone the handle is drawn at the origin too, since it follows the
        // filtered value.
        if (deflection.magnitude() < m_DeadZone)
            deflection = Vector2();
        touch = deflection;
        m_Handle = m_Origin + deflection * r;
    } else {
        m_Pressed = false;
    }
    const Vector2 keys(KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow),
                       KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow));
    // Any key deflection replaces the touch value; the two are not added.
    m_Input = keys != Vector2::zero() ? keys : touch;
}

void OnScreenJoystick::Draw() const {
    if (!m_Pressed || !isActiveAndEnabled())
        return;
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const ImGuiIO& io = ImGui::GetIO();
    const float height = static_cast<float>(Screen::height());
    // Converts screen pixels to ImGui units: a display size of 500 for a 1000-pixel width gives
    // 0.5. A display size of zero falls back to 1.
    const float sx = io.DisplaySize.x > 0.0f ? io.DisplaySize.x / static_cast<float>(Screen::width()) : 1.0f;
    const float sy = io.DisplaySize.y > 0.0f ? io.DisplaySize.y / height : 1.0f;
    const float r = radiusPixels() * sx;
    // ImGui's y axis runs down from the top while the stored points count up from the bottom,
    // hence the flip.
    const ImVec2 centre(m_Origin.x * sx, (height - m_Origin.y) * sy);
    const ImVec2 handle(m_Handle.x * sx, (height - m_Handle.y) * sy);
    list->AddCircleFilled(centre, r, IM_COL32(255, 255, 255, 60), 48);
    list->AddCircle(centre, r, IM_COL32(255, 255, 255, 140), 48, 3.0f);
    list->AddCircleFilled(handle, r * 0.45f, IM_COL32(255, 255, 255, 190), 32);
}

void OnScreenJoystick::OnEnable() {
    auto& list = Enabled();
    // A stick is listed once at most, so enabling it again does not tick or draw it twice.
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
}

void OnScreenJoystick::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Tick no longer runs while disabled, so without this reset the last push would go on being
    // reported.
    m_Pressed = false;
    m_Input = Vector2();
}

void OnScreenJoystick::Serialize(Fields& fields) {
    fields("m_Radius", m_Radius);
    fields("m_DeadZone", m_DeadZone);
}

} // namespace engine
