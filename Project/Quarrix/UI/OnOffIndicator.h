#pragma once
// One level pip of an upgrade panel row: its lit icon is shown or hidden.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Project::Quarrix {

class OnOffIndicator : public Novu::MonoBase {
public:
    // Shows the lit icon when `state`, hides it otherwise (scenes may bind it).
    void Toggle(bool state);

    engine::GameObject* toggleIcon() const { return m_ToggleIcon.get(); }

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::GameObject> m_ToggleIcon;

protected:
    void Subscriptions(bool subscribe) override;
};

} // namespace Project::Quarrix
