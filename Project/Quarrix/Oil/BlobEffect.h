#pragma once
// The visible production of an oil driller: one blob per entry of BlobsDelay, made from the blob template when the
// effect wakes, all running on one path at one speed. Init switches them on or off; each blob that reaches the end
// of the path raises OnBlobPieceCompleted.
#include "Novu/Core/MonoBase.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <vector>

namespace engine::di {
class Injector;
}

namespace Project::Quarrix {

class OilDriller;
class Path;
class PathFollower;
class PrefabContainer;

class BlobEffect : public Novu::MonoBase {
public:
    Quarrix::PrefabContainer* PrefabContainer = nullptr;
    engine::Ref<PathFollower> m_BlobPrefab;
    engine::Ref<Path> m_Path;
    // Units per second.
    float m_Speed = 1.0f;
    // One blob per entry: its start delay in seconds.
    std::vector<float> BlobsDelay;

    // Raised once per completed run of a blob.
    engine::Event<> OnBlobPieceCompleted;

    // Once the blobs exist: switches every blob off (always) or on (only when they were off).
    engine::Task<> Init(bool enabled, OilDriller* oilDriller);

    bool Enabled() const noexcept { return m_Enabled; }
    Quarrix::OilDriller* OilDriller() const { return m_OilDriller.get(); }
    const std::vector<engine::Ref<PathFollower>>& blobs() const noexcept { return m_Blobs; }

    void Inject(engine::di::Injector& injector) override;
    void Serialize(engine::Fields& f) override;

protected:
    void OnInitialize() override;
    void Subscriptions(bool subscribe) override { (void)subscribe; }

private:
    std::vector<engine::Ref<PathFollower>> m_Blobs;
    bool m_Enabled = false;
    engine::Ref<Quarrix::OilDriller> m_OilDriller;
};

} // namespace Project::Quarrix
