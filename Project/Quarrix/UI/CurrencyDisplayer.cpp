/*
 * Drives one balance counter from change events. Setup stores the currency and the manager and
 * paints the first balance; the stored manager also releases the wait begun by Subscriptions,
 * after which OnCurrencyChange is registered. A matching change runs through UpdateCurrencyText,
 * IconAnimation and TextAnimation, which start tweens and return without waiting for them. The
 * tween callbacks outlive those calls, so they hold engine::Ref handles and test them before
 * touching a label or transform.
 */
#include "Project/Quarrix/UI/CurrencyDisplayer.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/UI/CurrencyDisplayersInitializer.h"

#include "Novu/Extensions/FloatExtensions.h"
#include "Novu/Extensions/NumberFormat.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <memory>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::CurrencyDisplayer)

namespace Project::Quarrix {

namespace {

// The count and the icon's growth run at fixed times; the resize, the tint, the shake and the
// icon's way back use the authored m_AnimationDuration instead.
constexpr float kCountDuration = 0.25f;
constexpr float kIconPulseScale = 1.1f;
constexpr float kIconPulseDuration = 0.2f;
// The icon does not pulse for the changes of the game's first second (the loading of the balances).
constexpr float kIconQuietTime = 1.0f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 45.0f;

} // namespace

void CurrencyDisplayer::Serialize(engine::Fields& f) {
    f("TargetPoint", TargetPoint);
    f("m_Icon", m_Icon);
    f("m_Text", m_Text);
    f("m_PositiveColor", m_PositiveColor);
    f("m_NegativeColor", m_NegativeColor);
    f("m_AnimationDuration", m_AnimationDuration);
    f("m_AdaptiveBackgroundSize", m_AdaptiveBackgroundSize);
    f("m_Size", m_Size);
}

engine::Text* CurrencyDisplayer::text() const {
    return m_Text.get();
}

engine::Image* CurrencyDisplayer::icon() const {
    return m_Icon.get();
}

void CurrencyDisplayer::Setup(Project::Quarrix::CurrencyType type, CurrencyManager& currencyManager) {
    m_CurrencyType = type;
    m_CurrencyManager = &currencyManager;
    if (engine::Image* image = m_Icon.get())
        image->SetSprite(currencyManager.GetCurrencyIcon(type));
    else
        engine::Log::Error("CurrencyDisplayer on " + name() + ": m_Icon is not set", this);
    const std::string balance = Novu::Extensions::NumberFormat::FormatN(currencyManager.GetCurrency(type), 0);
    if (engine::Text* label = m_Text.get())
        label->SetText(balance);
    else
        engine::Log::Error("CurrencyDisplayer on " + name() + ": m_Text is not set", this);
    CheckSize(static_cast<int>(balance.size()));
}

// The wish is stored first because the wait may still be pending: unsubscribing then finds no
// handler to remove, and the cleared flag makes the waiting task leave without registering.
void CurrencyDisplayer::Subscriptions(bool subscribe) {
    m_WantsSubscription = subscribe;
    if (subscribe)
        SubscribeWhenReady().Forget();
    else
        RemoveHandler();
}

engine::Task<> CurrencyDisplayer::SubscribeWhenReady() {
    // Setup comes after the wake (the counter is made by a plain copy), so the manager arrives later. A counter
    // destroyed before that ends the wait quietly.
    co_await engine::WaitUntil([this] { return m_CurrencyManager != nullptr; }, m_DestroyToken());
    // Both flags may have changed during the wait. Subscribe, unsubscribe, subscribe before Setup
    // leaves two tasks waiting; the first to resume registers the handler, the second sees
    // m_IsListening and leaves, so one change is not handled twice.
    if (!m_WantsSubscription || m_IsListening)
        co_return;
    m_CurrencyManager->RegisterCurrencyChangeEvent(
        true, Project::Quarrix::OnCurrencyChanged(this, &CurrencyDisplayer::OnCurrencyChange));
    m_IsListening = true;
}

void CurrencyDisplayer::RemoveHandler() {
    if (!m_IsListening)
        return;
    m_IsListening = false;
    // The delegate is built afresh, so it must name the same object and method as the one
    // registered in SubscribeWhenReady.
    if (m_CurrencyManager)
        m_CurrencyManager->RegisterCurrencyChangeEvent(
            false, Project::Quarrix::OnCurrencyChanged(this, &CurrencyDisplayer::OnCurrencyChange));
}

void CurrencyDisplayer::OnDispose() {
    MonoBase::OnDispose();
    CurrencyDisplayersInitializer::Forget(*this);
}

void CurrencyDisplayer::OnCurrencyChange(float oldValue, float newValue, Project::Quarrix::CurrencyType type) {
    // Equal values are dropped here, so in TextAnimation a false isIncrease means a real fall.
    if (type != m_CurrencyType || oldValue == newValue)
        return;
    UpdateCurrencyText(oldValue, newValue);
    IconAnimation();
    TextAnimation(oldValue < newValue);
}

// The target width is m_Size.x plus 25 per digit: with the default 225, three digits give 300 and
// four give 325. m_LastLength starts at 0 and the count is at least 1, so the first call passes
// the comparison; a later call with the same count leaves a running resize alone.
void CurrencyDisplayer::CheckSize(int digitCount) {
    // A balance below 1 still shows one digit ("0"), so the counter never shrinks below one digit's width.
    digitCount = std::max(digitCount, 1);
    if (!m_AdaptiveBackgroundSize || digitCount == m_LastLength)
        return;
    m_LastLength = digitCount;
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_SizeTween);
    if (auto* rect = GetComponent<engine::RectTransform>())
        m_SizeTween = engine::Tweens::SizeDelta(
            *rect, engine::Vector2(m_Size.x + static_cast<float>(digitCount) * kWidthPerDigit, m_Size.y),
            m_AnimationDuration);
}

