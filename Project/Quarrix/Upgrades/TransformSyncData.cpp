/*
 * Copies the enabled parts of one transform's pose to another. With WorldSpace off, the target
 * takes the source's parent-relative numbers under its own parent.
 */
#include "Project/Quarrix/Upgrades/TransformSyncData.h"

namespace Project::Quarrix {

void TransformSyncData::Sync() {
    if (SyncPosition) {
        if (WorldSpace)
            Target->SetPosition(Source->position());
        else
            Target->SetLocalPosition(Source->localPosition());
    }
    if (SyncRotation) {
        if (WorldSpace)
            Target->SetRotation(Source->rotation());
        else
            Target->SetLocalRotation(Source->localRotation());
    }
    if (SyncScale)
        Target->SetLocalScale(Source->localScale());
}

} // namespace Project::Quarrix
