#pragma once
// A button: a press and release of the pointer on it (while it is interactable) invokes onClick, whose authored
// calls come from content and whose code listeners are added and removed by identity.
#include "engine/content/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
public:
    SceneEvent& onClick() noexcept { return m_OnClick; }
    // Clicks the button as the pointer would: nothing when it is not interactable.
    void Press();

    void OnPointerClick() override { Press(); }
    void Serialize(Fields& fields) override;

private:
    SceneEvent m_OnClick;
};

} // namespace engine
