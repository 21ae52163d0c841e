/*
 * Builds the blobs once, when the effect wakes, and later switches them all together. OnInitialize
 * fills m_Blobs and then sets the ready state; Init waits for that state, so it may be called
 * before the blobs exist.
 */
#include "Project/Quarrix/Oil/BlobEffect.h"

#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Oil/OilDriller.h"
#include "Project/Quarrix/Oil/Path.h"
#include "Project/Quarrix/Oil/PathFollower.h"

#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "engine/task/Waits.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::BlobEffect)

namespace Project::Quarrix {

void BlobEffect::Inject(engine::di::Injector& injector) {
    injector(PrefabContainer);
}

void BlobEffect::Serialize(engine::Fields& f) {
    f("m_BlobPrefab", m_BlobPrefab);
    f("m_Path", m_Path);
    f("m_Speed", m_Speed);
    f("BlobsDelay", BlobsDelay);
}

void BlobEffect::OnInitialize() {
    MonoBase::OnInitialize();
    const PathFollower* blob = m_BlobPrefab.get();
    if (!blob && !BlobsDelay.empty())
        engine::Log::Error("BlobEffect on " + name() + ": m_BlobPrefab is not set; no blobs are made", this);
    if (blob) {
        for (const float delay : BlobsDelay) {
            PathFollower* copy = engine::Instantiate(*blob, &transform(), false);
            if (!copy)
                continue;
            copy->Construct(*this, m_Path.get(), delay, m_Speed);
            m_Blobs.emplace_back(copy);
        }
    }
    // Set even when no template was found: Init would otherwise wait until the effect is
    // destroyed.
    SetReadyState(true);
}

engine::Task<> BlobEffect::Init(bool enabled, Quarrix::OilDriller* oilDriller) {
    m_OilDriller = oilDriller;
    co_await engine::WaitUntil([this] { return m_IsReady(); }, m_DestroyToken());
    // A second switch-on stops here and leaves the blobs as they are, which lets a driller call
    // Init(true) on every upgrade.
    if (m_Enabled && enabled)
        co_return;
    m_Enabled = enabled;
    // The refs are checked one by one, so a blob destroyed in the meantime is skipped.
    for (const engine::Ref<PathFollower>& blob : m_Blobs)
        if (PathFollower* alive = blob.get())
            alive->SetState(enabled);
}

} // namespace Project::Quarrix
