/*
 * Sells and upgrades a mine whose level 0 means "not hired yet". On start it validates its wiring,
 * sets up the deposit and, if already hired, brings the worker back. A visit goes from Interact,
 * which waits for the joystick to be released, to Upgrade, which takes coins step by step and then
 * hires or levels up; OnLevelUp refreshes deposit and model. Level and paid amount are read from
 * storage at each use, not cached, so the order of saving and reading matters. A mine that fails
 * validation does nothing further.
 */
#include "Project/Quarrix/Workers/WorkerMine.h"
#include "Project/Quarrix/Zones/StepwisePayment.h"

#include "Project/Quarrix/Core/Helper.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/Player/Player.h"
#include "Project/Quarrix/Tutorial/TutorialManager.h"
#include "Project/Quarrix/Tutorial/TutorialSignals.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"
#include "Project/Quarrix/Zones/BusyScope.h"
#include "Project/Quarrix/Zones/JoystickRelease.h"
#include "Project/Quarrix/Zones/ZoneColors.h"

#include "Novu/Core/Utils.h"
#include "Novu/Extensions/StringExtensions.h"
#include "Novu/Extensions/TransformExtensions.h"
#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <exception>
#include <map>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::WorkerMine)

namespace Project::Quarrix {

namespace {
const engine::Vector3 kPopUpOffset(2.0f, 0.0f, 0.0f);
const engine::Vector3 kNotEnoughOffset(0.0f, 2.0f, 0.0f);
constexpr float kBarrierShrinkDuration = 0.75f;
constexpr float kSquash = 0.75f;
constexpr float kSquashDuration = 0.25f;
constexpr float kHopDuration = 0.5f;
constexpr float kStretchDuration = 0.1f;
constexpr float kBounceOvershoot = 2.0f;

// The mines awake now, by ID: a second mine with the same ID would share the first one's saves.
std::map<int, engine::Ref<WorkerMine>>& LiveMines() {
    // Made on first use, so it exists whichever mine wakes first and does not depend on the order
    // in which globals are built.
    static std::map<int, engine::Ref<WorkerMine>> mines;
    return mines;
}

// Walks up the parents and puts each name in front, giving for example "World/Mines/Mine" for log
// messages.
std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().name();
    for (const engine::Transform* p = t.parent(); p; p = p->parent())
        path = p->gameObject().name() + "/" + path;
    return path;
}
} // namespace

void WorkerMine::Inject(engine::di::Injector& injector) {
    injector(m_CurrencyManager);
    injector(m_PlayerSettings);
    injector(m_Joystick);
    injector(m_WorkerFactory);
    injector(m_Player);
    // Resolved optionally, unlike the others: a missing container becomes one of the faults
    // Validate reports.
    m_PrefabContainer = injector.TryResolve<PrefabContainer>();
}

void WorkerMine::Serialize(engine::Fields& f) {
    f("m_CollectPoint", m_CollectPoint);
    f("m_NameText", m_NameText);
    f("m_CostText", m_CostText);
    f("m_LevelText", m_LevelText);
    f("m_CurrencyIcon", m_CurrencyIcon);
    f("m_SpriteRenderer", m_SpriteRenderer);
    f("m_MineMeshFilter", m_MineMeshFilter);
    f("m_LockIcon", m_LockIcon);
    f("ID", m_ID);
    f("WorkerAgentSettings", WorkerAgentSettings);
    f("m_LockBarriers", m_LockBarriers);
    f("m_TutorialID", m_TutorialID);
}

