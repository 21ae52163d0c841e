/*
 * Flies pooled currency models between two transforms, repeats haptic presets, tests points
 * against an axis-aligned square and names upgrade types. A flight is a chain of tween callbacks:
 * the jump, then ShrinkAndRelease, which rests, shrinks and returns the model to the pool.
 * CurrencyAnimation does not wait for that chain, so a caller awaiting it in a loop gets
 * overlapping flights.
 */
#include "Project/Quarrix/Core/Helper.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"

namespace Project::Quarrix {

namespace {
constexpr float kJumpPower = 2.0f;
constexpr float kJumpDuration = 0.75f;
constexpr float kRestBeforeShrink = 1.0f;
constexpr float kShrinkDuration = 0.5f;
// Five flights awaited in turn start within about 0.2 s, while each lasts 0.75 + 1 + 0.5 = 2.25 s.
constexpr float kStartStep = 0.05f;

// Runs when the jump lands. The reference is resolved again at each stage, because the model may
// be destroyed between callbacks and a raw pointer would then dangle.
void ShrinkAndRelease(engine::Ref<engine::GameObject> flying) {
    engine::GameObject* model = flying.get();
    if (!model)
        return;
    engine::Tweens::Scale(model->transform(), 0.0f, kShrinkDuration).SetDelay(kRestBeforeShrink).OnComplete([flying] {
        if (engine::GameObject* done = flying.get())
            engine::ObjectPool::Release(done);
    });
}
} // namespace

engine::Task<> Helper::CurrencyAnimation(CurrencyManager& cm, CurrencyType type, engine::Transform& _source,
                                         engine::Transform& _target) {
    engine::GameObject* model = cm.EconomySettings().GetCurrencyModel(type);
    if (!model) {
        engine::Log::Error("Helper: the currency " + cm.EconomySettings().GetCurrency(type).name() +
                           " has no model to fly");
    } else {
        const engine::Vector2 a = engine::Random::insideUnitCircle();
        // The start is spread by up to 0.5 in x and y; the landing by up to 1 in x and z, at the
        // target's own height.
        const engine::Vector3 start = _source.position() + engine::Vector3(0.5f * a.x, 0.5f * a.y, 0.0f);
        engine::GameObject* flying = engine::ObjectPool::Get(*model, start, engine::Quaternion::identity());
        const engine::Vector2 b = engine::Random::insideUnitCircle();
        const engine::Vector3 end = _target.position() + engine::Vector3(b.x, 0.0f, b.y);
        const engine::Ref<engine::GameObject> flyingRef(flying);
        engine::Tweens::Jump(flying->transform(), end, kJumpPower, 1, kJumpDuration).OnComplete([flyingRef] {
            ShrinkAndRelease(flyingRef);
        });
    }
    // Also waited when there was no model, so a batch keeps its pace.
    co_await engine::Delay(kStartStep);
}

void Helper::RepetetitveHaptic(engine::HapticPreset type, int count, float delay) {
    RepeatHaptic(type, count, delay).Forget();
}

engine::Task<> Helper::RepeatHaptic(engine::HapticPreset type, int count, float delay) {
    for (int i = 0; i < count; ++i) {
        engine::Haptics::Play(type);
        co_await engine::Delay(delay);
    }
}

bool Helper::IsPointInsideSquare(engine::Vector2 point, engine::Vector2 center, float edgeLength) {
    // With the center at (0, 0) and an edge of 4, h is 2: (2, -2) is inside, (2.1, 0) is not.
    const float h = edgeLength * 0.5f;
    return center.x - h <= point.x && point.x <= center.x + h && center.y - h <= point.y && point.y <= center.y + h;
}

std::string Helper::GetUpgradeTypeName(UpgradeType type) {
    switch (type) {
    case UpgradeType::Fuel:
        return "Oil Tank";
    case UpgradeType::Engine:
        return "Drill Speed";
    case UpgradeType::HelixNipper:
        return "Drill Power";
    case UpgradeType::BombGun:
        return "Bomb Gun";
    case UpgradeType::OilDrillerNo1:
    case UpgradeType::OilDrillerNo2:
    case UpgradeType::OilDrillerNo3:
        return "Oil Driller";
    // Has no display name, so it leaves the switch for the fallback, as a value outside the enum
    // does.
    case UpgradeType::Worker:
        break;
    }
    return "Unknown";
}

} // namespace Project::Quarrix
