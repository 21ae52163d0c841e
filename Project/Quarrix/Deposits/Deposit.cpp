/*
 * Holds the pile of currency pieces at a mine, restores it from the last save and pays it out when
 * it is collected. Setup takes the limit and save id, then starts LoadData, which waits before it
 * puts the old pile back. Thrown and restored pieces both enter through DepositCurrencyAsync,
 * while CollectCurrenciesAsync empties the pile and sends an icon per piece to the HUD, its value
 * being earned on arrival. Two flags order this work: m_IsBussy makes new pieces and the restore
 * wait for a running collection, and m_Restored keeps saves from overwriting a pile not yet read.
 */
#include "Project/Quarrix/Deposits/Deposit.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/UI/CurrencyDisplayer.h"
#include "Project/Quarrix/UI/CurrencyDisplayersInitializer.h"
#include "Project/Quarrix/Zones/BusyScope.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/RigidbodyExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"
#include "Novu/UI/ImagePopUp.h"
#include "Novu/UI/ImageSpawner.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::Deposit)
ENGINE_REGISTER_METHOD(Project::Quarrix::Deposit, CollectCurrencies)

namespace Project::Quarrix {

namespace {
constexpr float kRestoreDelay = 1.0f;
constexpr float kSettledSpeed = 0.1f;
constexpr float kIndicateDuration = 0.75f;
constexpr float kIconScaleDuration = 0.2f;
constexpr float kIconFlightDuration = 1.5f;
constexpr float kIconFlightOvershoot = 2.0f;
constexpr float kCollectTextInterval = 1.0f;
const engine::Vector3 kEmptyTextOffset(0.0f, 2.0f, 0.0f);

// m_PreviousPending is indexed by position in this table, not by enum value, so the loops that
// fill and empty it must both walk the table.
constexpr auto& kCurrencyTypes = engine::EnumNames<CurrencyType>::entries;

} // namespace

Deposit::Deposit() = default;

void Deposit::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
    // The spawner is optional: without one UiEffect skips the icon and earns the value at once.
    // The currency manager is used without a null check.
    m_ImageSpawner = injector.TryResolve<ImageSpawner>();
}

void Deposit::Serialize(engine::Fields& f) {
    f("m_CountText", m_CountText);
    f("m_CollectZoneSr", m_CollectZoneSr);
    f("m_MineIcon", m_MineIcon);
    f("m_IndicateColor", m_IndicateColor);
}

// The save id must be set before the pending records are read, and those before LoadData starts,
// since it pays them out.
void Deposit::Setup(CurrencyType currencyType, int limit, int saveID) {
    m_Limit = limit;
    m_SaveID = saveID;
    // The record as the last run left it; this run's collections add to it from here on.
    for (std::size_t i = 0; i < kCurrencyTypes.size(); ++i)
        m_PreviousPending[i] = m_SaveCollection.Pending(m_SaveID, static_cast<CurrencyType>(kCurrencyTypes[i].value));
    UpdateCounter();
    UpdateIcon(currencyType).Forget();
    LoadData().Forget();
}

void Deposit::OnLevelUp(CurrencyType currencyType, int limit) {
    m_Limit = limit;
    UpdateCounter();
    if (engine::Image* icon = m_MineIcon.get())
        icon->SetSprite(m_CurrencyManager->GetCurrencyIcon(currencyType));
}

// Setup may run before the currency manager is ready, so the icon is set once it is. The image is
// looked up after the wait, as it may be gone by then.
engine::Task<> Deposit::UpdateIcon(CurrencyType currencyType) {
    if (!m_CurrencyManager->IsInitialized())
        co_await engine::WaitUntil([this] { return m_CurrencyManager->IsInitialized(); }, destroyCancellationToken());
    if (engine::Image* icon = m_MineIcon.get())
        icon->SetSprite(m_CurrencyManager->GetCurrencyIcon(currencyType));
}

void Deposit::UpdateCounter() {
    if (engine::Text* text = m_CountText.get())
        text->SetText(std::to_string(m_StoredCurrencyObjects.size()) + "/" + std::to_string(m_Limit));
}

