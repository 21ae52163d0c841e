#pragma once
// One HUD counter: the currency's icon and its balance. On every change of its currency it counts the number to
// the new balance, pulses the icon, tints and shakes the number and widens its background as the number grows.
// Made by CurrencyDisplayersInitializer from a template (outside the container); Setup hands it its currency and
// the manager, and it listens to the manager's change event from the frame after that until it is destroyed.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "Novu/Core/MonoBase.h"

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

namespace Project::Quarrix {

class CurrencyManager;

class CurrencyDisplayer : public Novu::MonoBase {
public:
    // The width of the counter per character of its number.
    static constexpr float kWidthPerDigit = 25.0f;

    // End point of currency icon flights toward this counter.
    engine::Ref<engine::Transform> TargetPoint;

    // Binds the counter to a currency: icon, the balance formatted "N0", the width for that text.
    void Setup(Project::Quarrix::CurrencyType type, CurrencyManager& currencyManager);

    Project::Quarrix::CurrencyType CurrencyType() const noexcept { return m_CurrencyType; }
    // Whether the change handler is on the manager's event.
    bool isListening() const noexcept { return m_IsListening; }
    // The character count of the last width change.
    int lastLength() const noexcept { return m_LastLength; }
    // The counter's size without its number: the width grows from here by kWidthPerDigit per character.
    engine::Vector2 baseSize() const noexcept { return m_Size; }
    engine::Color positiveColor() const noexcept { return m_PositiveColor; }
    engine::Color negativeColor() const noexcept { return m_NegativeColor; }
    engine::Text* text() const;
    engine::Image* icon() const;

    void Serialize(engine::Fields& f) override;

protected:
    void OnDispose() override;
    void Subscriptions(bool subscribe) override;

private:
    engine::Task<> SubscribeWhenReady();
    void OnCurrencyChange(float oldValue, float newValue, Project::Quarrix::CurrencyType type);
    void CheckSize(int digitCount);
    void UpdateCurrencyText(float oldValue, float newValue);
    void IconAnimation();
    void TextAnimation(bool isIncrease);
    void RemoveHandler();

    CurrencyManager* m_CurrencyManager = nullptr;
    Project::Quarrix::CurrencyType m_CurrencyType = Project::Quarrix::CurrencyType::Coin;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Text;
    engine::Color m_PositiveColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_NegativeColor{0.0f, 0.0f, 0.0f, 0.0f};
    float m_AnimationDuration = 0.25f;
    bool m_AdaptiveBackgroundSize = true;
    engine::Vector2 m_Size{225.0f, 100.0f};
    engine::Tween m_SizeTween;
    int m_LastLength = 0;
    engine::Tween m_ShakeAnimation;
    bool m_IsFirstCall = true;
    bool m_WantsSubscription = false;
    bool m_IsListening = false;
};

} // namespace Project::Quarrix