// Goes through all the checks instead of stopping at the first, so one run logs every fault. It
// also enters the mine in the table of live IDs, which OnDispose undoes.
bool WorkerMine::Validate() {
    const std::string where = "WorkerMine " + PathOf(transform()) + " (ID " + std::to_string(m_ID) + ")";
    bool valid = true;
    const auto fault = [&](const std::string& what) {
        engine::Log::Error(where + ": " + what + "; the mine stays inert", this);
        valid = false;
    };
    if (!PlayerSettings::CheckWorkerMineId(m_ID, this)) {
        valid = false;
    } else {
        auto& mines = LiveMines();
        const auto found = mines.find(m_ID);
        // An entry whose mine is gone, or that is this mine itself, is no clash and is simply
        // overwritten.
        if (found != mines.end() && found->second && found->second.get() != this) {
            fault("the ID is already used by " + PathOf(found->second->transform()) +
                  "; both would save their level, payment and deposit under it");
        } else {
            mines[m_ID] = this;
            m_Registered = true;
        }
    }
    const Project::Quarrix::WorkerAgentSettings& s = WorkerAgentSettings;
    if (!s.Deposit)
        fault("WorkerAgentSettings.Deposit is not set");
    const std::pair<const char*, const engine::Ref<engine::Transform>*> points[] = {{"SpawnPoint", &s.SpawnPoint},
                                                                                    {"EnterPoint", &s.EnterPoint},
                                                                                    {"ExitPoint", &s.ExitPoint},
                                                                                    {"IdlePoint", &s.IdlePoint}};
    for (const auto& [name, point] : points)
        if (!*point)
            fault(std::string("WorkerAgentSettings.") + name + " is not set");
    engine::GameObject* workerTemplate = m_PrefabContainer ? m_PrefabContainer->Worker.get() : nullptr;
    if (!workerTemplate)
        fault("PrefabContainer.Worker (the worker template) is not set");
    else if (!workerTemplate->GetComponent<Worker>())
        fault("the worker template " + workerTemplate->name() + " has no Project.Quarrix.Worker on its root");
    if (!m_CollectPoint)
        fault("m_CollectPoint is not set");
    const auto& levels = m_PlayerSettings->WorkerMineSettings;
    // Hiring pays the cost of level 1, so a list that ends at level 0 could not sell anything.
    if (levels.MaxLevel() < 1)
        fault("PlayerSettings/WorkerMineSettings needs the entries of level 0 and level 1 (the hire)");
    return valid;
}

void WorkerMine::OnInitialize() {
    MonoBase::OnInitialize();
    // Comes first because everything below uses the deposit, the points and the level list without
    // testing them.
    m_Valid = Validate();
    if (!m_Valid)
        return;
    const int limit = LevelData(Level()).DepositLimit;
    // Done for an unhired mine too, with the level 0 entry, and before the worker is made, since
    // the worker asks the deposit for room.
    WorkerAgentSettings.Deposit->Setup(MiningCurrencyType(), limit, m_ID);
    // The worker was paid for earlier: it is restored at its idle point without the hire message
    // or the tutorial signal.
    if (Level() > 0) {
        SpawnWorker(true);
        RemoveBarrier();
    }
    UpdateLevelData().Forget();
    UpdateTexts();
}

void WorkerMine::OnDispose() {
    // A mine refused for a duplicate ID never registered, so its disposal leaves the rightful
    // owner's entry alone.
    if (m_Registered) {
        auto& mines = LiveMines();
        const auto found = mines.find(m_ID);
        if (found != mines.end() && (!found->second || found->second.get() == this))
            mines.erase(found);
        m_Registered = false;
    }
    MonoBase::OnDispose();
}

void WorkerMine::Subscriptions(bool subscribe) {
    TutorialSignals::SubscribeStepHandlers(subscribe,
                                           engine::Delegate<void(TutorialID)>(this, &WorkerMine::OnTutorialStarted),
                                           engine::Delegate<void(TutorialID)>(this, &WorkerMine::OnTutorialCompleted));
}

void WorkerMine::OnTutorialStarted(TutorialID id) {
    // During a tutorial step only the mine that belongs to that step can be used.
    m_InteractBlock = id != m_TutorialID;
}
void WorkerMine::OnTutorialCompleted(TutorialID id) {
    (void)id;
    // The end of any step lifts the block; the next step's start sets it again where needed.
    m_InteractBlock = false;
}

