/*
 * Runs one driller from the saved level of its upgrade type, which is read afresh at each step
 * instead of being kept in a field. Waking starts two tasks: InitializeAsync sets up tank, blobs
 * and model, and SubscribeLater connects the signals some frames afterwards. From then on
 * OnUpgrade rebuilds what depends on the level, and each finished blob puts oil into the tank. The
 * order of these frames matters, because the blob signal can be connected only once the effect has
 * been found.
 */
#include "Project/Quarrix/Oil/OilDriller.h"

#include "Project/Quarrix/Core/GameSignals.h"
#include "Project/Quarrix/Oil/BlobEffect.h"
#include "Project/Quarrix/Oil/OilDrillerListCheck.h"
#include "Project/Quarrix/Oil/OilDrillerModel.h"
#include "Project/Quarrix/Oil/OilTank.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Core/Utils.h"

#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/task/Waits.h"

#include <stdexcept>
#include <string>
#include <unordered_set>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::OilDriller)

namespace Project::Quarrix {

namespace {

const char* kListPath = "UpgradeData/UpgradeDataContainer/OilDrillerUpgradeData/UpgradeData";

// Each settings asset's list is checked once, by the first driller that wakes with it.
bool FirstCheckOf(const PlayerSettings& settings) {
    static std::unordered_set<const PlayerSettings*> s_Checked;
    // Registered once, on the first call. Emptying the set at shutdown matters because it holds
    // bare addresses: a later asset at a reused address would otherwise pass as already checked.
    static const int kShutdown = engine::World::Get().AddShutdownListener([] { s_Checked.clear(); });
    (void)kShutdown;
    return s_Checked.insert(&settings).second;
}

} // namespace

void OilDriller::Inject(engine::di::Injector& injector) {
    injector(m_PlayerSettings);
}

void OilDriller::Serialize(engine::Fields& f) {
    f("m_OilTank", m_OilTank);
    f("m_LevelUpParticle", m_LevelUpParticle);
    f("OilDrillerID", OilDrillerID);
}

int OilDriller::Level() const {
    if (!m_PlayerSettings)
        throw std::logic_error("OilDriller on " + name() + ": no PlayerSettings was injected");
    return m_PlayerSettings->UpgradeData.LoadLevel(OilDrillerID);
}

const OilDrillerSettings* OilDriller::m_OilDrillerSettings() const {
    const auto& list = m_PlayerSettings->UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData;
    const int level = Level();
    // MaxLevel itself is a valid index: with a MaxLevel of 3, levels 0 to 3 pass and 4 is
    // reported. Callers must handle the null result.
    if (level < 0 || level > list.MaxLevel()) {
        engine::Log::Error("OilDriller on " + name() + ": the saved level " + std::to_string(level) + " (" +
                               UpgradeContainer<OilDrillerSettings>::Key(static_cast<int>(OilDrillerID)) +
                               ") lies outside the oil-driller list (levels 0 to " + std::to_string(list.MaxLevel()) +
                               ")",
                           this);
        return nullptr;
    }
    return &list.UpgradeData[static_cast<std::size_t>(level)];
}

// A driller without a tank is never full.
bool OilDriller::IsTankFull() const {
    const OilTank* tank = m_OilTank.get();
    return tank && tank->Stored() >= tank->Capacity();
}

void OilDriller::OnInitialize() {
    MonoBase::OnInitialize();
    InitializeAsync().Forget();
}

engine::Task<> OilDriller::InitializeAsync() {
    m_OilDrillerModel = GetComponentInChildren<OilDrillerModel>(true);
    // The authored pump stands still until the level is known and LoadModel has replaced it.
    if (OilDrillerModel* model = m_OilDrillerModel.get())
        if (engine::Animator* animator = model->Animator())
            animator->SetEnabled(false);
    if (!m_PlayerSettings)
        throw std::logic_error("OilDriller on " + name() + ": no PlayerSettings was injected");
    if (FirstCheckOf(*m_PlayerSettings))
        for (const std::string& problem : OilDrillerListCheck::Problems(
                 m_PlayerSettings->UpgradeData.UpgradeDataContainer.OilDrillerUpgradeData,
                 (m_PlayerSettings->id().empty() ? m_PlayerSettings->name() : m_PlayerSettings->id()) + ": " +
                     kListPath))
            engine::Log::Error(problem, this);
    // Must come before SetOilTankState, which reads the level: the first driller's tank would
    // otherwise start in the locked state.
    SetDefaultDriller();
    SetOilTankState();
    // The blob effect is looked up one frame after waking, still ahead of the kSubscribeFrames
    // wait in SubscribeLater. If that wait were cut to match, SetSubscribed could find no effect,
    // mark itself subscribed all the same, and no blob would ever deliver oil.
    co_await engine::NextFrame(m_DestroyToken());
    SetBlobEffectState();
    if (OilTank* tank = m_OilTank.get())
        tank->Init(m_PlayerSettings, OilDrillerID).Forget();
    LoadModel();
    DrillSequence().Forget();
}

// Switching on is delayed, switching off takes effect within the call.
void OilDriller::Subscriptions(bool subscribe) {
    if (subscribe)
        SubscribeLater().Forget();
    else
        SetSubscribed(false);
}

engine::Task<> OilDriller::SubscribeLater() {
    // A driller destroyed within these frames ends here and never registers.
    co_await engine::DelayFrame(kSubscribeFrames, m_DestroyToken());
    SetSubscribed(true);
}

void OilDriller::SetSubscribed(bool subscribe) {
    // Keeps the handlers from being added twice, which would store each blob's oil twice, and
    // makes switching off before the delayed switch-on harmless.
    if (subscribe == m_Subscribed)
        return;
    const engine::Delegate<void(UpgradeType, float, int)> upgrade(this, &OilDriller::OnUpgrade);
    const engine::Delegate<void()> blob(this, &OilDriller::OnBlobPieceCompleted);
    if (subscribe) {
        GameSignals::OnUpgrade.Add(upgrade);
        if (BlobEffect* effect = m_BlobEffect.get())
            effect->OnBlobPieceCompleted.Add(blob);
    } else {
        GameSignals::OnUpgrade.Remove(upgrade);
        if (BlobEffect* effect = m_BlobEffect.get())
            effect->OnBlobPieceCompleted.Remove(blob);
    }
    m_Subscribed = subscribe;
}

void OilDriller::SetDefaultDriller() {
    // Only a level of 0 or less is raised, so later starts leave an earned level alone.
    if (OilDrillerID == UpgradeType::OilDrillerNo1 && Level() <= 0)
        m_PlayerSettings->UpgradeData.LevelUp(UpgradeType::OilDrillerNo1);
}

void OilDriller::SetOilTankState() {
    if (OilTank* tank = m_OilTank.get())
        tank->SetState(Level() > 0);
}

void OilDriller::SetBlobEffectState() {
    m_BlobEffect = GetComponentInChildren<BlobEffect>(true);
    if (BlobEffect* effect = m_BlobEffect.get())
        effect->Init(Level() > 0, this).Forget();
}

// Swaps the shown pump for the template of the current level. Without a usable template the old
// pump stays in place.
void OilDriller::LoadModel() {
    const OilDrillerSettings* settings = m_OilDrillerSettings();
    const engine::GameObject* source = settings ? settings->Model.get() : nullptr;
    if (!source)
        return; // reported by the list check
    OilDrillerModel* old = m_OilDrillerModel.get();
    // A reference into the old model, not a copy, so the new pump must be made before the old one
    // is destroyed. It takes over the old pump's position and rotation.
    const engine::Transform& pose = old ? old->transform() : transform();
    engine::GameObject* copy = engine::Instantiate(*source, pose.position(), pose.rotation(), &transform());
    if (old) {
        // Hidden first, so that the two pumps do not show together even if the destruction takes
        // effect later.
        old->gameObject().SetActive(false);
        engine::Object::Destroy(&old->gameObject());
    }
    // Stays null when the template's root has no OilDrillerModel; the animator steps then do
    // nothing.
    m_OilDrillerModel = copy ? copy->GetComponent<OilDrillerModel>() : nullptr;
    if (OilDrillerModel* model = m_OilDrillerModel.get())
        if (engine::Animator* animator = model->Animator())
            animator->SetEnabled(Level() > 0);
}

engine::Task<> OilDriller::DrillSequence() {
    if (Level() == 0)
        co_return;
    // The random wait keeps several drillers from changing to their speed in the same moment.
    co_await engine::Delay(Novu::Utils::RandomRange(kMinStartWait, kMaxStartWait), m_DestroyToken());
    if (OilDrillerModel* model = m_OilDrillerModel.get())
        if (engine::Animator* animator = model->Animator())
            animator->SetEnabled(true);
    UpdateDrillingSpeed();
}

// The level is read after the wait, so when an upgrade arrives during an earlier sequence both end
// at the same speed. Level 2 gives 0.5 + 0.35 x 2 = 1.2.
void OilDriller::UpdateDrillingSpeed() {
    OilDrillerModel* model = m_OilDrillerModel.get();
    engine::Animator* animator = model ? model->Animator() : nullptr;
    if (animator && animator->enabled())
        animator->SetSpeed(kBaseDrillingSpeed + kDrillingSpeedPerLevel * static_cast<float>(Level()));
}

// The signal's value and level are ignored and the saved level is read instead, so the new level
// must be saved before the signal is raised; otherwise LoadModel would show the previous pump
// again.
void OilDriller::OnUpgrade(UpgradeType type, float value, int level) {
    (void)value;
    (void)level;
    if (type != OilDrillerID)
        return;
    if (engine::ParticleSystem* particle = m_LevelUpParticle.get())
        particle->Play();
    LoadModel();
    DrillSequence().Forget();
    if (OilTank* tank = m_OilTank.get())
        tank->SetState(true);
    // Has an effect only on the unlock: for a driller whose blobs already run, Init returns early.
    if (BlobEffect* effect = m_BlobEffect.get())
        effect->Init(true, this).Forget();
}

void OilDriller::OnBlobPieceCompleted() {
    if (Level() == 0)
        return;
    // The amount is that of the level on arrival, so a blob that set out before an upgrade
    // delivers the new level's amount.
    const OilDrillerSettings* settings = m_OilDrillerSettings();
    if (OilTank* tank = m_OilTank.get(); tank && settings)
        tank->StoreOil(settings->Amount);
}

} // namespace Project::Quarrix
