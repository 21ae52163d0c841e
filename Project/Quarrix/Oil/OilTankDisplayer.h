#pragma once
// The sign of an oil tank: greyed "Not Available" while its driller is locked; otherwise the stored litres over the
// capacity with a "Collect" or "Full" look, and a flash on every collect attempt.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
namespace di {
class Injector;
}
} // namespace engine

namespace Project::Quarrix {

class Player;

class OilTankDisplayer : public Novu::MonoBase {
public:
    static constexpr float kFillLookDuration = 1.0f;
    static constexpr float kInteractFlashDuration = 0.5f;

    engine::Ref<engine::TextMesh> m_CapacityText;
    engine::Ref<engine::SpriteRenderer> m_Renderer;
    engine::Ref<engine::TextMesh> m_HeaderText;
    engine::Color m_FullColor{1.0f, 0.55f, 0.1f, 1.0f};
    engine::Color m_InteractColor{0.4f, 0.9f, 0.4f, 1.0f};
    engine::Ref<engine::GameObject> m_Icon;
    // The driller is unlocked.
    bool m_IsEnabled = false;

    // Shows `current` of `capacity` with the full or not-full look; ignored while locked.
    void UpdateDisplayer(float current, float capacity);
    // A collect attempt: flashes an enabled sign and returns false; a locked one says so and returns true.
    bool OnInteract();
    // The same as the tank's SetState.
    void ChangeState(bool state);
    // The enabled or locked look.
    void OnStateChanged(bool state);

    bool isFull() const noexcept { return m_IsFull; }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Subscriptions(bool subscribe) override { (void)subscribe; }

private:
    void ApplyFillLook();

    bool m_IsFull = false;
    engine::Tween m_ColorTween;
    engine::Ref<Player> m_Player;
};

} // namespace Project::Quarrix
