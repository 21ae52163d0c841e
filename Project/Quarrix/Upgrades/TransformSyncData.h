#pragma once
// A pose copy from one transform to another, run every frame by the transform synchronizer.
#include "engine/content/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Project::Quarrix {

class TransformSyncData {
public:
    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Target;
    bool SyncPosition = false;
    bool SyncRotation = false;
    bool SyncScale = false;
    // Position and rotation are copied in world space; scale is always copied locally.
    bool WorldSpace = false;

    void Sync();

    void Serialize(engine::Fields& f) {
        f("Source", Source);
        f("Target", Target);
        f("SyncPosition", SyncPosition);
        f("SyncRotation", SyncRotation);
        f("SyncScale", SyncScale);
        f("WorldSpace", WorldSpace);
    }
};

} // namespace Project::Quarrix