int WorkerMine::Level() const {
    return m_PlayerSettings->WorkerMineSettings.LoadLevel(m_ID);
}
bool WorkerMine::Maxed() const {
    return Level() == m_PlayerSettings->WorkerMineSettings.MaxLevel();
}
const MineUpgradeData& WorkerMine::LevelData(int level) const {
    return m_PlayerSettings->WorkerMineSettings.GetUpgradeData(m_ID, level);
}
Quarrix::CurrencyType WorkerMine::MiningCurrencyType() const {
    return LevelData(Level()).MiningCurrencyType;
}
// The price of reaching `level`, not of leaving it: a mine at level 2 pays GetCost(3).
int WorkerMine::GetCost(int level) const {
    return LevelData(level).Cost;
}

// Mine 3 saves under "WorkerMineCollected_3". Changing the prefix would lose the part payments
// already saved.
std::string WorkerMine::PaymentKey(int id) {
    return "WorkerMineCollected_" + std::to_string(id);
}
std::string WorkerMine::PaymentKey() const {
    return PaymentKey(m_ID);
}
float WorkerMine::CollectedAmount() const {
    return engine::PlayerPrefs::GetFloat(PaymentKey(), 0.0f);
}
void WorkerMine::SetCollectedAmount(float amount) const {
    engine::PlayerPrefs::SetFloat(PaymentKey(), amount);
}

// On failure it logs and returns nullptr, and the hire still goes through; as the level is then
// above 0, the next start tries to make the worker again.
Worker* WorkerMine::SpawnWorker(bool isAwakeHire) {
    Worker* worker = nullptr;
    try {
        worker = m_WorkerFactory->Create();
    } catch (const std::exception& error) {
        engine::Log::Error("WorkerMine " + std::to_string(m_ID) + ": the worker could not be made: " + error.what(),
                           this);
        return nullptr;
    }
    m_Worker = worker;
    worker->Setup(*this, isAwakeHire);
    return worker;
}

void WorkerMine::KillColorTween() {
    Novu::Extensions::TweenExtensions::KillIfIsAlive(m_ColorTween);
}

// The running tween is killed first, so a quick change from yellow to green has one writer.
void WorkerMine::Tint(const engine::Color& color) {
    KillColorTween();
    if (engine::SpriteRenderer* sprite = m_SpriteRenderer.get())
        m_ColorTween = engine::Tweens::Color(*sprite, color, ZoneColors::kTintDuration);
}

void WorkerMine::ResetColor() {
    Tint(ZoneColors::kWhite);
}

// The icon and the texts swap as a pair; without a lock icon the texts are left as they are.
void WorkerMine::Lock(bool state) {
    engine::GameObject* lockIcon = m_LockIcon.get();
    if (!lockIcon)
        return;
    lockIcon->SetActive(state);
    if (engine::TextMesh* name = m_NameText.get())
        name->gameObject().SetActive(!state);
    if (engine::TextMesh* levelText = m_LevelText.get())
        levelText->gameObject().SetActive(!state);
}

// Three states: unhired (lock icon, price of level 1), upgradable (price of the next level) and at
// the top level (no price). Call it after any change of level or paid amount.
void WorkerMine::UpdateTexts() {
    const int level = Level();
    Lock(level == 0);
    engine::TextMesh* name = m_NameText.get();
    engine::TextMesh* cost = m_CostText.get();
    engine::TextMesh* levelText = m_LevelText.get();
    engine::Image* icon = m_CurrencyIcon.get();
    // Paid part over full price: 30 of 100 coins paid shows 30 before the slash and 100 after it.
    const auto price = [&](int nextLevel) {
        return Novu::Extensions::StringExtensions::FormatFloat(CollectedAmount()) + "/" +
               std::to_string(GetCost(nextLevel));
    };
    if (level == 0) {
        if (name)
            name->SetText("Hire Worker");
        if (cost) {
            cost->SetEnabled(true);
            cost->SetText(price(1));
        }
        if (icon)
            icon->SetEnabled(true);
        if (levelText)
            levelText->SetEnabled(false);
        return;
    }
    if (levelText) {
        levelText->SetEnabled(true);
        levelText->SetText("Level " + std::to_string(level));
    }
    // Must return before the price below, because there is no entry past the top level.
    if (Maxed()) {
        if (name)
            name->SetText("MAX");
        if (cost)
            cost->SetEnabled(false);
        if (icon)
            icon->SetEnabled(false);
        return;
    }
    if (name)
        name->SetText("Upgrade");
    if (icon)
        icon->SetEnabled(true);
    if (cost) {
        cost->SetEnabled(true);
        cost->SetText(price(level + 1));
    }
}