void CurrencyDisplayer::UpdateCurrencyText(float oldValue, float newValue) {
    CheckSize(Novu::Extensions::FloatExtensions::DigitCount(newValue));
    engine::Text* label = m_Text.get();
    if (!label)
        return;
    // Each change counts on its own tween; one already running is left to end with its own last number.
    auto current = std::make_shared<float>(oldValue);
    engine::Ref<engine::Text> labelRef = label;
    // The getter, the setter and OnUpdate share one heap float that lives as long as the
    // callbacks. From 100 to 150 it starts at 100 and moves up; OnComplete then writes 150 itself,
    // so the final text does not depend on the last step.
    engine::Tweens::To([current] { return *current; }, [current](float value) { *current = value; }, newValue,
                       kCountDuration)
        .SetTarget(label)
        .OnUpdate([labelRef, current] {
            if (engine::Text* t = labelRef.get())
                t->SetText(Novu::Extensions::NumberFormat::FormatF(*current, 0));
        })
        .OnComplete([labelRef, newValue] {
            if (engine::Text* t = labelRef.get())
                t->SetText(Novu::Extensions::NumberFormat::FormatF(newValue, 0));
        });
}

void CurrencyDisplayer::IconAnimation() {
    if (engine::Time::time() < kIconQuietTime)
        return;
    engine::Image* image = m_Icon.get();
    if (!image)
        return;
    engine::Ref<engine::Transform> iconTransform = &image->transform();
    const float duration = m_AnimationDuration;
    // Growth to 1.1 takes 0.2 s and the return is chained to its end, so with the default 0.25 s
    // the pulse lasts 0.45 s. It ends at scale 1, whatever scale the icon had before.
    engine::Tweens::Scale(image->transform(), kIconPulseScale, kIconPulseDuration)
        .OnComplete([iconTransform, duration] {
            if (engine::Transform* t = iconTransform.get())
                engine::Tweens::Scale(*t, 1.0f, duration);
        });
}

void CurrencyDisplayer::TextAnimation(bool isIncrease) {
    engine::Text* label = m_Text.get();
    if (!label)
        return;
    // The first change handled shakes the number but skips the tint. Later tints end at white,
    // whatever colour the label was authored with.
    if (m_IsFirstCall) {
        m_IsFirstCall = false;
    } else {
        engine::Ref<engine::Text> labelRef = label;
        const float duration = m_AnimationDuration;
        engine::Tweens::Color(*label, isIncrease ? m_PositiveColor : m_NegativeColor, duration)
            .OnComplete([labelRef, duration] {
                if (engine::Text* t = labelRef.get())
                    engine::Tweens::Color(*t, engine::Color::white(), duration);
            });
    }

    engine::Transform& number = label->transform();
    // A shake stopped half way leaves the number scaled: once one has run, the scale goes back to 1 here.
    const bool hadShake = !(m_ShakeAnimation == engine::Tween());
    // UpdateCurrencyText gives its count the label as target, not this transform, so this kill
    // leaves the counting alone.
    if (engine::Tweens::IsTweening(&number))
        engine::Tweens::Kill(&number);
    if (hadShake) {
        m_ShakeAnimation.Kill();
        number.SetLocalScale(engine::Vector3::one());
    }
    m_ShakeAnimation = engine::Tweens::ShakeScale(number, m_AnimationDuration, kShakeStrength, kShakeVibrato,
                                                  kShakeRandomness, false, engine::ShakeRandomnessMode::Full);
}

} // namespace Project::Quarrix
