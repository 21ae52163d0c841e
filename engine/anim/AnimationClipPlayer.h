#pragma once
// Plays one keyframed clip on the local transforms of its object and the objects below it, and calls the clip's
// timed events. Clip time advances by the scaled frame time times the speed of its animator (the Animator on the
// same object unless m_Animator names another); while that animator is disabled or inactive the clip holds where
// it stands. A looping clip starts over after m_Length seconds; a clip that does not loop stops at its end.
// Values a track does not drive keep the pose the object had when the player started. Content format:
// docs/content-format.md, "Animation clips".
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Animator;

class AnimationClipPlayer : public Component {
public:
    Ref<Animator> m_Animator;
    // Seconds; a clip needs a length above 0 (else it stays at its start, with one error).
    float m_Length = 1.0f;
    bool m_Loop = true;
    std::vector<AnimationTrack> m_Tracks;
    std::vector<AnimationEventKey> m_Events;

    // The animator that times the clip: m_Animator, or the one on this object; none plays at speed 1.
    Animator* animator() const;
    // Seconds into the current loop.
    float time() const noexcept { return m_Time; }
    // Loops completed since the start.
    int loops() const noexcept { return m_Loops; }
    // A clip that does not loop has reached its end.
    bool finished() const noexcept { return m_Finished; }
    // Advances the clip by `seconds` of clip time (events in between are called) and applies the pose. The frame
    // loop calls it with the frame's share; tests may call it directly.
    void Advance(float seconds);
    // Applies the pose at `time` without calling events.
    void Sample(float time);

    void Start() override;
    void Update() override;
    void Serialize(Fields& fields) override;

private:
    struct Binding {
        Transform* target = nullptr;
        Vector3 restPosition;
        Vector3 restEuler;
        Vector3 restScale;
    };
    void Bind();
    void FireEvents(float from, float to, bool includeEnd);

    std::vector<Binding> m_Bindings; // one per track, null target when its path names nothing
    bool m_Bound = false;
    bool m_LengthReported = false;
    float m_Time = 0.0f;
    int m_Loops = 0;
    bool m_Finished = false;
};

} // namespace engine
