#pragma once
// A floating on-screen stick: a press that begins outside the UI places the stick there, and dragging away from
// that point pushes it (full deflection at its radius). WASD and the arrow keys push it fully on a desktop, and a
// scripted stick value overrides both. Its value is current from the input stage of each frame on.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class OnScreenJoystick : public Component {
public:
    // -1..1 each; the direction's length is at most 1 (except two keys held together, which give ±1 on both).
    float Horizontal() const noexcept { return m_Input.x; }
    float Vertical() const noexcept { return m_Input.y; }
    Vector2 Direction() const noexcept { return m_Input; }
    // Whether the stick is pushed: its value differs from zero.
    bool IsInUse() const noexcept { return m_Input != Vector2::zero(); }
    // Whether a press is holding the stick (it is drawn then), pushed or not.
    bool isPressed() const noexcept { return m_Pressed; }

    // In pixels at the canvas reference resolution (scaled with the screen like the UI).
    float radius() const noexcept { return m_Radius; }
    void SetRadius(float radius) noexcept { m_Radius = radius; }
    // Deflections shorter than this fraction of the radius read as zero.
    float deadZone() const noexcept { return m_DeadZone; }
    void SetDeadZone(float deadZone) noexcept { m_DeadZone = deadZone; }

    // The radius in screen pixels now.
    float radiusPixels() const;
    // Where the press began (screen pixels, origin bottom-left).
    Vector2 origin() const noexcept { return m_Origin; }

    // Reads this frame's input (the engine calls it in the input stage, after the event system).
    void Tick();
    // Draws the stick while pressed (inside an ImGui frame).
    void Draw() const;

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(Fields& fields) override;

private:
    float m_Radius = 150.0f;
    float m_DeadZone = 0.0f;
    Vector2 m_Input{};
    Vector2 m_Origin{};
    Vector2 m_Handle{};
    bool m_Pressed = false;
};

} // namespace engine
