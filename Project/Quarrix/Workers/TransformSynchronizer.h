#pragma once
// Copies poses from one transform to another every frame while its sync flag is on (after the frame's updates and
// tweens, so the copy follows what they moved). The worker switches one on while it tips its wagon and one while it
// sleeps.
#include "Project/Quarrix/Upgrades/TransformSyncData.h"

#include "engine/core/Component.h"

#include <vector>

namespace Project::Quarrix {

class TransformSynchronizer : public engine::Component {
public:
    // The sync flag (on at construction). It is not the component's own enabled switch: a synchronizer switched off
    // here stays enabled and simply copies nothing.
    bool Enabled() const noexcept { return m_Enabled; }
    void SetSyncEnabled(bool enabled) noexcept { m_Enabled = enabled; }

    // Runs every entry once, in array order; entries missing a source or a target are skipped.
    void SyncAll();

    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    std::vector<TransformSyncData> m_SyncData;

private:
    bool m_Enabled = true;
};

} // namespace Project::Quarrix
