/*
 * Moves one blob around its path, frame by frame. Construct must run first: it stores the settings
 * and decides whether the blob can move at all. SetState then turns the relative start delay into
 * a point in play time and places the blob, and Update does the walking once that time has come.
 * On reaching the last point, Update calls Complete, which notifies the owning effect and starts
 * the bubble, and then sends the blob back to point 0.
 */
#include "Project/Quarrix/Oil/PathFollower.h"

#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Pickups/PooledParticle.h"
#include "Project/Quarrix/Oil/BlobEffect.h"
#include "Project/Quarrix/Oil/OilDriller.h"
#include "Project/Quarrix/Oil/Path.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>

ENGINE_REGISTER_COMPONENT(Project::Quarrix::PathFollower)

namespace Project::Quarrix {

void PathFollower::Serialize(engine::Fields& f) {
    f("m_RePathThreshold", m_RePathThreshold);
}

void PathFollower::Construct(BlobEffect& blobEffect, Quarrix::Path* path, float delay, float speed) {
    m_BlobEffect = &blobEffect;
    m_Path = path;
    m_StartDelay = delay;
    m_Speed = speed;
    m_PathIndex = 0;
    m_IsPathCompletedSignalFired = false;
    // Indexing an empty path is undefined and a blob that can never arrive would crawl towards point 0 for good:
    // such a blob stays idle, and says why once.
    m_Idle = true;
    // The null test has to stay first because the next branch calls into the path. The threshold
    // test is written as a negated "above 0" so that NaN is rejected too.
    if (!path)
        engine::Log::Error("PathFollower on " + name() + ": it has no path to follow; the blob stays idle", this);
    else if (path->count() == 0)
        engine::Log::Error(
            "PathFollower on " + name() + ": the path " + path->name() + " has no points; the blob stays idle", this);
    else if (!(m_RePathThreshold > 0.0f))
        engine::Log::Error("PathFollower on " + name() + ": m_RePathThreshold is " + std::to_string(m_RePathThreshold) +
                               ", it must be above 0; the blob stays idle",
                           this);
    else
        m_Idle = false;
}

void PathFollower::SetState(bool state) {
    // Update compares m_StartDelay with the play time, so the delay from Construct has to be made
    // absolute here: a delay of 1.5 switched on at 10 s starts the blob at 11.5 s.
    m_StartDelay += engine::Time::time();
    gameObject().SetActive(state);
    if (!state || m_Idle || !m_Path)
        return;
    transform().SetPosition(m_Path->GetPathPoint(m_PathIndex).position());
    FacePoint(m_Path->GetNextIndex(m_PathIndex));
}

void PathFollower::FacePoint(int index) {
    const engine::Vector3 point = m_Path->GetPathPoint(index).position();
    // Standing on the point (a path of one point) leaves the heading as it is.
    if (engine::Vector3::Distance(point, transform().position()) > 1e-5f)
        transform().LookAt(point);
}

void PathFollower::Update() {
    if (m_Idle || !m_BlobEffect || !m_Path)
        return;
    const float now = engine::Time::time();
    if (now < m_StartDelay)
        return;
    // Returning before the move keeps position and index, so the blob carries on from the same
    // spot once the tank has room. Without a driller it simply keeps running.
    if (now > kTankCheckAfter) {
        const OilDriller* driller = m_BlobEffect->OilDriller();
        if (driller && driller->IsTankFull())
            return;
    }
    const engine::Vector3 target = m_Path->GetPathPoint(m_PathIndex).position();
    // MoveTowards stops at the target and cannot overshoot: at speed 2 and a 0.02 s frame the step
    // is 0.04 units, or less if the point is nearer.
    const engine::Vector3 position =
        engine::Vector3::MoveTowards(transform().position(), target, m_Speed * engine::Time::deltaTime());
    transform().SetPosition(position);
    if (!(engine::Vector3::Distance(position, target) < m_RePathThreshold))
        return;
    // Complete has to run before the index and the position change, because the bubble is placed
    // from the blob's current position. The flag is cleared on the return to point 0, ready for
    // the next lap.
    if (m_PathIndex == m_Path->count() - 1 && !m_IsPathCompletedSignalFired) {
        m_IsPathCompletedSignalFired = true;
        Complete();
    }
    m_PathIndex = m_Path->GetNextIndex(m_PathIndex);
    // After the jump the blob stands on point 0, so FacePoint leaves its heading alone. The next
    // frame finds it already arrived there, moves the index to 1 and turns it towards that point.
    if (m_PathIndex == 0) {
        transform().SetPosition(m_Path->GetPathPoint(0).position());
        m_IsPathCompletedSignalFired = false;
    }
    FacePoint(m_PathIndex);
}

void PathFollower::Complete() {
    m_BlobEffect->OnBlobPieceCompleted.Invoke();
    PlayBubble().Forget();
}

// The bubble is optional: with no prefab container or no particle in it, the piece still counts as
// completed and nothing plays.
engine::Task<> PathFollower::PlayBubble() {
    const Quarrix::PrefabContainer* prefabs = m_BlobEffect ? m_BlobEffect->PrefabContainer : nullptr;
    const engine::ParticleSystem* bubble = prefabs ? prefabs->OilBubbleParticle.get() : nullptr;
    if (!bubble)
        co_return;
    const engine::Vector3 at = transform().position() + engine::Vector3(0.0f, kBubbleUp, kBubbleForward);
    co_await PooledParticle::PlayOnce(*bubble, at, engine::Quaternion::identity());
}

} // namespace Project::Quarrix