engine::Task<> Deposit::LoadData() {
    co_await engine::Delay(kRestoreDelay, destroyCancellationToken());
    // Balances must be loaded before anything is earned, and a collection under way finishes first, so the old pile
    // is read, restored and (with any save held back) written in one frame.
    if (!m_CurrencyManager->IsInitialized())
        co_await engine::WaitUntil([this] { return m_CurrencyManager->IsInitialized(); }, destroyCancellationToken());
    if (m_IsBussy)
        co_await engine::WaitWhile([this] { return m_IsBussy; }, destroyCancellationToken());

    // Pays only the amounts noted in Setup. If 40 was on record then and a collection in this run
    // has since added 25, 40 is earned here and the 25 stays for its own icons.
    EarnPreviousPending();
    const std::vector<CurrencyObjectSaveCollection::Entry> entries = m_SaveCollection.LoadValid(m_SaveID);
    // Raised only after the old entries have been read, because from here on SaveData may
    // overwrite them.
    m_Restored = true;
    // No collection is running at this point, so each piece joins the pile before its task first
    // waits, and a held-back save below already includes it.
    for (const CurrencyObjectSaveCollection::Entry& entry : entries)
        if (CurrencyObject* co = CreateCo(entry))
            DepositCurrencyAsync(engine::Ref<CurrencyObject>(co), true).Forget();
    if (m_SavePending)
        SaveData();
}

void Deposit::EarnPreviousPending() {
    for (std::size_t i = 0; i < kCurrencyTypes.size(); ++i) {
        // Clears the noted amount as it is read, so a second call would pay nothing.
        const int amount = std::exchange(m_PreviousPending[i], 0);
        if (amount > 0)
            EarnPending(static_cast<CurrencyType>(kCurrencyTypes[i].value), amount);
    }
}

CurrencyObject* Deposit::CreateCo(const std::pair<CurrencyType, engine::Vector3>& pair) {
    const auto& [type, position] = pair;
    engine::GameObject* prefab = nullptr;
    // A currency the manager cannot serve costs only this piece: the exception is logged here and
    // does not end the restore of the others.
    try {
        prefab = m_CurrencyManager->GetCurrencyPrefab(type);
    } catch (const std::exception& error) {
        engine::Log::Warning("Deposit " + std::to_string(m_SaveID) + ": a saved piece of currency " +
                                 std::to_string(static_cast<int>(type)) + " is skipped: " + error.what(),
                             this);
        return nullptr;
    }
    if (!prefab) {
        engine::Log::Warning("Deposit " + std::to_string(m_SaveID) + ": a saved piece of currency " +
                                 std::to_string(static_cast<int>(type)) +
                                 " is skipped: the currency has no piece template",
                             this);
        return nullptr;
    }
    engine::GameObject* object = engine::ObjectPool::Get(*prefab, position, engine::Quaternion::identity());
    CurrencyObject* co = object ? object->GetComponent<CurrencyObject>() : nullptr;
    if (!co) {
        engine::Log::Warning("Deposit " + std::to_string(m_SaveID) + ": the piece template of currency " +
                                 std::to_string(static_cast<int>(type)) +
                                 " has no CurrencyObject; a saved piece is skipped",
                             this);
        engine::ObjectPool::Release(object);
        return nullptr;
    }
    // A piece from the pool may still have its body as DepositCollect left it, so it is reset the
    // same way as for a throw.
    if (engine::Rigidbody* rb = co->Rb())
        Novu::Extensions::RigidbodyExtensions::Reset(*rb, true);
    return co;
}

void Deposit::DepositCurrency(CurrencyObject& co) {
    DepositCurrencyAsync(engine::Ref<CurrencyObject>(&co), false).Forget();
}

engine::Task<> Deposit::DepositCurrencyAsync(engine::Ref<CurrencyObject> co, bool restored) {
    // Restored pieces were stored before: they are put back whatever the limit is now.
    if (!restored && !Available()) {
        engine::ObjectPool::Release(co.get());
        engine::Log::Warning("Deposit is full, cannot deposit currency", this);
        co_return;
    }
    // A collection clears the whole list at its end, so a piece added while one runs would be
    // dropped from the pile without being paid. The piece may also vanish during the wait, hence
    // the check that follows.
    if (m_IsBussy)
        co_await engine::WaitWhile([this] { return m_IsBussy; }, destroyCancellationToken());
    if (!co)
        co_return;
    m_StoredCurrencyObjects.push_back(co);
    UpdateCounter();
    CheckFullState();
    SendTutorialSignal();

    // Saved once it has come to rest (or once it left the pile, so the save reflects the pile as it is now).
    const auto settled = [this, co] {
        const CurrencyObject* piece = co.get();
        if (!piece || std::find(m_StoredCurrencyObjects.begin(), m_StoredCurrencyObjects.end(), co) ==
                          m_StoredCurrencyObjects.end())
            return true;
        const engine::Rigidbody* rb = piece->Rb();
        return !rb || rb->velocity().magnitude() < kSettledSpeed;
    };
    co_await engine::WaitUntil(settled, destroyCancellationToken());
    SaveData();
}