engine::Task<> WorkerMine::UpdateLevelData() {
    if (engine::MeshFilter* filter = m_MineMeshFilter.get())
        filter->SetSharedMesh(LevelData(Level()).MineMesh.get());
    // The mesh needs only the level list and is set at once; the icon comes from the currency
    // manager and has to wait for it.
    if (!m_CurrencyManager->IsInitialized())
        co_await engine::WaitUntil([this] { return m_CurrencyManager->IsInitialized(); });
    if (engine::Image* icon = m_CurrencyIcon.get())
        icon->SetSprite(m_CurrencyManager->GetCurrencyIcon(Quarrix::CurrencyType::Coin));
}

engine::Task<> WorkerMine::Interact() {
    if (!m_Valid || Maxed())
        co_return;
    engine::Haptics::Play(engine::HapticPreset::LightImpact);
    if (m_InteractBlock) {
        Novu::Utils::ThrowCanvasTextPopup("First, follow the directional arrow!", Novu::Utils::GetCanvasCenterPos());
        ColorFeedback(false, 0.0f).Forget();
        co_return;
    }
    Tint(ZoneColors::kYellow);
    engine::Task<bool> release = WaitForJoystickRelease(*this, m_Joystick, m_ExternalToken(), "WorkerMine");
    // A false result means the visit ended without a release to act on, so nothing is paid.
    if (!co_await release)
        co_return;
    Upgrade().Forget();
}

void WorkerMine::Disconnect() {
    // Cancels the token that Interact handed to the release wait, so leaving the zone early does
    // not start a payment.
    CancelExternalToken(true);
    Tint(ZoneColors::kWhite);
}

engine::Task<> WorkerMine::Upgrade() {
    // The busy flag keeps a second visit from starting another payment while one runs, the pause
    // before the level-up included. Testing for the top level makes sure that Level() + 1 has a
    // price.
    if (!m_Valid || m_IsBussy || Maxed())
        co_return;
    // Cleared however the payment ends, a failing level model included.
    const BusyScope busy(m_IsBussy);
    constexpr Quarrix::CurrencyType coin = Quarrix::CurrencyType::Coin;
    // Asks for a single coin, not the full price: payment goes in steps, so one coin is enough to
    // make progress. Detached, so the payment does not wait for the colours.
    InteractState(m_CurrencyManager->IsCurrencyEnough(coin, 1.0f, false), 0.5f).Forget();

    // Always in coins; each of the first steps flies its coin before its wait.
    StepwisePayment payment(
        *m_CurrencyManager, coin, GetCost(Level() + 1), StepwisePayment::Flight::BeforeWait,
        [this] { return CollectedAmount(); },
        [this](float amount) {
            // Saved at every step, so a payment that breaks off keeps what was paid and the next
            // visit continues from there.
            SetCollectedAmount(amount);
            UpdateTexts();
        },
        [this] {
            Helper::CurrencyAnimation(*m_CurrencyManager, Quarrix::CurrencyType::Coin, m_Player->transform(),
                                      *m_CollectPoint)
                .Forget();
        });
    if (!co_await payment.Run())
        co_return;
    co_await engine::Delay(kLevelUpDelay);
    // Cleared before the level goes up, so the next level's price starts from nothing paid.
    SetCollectedAmount(0.0f);
    // Has to be tested before LevelUp: afterwards a first purchase would read level 1, show "Level
    // Up!" and never make the worker.
    if (Level() != 0)
        Novu::Utils::ThrowWorldTextPopUp("Level Up!", m_CollectPoint->position() + kPopUpOffset);
    else
        Hire();
    m_PlayerSettings->WorkerMineSettings.LevelUp(m_ID, [this] { OnLevelUp().Forget(); });
    UpdateTexts();
}

