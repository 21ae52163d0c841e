#pragma once
// The base of UI controls the pointer works (buttons, sliders): whether the control is interactable, the graphic
// that shows its state, and a colour tint for pressed and disabled.
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Graphic;
class Image;

enum class SelectableTransition { None = 0, ColorTint = 1 };

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};

    void Serialize(Fields& fields);
};

class Selectable : public Component {
public:
    bool interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool value) noexcept { m_Interactable = value; }
    // Its own flag, and enabled, active and not switched off by a canvas group above it.
    bool IsInteractable() const;

    // The graphic tinted by the control's state; the first graphic on the object when none is set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic as an image, or nullptr.
    Image* image() const;

    SelectableTransition transition() const noexcept { return m_Transition; }
    void SetTransition(SelectableTransition transition) noexcept { m_Transition = transition; }
    const ColorBlock& colors() const noexcept { return m_Colors; }
    void SetColors(const ColorBlock& colors) noexcept { m_Colors = colors; }
    Color CurrentTint() const;

    // Held down by the pointer.
    bool isPressed() const noexcept { return m_Pressed; }

    // Called by the event system.
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerClick() {}

    void Awake() override;
    void OnDisable() override;
    void Serialize(Fields& fields) override;

private:
    bool m_Interactable = true;
    Ref<Graphic> m_TargetGraphic;
    SelectableTransition m_Transition = SelectableTransition::ColorTint;
    ColorBlock m_Colors;
    bool m_Pressed = false;
};

} // namespace engine

template <> struct engine::EnumNames<engine::SelectableTransition> {
    static constexpr std::array<engine::EnumEntry, 2> entries{{{0, "None"}, {1, "ColorTint"}}};
};