void Deposit::SaveData() {
    // Nothing is written before the restore has read the old pile, nor while a collection walks the pile (its
    // pieces are already off the save); the held-back save follows right after either.
    if (!m_Restored || m_IsBussy) {
        m_SavePending = true;
        return;
    }
    // Cleared before writing: this save covers the whole pile, so several held-back requests end
    // in a single write.
    m_SavePending = false;
    m_SaveCollection.Save(m_SaveID, m_StoredCurrencyObjects);
}

void Deposit::CheckFullState() {
    if (Available()) {
        KillIndicateTween();
        return;
    }
    // This runs for each piece added to a full pile, which restored pieces can do repeatedly, so
    // the running blink is stopped before a new one starts on the same sprite.
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_FullIndicate);
    if (engine::SpriteRenderer* sr = m_CollectZoneSr.get())
        m_FullIndicate =
            engine::Tweens::Color(*sr, m_IndicateColor, kIndicateDuration).SetLoops(-1, engine::LoopType::Yoyo);
}

void Deposit::KillIndicateTween() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_FullIndicate);
    m_FullIndicate = engine::Tween();
    // The blink can be stopped halfway between two colours, so the zone is set back to white
    // explicitly.
    if (engine::SpriteRenderer* sr = m_CollectZoneSr.get())
        sr->SetColor(engine::Color::white());
}

void Deposit::SendTutorialSignal() {
    if (TutorialManager::Enabled())
        TutorialSignals::OnWorkerAnyMineCollected.Invoke();
}

void Deposit::CollectTutorialSignal() {
    if (TutorialManager::Enabled())
        TutorialSignals::OnPlayerCollectDeposit.Invoke();
}

void Deposit::CollectCurrencies() {
    CollectCurrenciesAsync().Forget();
}

engine::Task<> Deposit::CollectCurrenciesAsync() {
    // Tested before the busy flag, so an empty deposit answers with its pop-up and never starts a
    // collection.
    if (m_StoredCurrencyObjects.empty()) {
        const engine::Vector2 screen = Novu::Utils::GetScreenPos(transform().position() + kEmptyTextOffset);
        Novu::Utils::ThrowCanvasTextPopup("Deposit is empty!", engine::Vector3(screen.x, screen.y, 0.0f), nullptr,
                                          engine::Color::clear(), 1.0f);
        co_return;
    }
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    if (m_IsBussy)
        co_return;
    const BusyScope busy(m_IsBussy);

    // The pile leaves the save and its value becomes a pending credit in this same frame, before any piece goes:
    // a kill from here on neither loses nor doubles it (each arriving icon earns its share and lowers the record).
    const std::vector<engine::Ref<CurrencyObject>> pile = m_StoredCurrencyObjects;
    // One sum per currency in order of first appearance: pieces worth 5 Coin, 3 of another
    // currency and 5 Coin give two entries, 10 and 3.
    std::vector<std::pair<CurrencyType, int>> totals;
    for (const engine::Ref<CurrencyObject>& piece : pile) {
        const CurrencyObject* co = piece.get();
        if (!co)
            continue;
        auto it = std::find_if(totals.begin(), totals.end(),
                               [co](const auto& total) { return total.first == co->CurrencyType(); });
        if (it == totals.end())
            totals.emplace_back(co->CurrencyType(), co->Amount);
        else
            it->second += co->Amount;
    }
    for (const auto& [type, total] : totals)
        m_SaveCollection.AddPending(m_SaveID, type, total);
    if (m_Restored)
        m_SaveCollection.Delete(m_SaveID);
    else
        m_SavePending = true; // The old pile is not read yet: it stays; the restore writes the pile as it is then.

    for (const engine::Ref<CurrencyObject>& piece : pile) {
        CurrencyObject* co = piece.get();
        if (!co)
            continue;
        // Type and amount are read before DepositCollect, which ends by returning the piece to the
        // pool, where it can be reused.
        const CurrencyType type = co->CurrencyType();
        const int amount = co->Amount;
        // Awaited, so pieces shrink one after another, while the icon flight is not, so several
        // icons can be in the air at once.
        co_await co->DepositCollect();
        UiEffect(type, amount, co->transform().position()).Forget();
    }

    co_await engine::NextFrame();
    CollectTutorialSignal();
    ThrowCollectText(totals).Forget();
    KillIndicateTween();
    m_StoredCurrencyObjects.clear();
    if (m_Restored)
        m_SaveCollection.Delete(m_SaveID);
    UpdateCounter();
    // Must be down before SaveData is called, which would otherwise only mark the save as held
    // back again.
    m_IsBussy = false;
    if (m_SavePending)
        SaveData();
}

