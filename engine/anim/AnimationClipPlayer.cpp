/*
 * Plays a clip by moving a time forward and writing curve values into the local transforms of the
 * player's object and its descendants. Update scales the frame time by the animator's speed and
 * hands it to Advance, which calls the events passed on the way, wraps or stops the time, and then
 * has Sample write the pose. Bind must come before all of that, because it resolves track paths
 * and records the rest pose; each entry point runs it if it has not happened yet. Events run
 * before the new time is stored and the new pose is written, so a handler still sees the previous
 * pose.
 */
#include "engine/anim/AnimationClipPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

ENGINE_REGISTER_COMPONENT(engine::AnimationClipPlayer)

namespace engine {

namespace {
// A frame far longer than the clip (a hitch, a huge speed) calls each loop's events at most this many times.
constexpr int kMaxLoopsPerAdvance = 8;

// Axis and ChannelOf rely on AnimatedProperty listing X, Y, Z for each channel, in the order of
// Channel. LocalRotationY is 4: 4 / 3 = 1 gives Rotation and 4 % 3 = 1 gives y. Reordering either
// enum breaks both.
int Axis(AnimatedProperty property) {
    return static_cast<int>(property) % 3;
}
enum class Channel { Position, Rotation, Scale };
Channel ChannelOf(AnimatedProperty property) {
    return static_cast<Channel>(static_cast<int>(property) / 3);
}
float& AxisOf(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
} // namespace

void AnimationTrack::Serialize(Fields& fields) {
    fields("m_Path", path);
    fields("m_Property", property);
    fields("m_Curve", curve);
}

void AnimationEventKey::Serialize(Fields& fields) {
    fields("m_Time", time);
    fields("m_Event", event);
}

void AnimationClipPlayer::Serialize(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_Length", m_Length);
    fields("m_Loop", m_Loop);
    fields("m_Tracks", m_Tracks);
    fields("m_Events", m_Events);
}

// Null when neither the reference nor the own object supplies one; Update then plays at speed 1.
Animator* AnimationClipPlayer::animator() const {
    if (Animator* named = m_Animator.get())
        return named;
    return GetComponent<Animator>();
}

void AnimationClipPlayer::Bind() {
    m_Bound = true;
    m_Bindings.clear();
    for (std::size_t i = 0; i < m_Tracks.size(); ++i) {
        const AnimationTrack& track = m_Tracks[i];
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        if (target && track.curve.length() == 0) {
            Log::Error("AnimationClipPlayer on " + name() + ": track " + std::to_string(i) +
                           " has no keys; the track is skipped",
                       this);
            target = nullptr;
        } else if (!target) {
            Log::Error("AnimationClipPlayer on " + name() + ": track " + std::to_string(i) + " names '" + track.path +
                           "', which is not below the object; the track is skipped",
                       this);
        }
        Binding binding;
        binding.target = target;
        if (target) {
            binding.restPosition = target->localPosition();
            binding.restEuler = target->localEulerAngles();
            binding.restScale = target->localScale();
        }
        // Skipped tracks are pushed too, with a null target, because Sample uses one index for
        // both m_Bindings and m_Tracks.
        m_Bindings.push_back(binding);
    }
    // Stable, so events that share a time keep their listed order.
    std::stable_sort(m_Events.begin(), m_Events.end(),
                     [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
}

void AnimationClipPlayer::Start() {
    if (!m_Bound)
        Bind();
}

void AnimationClipPlayer::Update() {
    if (!m_Bound)
        Bind();
    float speed = 1.0f;
    if (const Animator* timing = animator()) {
        // A disabled animator holds the clip at its current time and pose, as a speed of 0 or
        // below does.
        if (!timing->isActiveAndEnabled())
            return;
        speed = timing->speed();
    }
    if (speed <= 0.0f)
        return;
    Advance(Time::deltaTime() * speed);
}

void AnimationClipPlayer::FireEvents(float from, float to, bool includeEnd) {
    for (AnimationEventKey& key : m_Events) {
        // The window includes its start but not its end, so an event exactly on a frame boundary
        // fires once, in the frame that starts there. Only the last step of a clip that does not
        // loop includes the end.
        if (key.time < from || key.time > to || (key.time == to && !includeEnd))
            continue;
        // One failing event is logged and the remaining ones still run.
        try {
            key.event.Invoke();
        } catch (const std::exception& error) {
            Log::Error("AnimationClipPlayer on " + name() + ": the event at " + std::to_string(key.time) +
                           " s failed: " + error.what(),
                       this);
        }
    }
}

void AnimationClipPlayer::Advance(float seconds) {
    if (!m_Bound)
        Bind();
    // Written as a negation so that NaN is rejected too.
    if (!(m_Length > 0.0f)) {
        if (!m_LengthReported)
            Log::Error("AnimationClipPlayer on " + name() + ": m_Length must be above 0; the clip does not play", this);
        m_LengthReported = true;
        return;
    }
    if (m_Finished || !(seconds > 0.0f))
        return;
    float from = m_Time;
    float to = m_Time + seconds;
    if (!m_Loop) {
        if (to >= m_Length) {
            FireEvents(from, m_Length, true);
            m_Time = m_Length;
            m_Finished = true;
        } else {
            FireEvents(from, to, false);
            m_Time = to;
        }
        Sample(m_Time);
        return;
    }
    int passes = 0;
    // With m_Length 1, m_Time 0.5 and a step of 10, to starts at 10.5. Eight passes bring it to
    // 2.5, then the branch below adds 2 loops without their events and leaves 0.5.
    while (to >= m_Length && passes < kMaxLoopsPerAdvance) {
        FireEvents(from, m_Length, false);
        to -= m_Length;
        from = 0.0f;
        ++m_Loops;
        ++passes;
    }
    if (to >= m_Length) {
        m_Loops += static_cast<int>(to / m_Length);
        to = std::fmod(to, m_Length);
    }
    FireEvents(from, to, false);
    m_Time = to;
    Sample(m_Time);
}

void AnimationClipPlayer::Sample(float time) {
    if (!m_Bound)
        Bind();
    // Several tracks may drive one object: each object starts from its rest pose and takes every track's value.
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        Transform* target = m_Bindings[i].target;
        if (!target)
            continue;
        bool firstOfTarget = true;
        for (std::size_t j = 0; j < i; ++j)
            if (m_Bindings[j].target == target)
                firstOfTarget = false;
        // The first binding of a target handles all of its tracks, so later ones are skipped.
        if (!firstOfTarget)
            continue;
        // Starting from the recorded rest values keeps undriven axes fixed and avoids reading
        // Euler angles back from a rotation, which can return a different but equivalent triple.
        Vector3 position = m_Bindings[i].restPosition;
        Vector3 euler = m_Bindings[i].restEuler;
        Vector3 scale = m_Bindings[i].restScale;
        bool moves = false;
        bool turns = false;
        bool scales = false;
        for (std::size_t j = i; j < m_Bindings.size(); ++j) {
            if (m_Bindings[j].target != target)
                continue;
            const AnimationTrack& track = m_Tracks[j];
            const float value = track.curve.Evaluate(time);
            const int axis = Axis(track.property);
            switch (ChannelOf(track.property)) {
            case Channel::Position:
                // When two tracks drive the same axis, the later one wins.
                AxisOf(position, axis) = value;
                moves = true;
                break;
            case Channel::Rotation:
                AxisOf(euler, axis) = value;
                turns = true;
                break;
            case Channel::Scale:
                AxisOf(scale, axis) = value;
                scales = true;
                break;
            }
        }
        // Channels without a track are not written, so other code can still drive them.
        if (moves)
            target->SetLocalPosition(position);
        if (turns)
            target->SetLocalRotation(Quaternion::Euler(euler));
        if (scales)
            target->SetLocalScale(scale);
    }
}

} // namespace engine