engine::Task<> WorkerMine::InteractState(bool success, float duration) {
    if (!success)
        Novu::Utils::ThrowWorldTextPopUp("is not enough!", m_CollectPoint->position() + kNotEnoughOffset,
                                         m_CurrencyManager->GetCurrencyIcon(Quarrix::CurrencyType::Coin));
    engine::Haptics::Play(success ? engine::HapticPreset::LightImpact : engine::HapticPreset::Warning);
    KillColorTween();
    co_await ColorFeedback(success, duration);
}

// Tints green or red, waits until that colour is reached, then fades back to white.
engine::Task<> WorkerMine::ColorFeedback(bool success, float duration) {
    (void)duration;
    Tint(success ? ZoneColors::kGreen : ZoneColors::kRed);
    co_await engine::AwaitTween(m_ColorTween);
    Tint(ZoneColors::kWhite);
}

// Runs while the saved level is still 0. The new worker gets by with that because it looks up its
// level entry only after its first walks, when the level has been raised.
void WorkerMine::Hire() {
    Novu::Utils::ThrowWorldTextPopUp("Hired a Worker!", m_CollectPoint->position() + kPopUpOffset);
    SpawnWorker(false);
    RemoveBarrier();
    SendTutorialSignal();
}

// Shrinks the barriers to nothing but keeps the objects; empty entries are skipped. A restored
// mine plays the same shrink on start.
void WorkerMine::RemoveBarrier() {
    for (const engine::Ref<engine::Transform>& barrier : m_LockBarriers)
        if (engine::Transform* b = barrier.get())
            engine::Tweens::Scale(*b, engine::Vector3::zero(), kBarrierShrinkDuration).SetEase(engine::Ease::InBack);
}

void WorkerMine::SendTutorialSignal() const {
    if (TutorialManager::Enabled())
        TutorialSignals::OnWorkerHireTutorialAchieved.Invoke();
}

// Expects the new level to be saved already: it reads Level() again and gives the deposit that
// level's currency and limit before the model animates.
engine::Task<> WorkerMine::OnLevelUp() {
    const MineUpgradeData& data = LevelData(Level());
    WorkerAgentSettings.Deposit->OnLevelUp(data.MiningCurrencyType, data.DepositLimit);
    const engine::Ref<engine::MeshFilter> filter = m_MineMeshFilter;
    if (!filter)
        co_return;
    engine::Transform& model = filter->transform();
    // Read before the squash, as the height to return to. With 2, the model goes to 1.5 in 0.25 s
    // and, after the hop, back to 2 in 0.1 s.
    const float d = model.localScale().y;
    engine::Tweens::ScaleY(model, d * kSquash, kSquashDuration).SetEase(engine::Ease::InBack, kBounceOvershoot);
    // The jump's target is the model's own position, so it lands where it started.
    engine::Tween hop =
        engine::Tweens::Jump(model, model.position(), 1.0f, 1, kHopDuration).SetEase(engine::Ease::InQuad);
    // The 0.5 s hop outlasts the 0.25 s squash, so the stretch below does not compete with it for
    // the y scale.
    co_await engine::AwaitTween(hop);
    // The model may have been destroyed during the hop, so the reference is tested again before it
    // is touched.
    if (!filter)
        co_return;
    engine::Tweens::ScaleY(model, d, kStretchDuration).SetEase(engine::Ease::OutBack, kBounceOvershoot);
    // Swapped on landing, so the new mesh appears as the model stretches back up.
    filter->SetSharedMesh(data.MineMesh.get());
}

} // namespace Project::Quarrix