// The arguments are taken by value because the flight outlasts the loop step that started it, and
// the piece may be back in use by then.
engine::Task<> Deposit::UiEffect(CurrencyType type, int amount, engine::Vector3 worldPosition) {
    // Everything the flight needs is read now; a currency without a counter (or a flight that cannot start) is
    // earned at once.
    engine::Tween move;
    try {
        CurrencyDisplayer* displayer = CurrencyDisplayersInitializer::GetCurrencyDisplayer(type);
        engine::Transform* target = displayer ? displayer->TargetPoint.get() : nullptr;
        if (target && m_ImageSpawner) {
            const engine::Vector2 screen = Novu::Utils::GetScreenPos(worldPosition);
            ImagePopUp* icon = m_ImageSpawner->Spawn(engine::Vector3(screen.x, screen.y, 0.0f));
            if (icon) {
                icon->Init(m_CurrencyManager->GetCurrencyIcon(type));
                engine::Transform& iconTransform = icon->transform();
                iconTransform.SetLocalScale(engine::Vector3::zero());
                (void)engine::Tweens::Scale(iconTransform, engine::Vector3::one(), kIconScaleDuration);
                const engine::Ref<ImagePopUp> iconRef(icon);
                move = engine::Tweens::Move(iconTransform, target->position(), kIconFlightDuration)
                           .SetEase(engine::Ease::InBack, kIconFlightOvershoot)
                           .OnComplete([iconRef] {
                               if (ImagePopUp* popUp = iconRef.get())
                                   popUp->Dispose();
                           });
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Deposit: the currency icon cannot fly (") + error.what() +
                                 "); its value is earned at once",
                             this);
        // Dropping the tween makes the check below skip the wait, so a failed flight still reaches
        // EarnPending.
        move = engine::Tween();
    }
    if (move.IsActive())
        co_await engine::AwaitTween(move);
    // Every path that gets here earns the amount once, with or without a flight.
    EarnPending(type, amount);
}

// Pays the balance and lowers the pending record by the same amount; the two belong together, or
// the next start would pay the value again. Arriving icons and the payout of the previous run's
// record both go through here.
void Deposit::EarnPending(CurrencyType type, int amount) {
    m_CurrencyManager->EarnCurrency(type, static_cast<float>(amount));
    m_SaveCollection.TakePending(m_SaveID, type, amount);
}

// Takes its own copy of the totals, because the collection that started it ends while the texts
// are still being shown.
engine::Task<> Deposit::ThrowCollectText(std::vector<std::pair<CurrencyType, int>> totals) {
    // A tenth of the screen height: 192 on a screen 1920 high.
    const int yOffset = static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.1f);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const auto& [type, total] = totals[i];
        Novu::Utils::ThrowCanvasTextPopup("+" + std::to_string(total), Novu::Utils::GetScreenCenterPos(0, yOffset),
                                          m_CurrencyManager->GetCurrencyIcon(type),
                                          m_CurrencyManager->EconomySettings().GetCurrencyColor(type), 1.0f);
        // Waits between texts but not after the last one, so three currencies take 2 s.
        if (i + 1 < totals.size())
            co_await engine::Delay(kCollectTextInterval);
    }
}

} // namespace Project::Quarrix
