/*
 * Builds the concrete tweens: the public tween functions pack their arguments into a TweenCore
 * subclass and hand it to TweenManager, which returns the handle. Start values are not read then
 * but in Startup(), once the delay is over; ApplyLoop() computes each shown value afresh from
 * them, so rounding errors do not add up over the steps. Values with a getter and setter go
 * through ValueTweener, while jumps, shakes, punches and paths have their own classes. Transform
 * tweens hold a raw pointer and set the same transform as target, so that its destruction ends the
 * tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace engine::Tweens {
namespace {

using engine::detail::TweenCore;
using engine::detail::TweenManager;

// How each value type starts, changes and is interpolated. `loop` is the number of whole changes already added by
// incremental loops.
template <class T> struct ValueMath {
    static T Offset(const T& start, const T& offset) { return start + offset; }
    static T Change(const T& start, const T& end) { return end - start; }
    // With a linear ease from 2 to 6 the change is 4, so halfway through the second incremental
    // loop (loop 1) the value is 2 + 4 * 1.5 = 8.
    static T At(const T& start, const T& change, int loop, float eased) {
        return start + change * (static_cast<float>(loop) + eased);
    }
};

// Rounds the added part: from 10 to 20 at 0.37 gives 10 + round(3.7) = 14. A plain conversion to
// int would drop the fraction and reach each value late.
template <> struct ValueMath<int> {
    static int Offset(int start, int offset) { return start + offset; }
    static int Change(int start, int end) { return end - start; }
    static int At(int start, int change, int loop, float eased) {
        return start + Mathf::RoundToInt(static_cast<float>(change) * (static_cast<float>(loop) + eased));
    }
};

template <> struct ValueMath<Quaternion> {
    // The offset is multiplied on the right, so it turns in the start rotation's own frame.
    // Change() follows the same order: start * Inverse(start) * end is the end.
    static Quaternion Offset(const Quaternion& start, const Quaternion& offset) { return start * offset; }
    // The rotation from the start to the end.
    static Quaternion Change(const Quaternion& start, const Quaternion& end) {
        return Quaternion::Inverse(start) * end;
    }
    // A rotation cannot be multiplied by loop + eased, so each finished loop multiplies in one
    // whole change and the slerp adds the current part. It is unclamped so that an ease that
    // overshoots turns past the end. The work grows with the loop index.
    static Quaternion At(const Quaternion& start, const Quaternion& change, int loop, float eased) {
        Quaternion from = start;
        for (int i = 0; i < loop; ++i)
            from = from * change;
        return from * Quaternion::SlerpUnclamped(Quaternion::identity(), change, eased);
    }
};

float Snap(float v) {
    return std::round(v);
}
Vector2 Snap(const Vector2& v) {
    return {std::round(v.x), std::round(v.y)};
}
Vector3 Snap(const Vector3& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
Vector4 Snap(const Vector4& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}
// Catches the types without a rounding of their own (int, Quaternion, Color), so that ValueTweener
// compiles for them; for the others the plain overloads are preferred.
template <class T> T Snap(const T& v) {
    return v;
}

// Animates a value behind a getter and a setter. The getter runs once, at the start, and the
// setter at every step, so a change made to the value from elsewhere is overwritten.
template <class T> class ValueTweener final : public TweenCore {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, bool snapping)
        : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(endValue), m_Snapping(snapping) {}

protected:
    void Startup() override {
        m_Start = m_Getter();
        // A relative end is made absolute first, so the change is worked out the same way in both
        // cases: start 3 with offset 4 gives end 7 and change 4.
        const T end = relative ? ValueMath<T>::Offset(m_Start, m_End) : m_End;
        m_Change = ValueMath<T>::Change(m_Start, end);
    }
    void ApplyLoop(int loopIndex, double local) override {
        // Only Incremental adds whole changes; Restart and Yoyo keep the same two end points
        // whatever the loop index.
        const int increments = loopType == LoopType::Incremental ? loopIndex : 0;
        T value = ValueMath<T>::At(m_Start, m_Change, increments, EaseAt(LoopProgress(loopIndex, local)));
        // Rounds the shown value only. The start and change keep their fractions, so the next step
        // is not affected by this one.
        if (m_Snapping)
            value = Snap(value);
        m_Setter(value);
    }

private:
    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
    T m_End;
    T m_Start{};
    T m_Change{};
    bool m_Snapping;
};

template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration, bool snapping,
                Object* target) {
    auto core = std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, snapping);
    // A negative duration becomes 0, which LoopProgress() treats as the end of the loop.
    core->duration = std::max(duration, 0.0f);
    core->SetTarget(target);
    return TweenManager::Get().Add(std::move(core));
}

// A position that travels to its end in hops.
class JumpTweener final : public TweenCore {
public:
    JumpTweener(Transform& transform, bool local, Vector3 end, float power, int jumps, bool snapping)
        : m_Transform(&transform), m_Local(local), m_End(end), m_Power(power), m_Jumps(std::max(jumps, 1)),
          m_Snapping(snapping) {}

protected:
    void Startup() override {
        m_Start = m_Local ? m_Transform->localPosition() : m_Transform->position();
        // Replaces the offset with an absolute end. Startup() runs once per tween, restarts
        // included, so the start is not added twice.
        if (relative)
            m_End = m_Start + m_End;
    }
    void ApplyLoop(int loopIndex, double local) override {
        const float eased = EaseAt(LoopProgress(loopIndex, local));
        Vector3 p = m_Start + (m_End - m_Start) * eased;
        const float hops = eased * static_cast<float>(m_Jumps);
        // Height is added only strictly between take-off and landing, so an ease that goes below 0
        // or above 1 gets no hop there.
        if (hops > 0.0f && hops < static_cast<float>(m_Jumps)) {
            const float f = hops - std::floor(hops);
            // 4 * f * (1 - f) is a parabola, 0 at both ends of a hop and 1 in the middle. With two
            // jumps, eased 0.25 gives hops 0.5 and the full power, while eased 0.5 gives hops 1
            // and f 0, the landing between the jumps.
            p.y += m_Power * 4.0f * f * (1.0f - f);
        }
        if (m_Snapping)
            p = Snap(p);
        if (m_Local)
            m_Transform->SetLocalPosition(p);
        else
            m_Transform->SetPosition(p);
    }

private:
    Transform* m_Transform;
    bool m_Local;
    Vector3 m_End;
    Vector3 m_Start{};
    float m_Power;
    int m_Jumps;
    bool m_Snapping;
};

enum class Channel { LocalPosition, LocalScale, LocalRotation };

// Piecewise-linear offsets from the start value (shakes and punches); the first and last points are zero.
class OffsetTweener final : public TweenCore {
public:
    // The list needs at least two points, since ApplyLoop() subtracts 2 from its size.
    // ShakePoints() returns at least four and PunchPoints() at least three.
    OffsetTweener(Transform& transform, Channel channel, std::vector<Vector3> points, bool snapping)
        : m_Transform(&transform), m_Channel(channel), m_Points(std::move(points)), m_Snapping(snapping) {}

protected:
    void Startup() override {
        switch (m_Channel) {
        case Channel::LocalPosition:
            m_Start = m_Transform->localPosition();
            break;
        case Channel::LocalScale:
            m_Start = m_Transform->localScale();
            break;
        case Channel::LocalRotation:
            m_StartRotation = m_Transform->localRotation();
            break;
        }
    }
    void ApplyLoop(int loopIndex, double local) override {
        // Clamped, because there is no point before the first or after the last to move towards.
        const float eased = Mathf::Clamp01(EaseAt(LoopProgress(loopIndex, local)));
        const float at = eased * static_cast<float>(m_Points.size() - 1);
        // The cap at size - 2 keeps i + 1 inside the list. Of 7 points, eased 1 gives at = 6, i =
        // 5 and a blend of 1, which is the last point; eased 0.25 gives at = 1.5, i = 1 and a
        // blend of 0.5.
        const std::size_t i = std::min(static_cast<std::size_t>(at), m_Points.size() - 2);
        const Vector3 offset = Vector3::LerpUnclamped(m_Points[i], m_Points[i + 1], at - static_cast<float>(i));
        switch (m_Channel) {
        case Channel::LocalPosition:
            m_Transform->SetLocalPosition(m_Snapping ? Snap(m_Start + offset) : m_Start + offset);
            break;
        case Channel::LocalScale:
            m_Transform->SetLocalScale(m_Start + offset);
            break;
        case Channel::LocalRotation:
            // For this channel the points hold Euler angles, applied in the frame of the start
            // rotation.
            m_Transform->SetLocalRotation(m_StartRotation * Quaternion::Euler(offset));
            break;
        }
    }

private:
    Transform* m_Transform;
    Channel m_Channel;
    std::vector<Vector3> m_Points;
    bool m_Snapping;
    Vector3 m_Start{};
    Quaternion m_StartRotation = Quaternion::identity();
};

Vector3 Scaled(const Vector3& direction, const Vector3& strength) {
    return {direction.x * strength.x, direction.y * strength.y, direction.z * strength.z};
}

// Puts vibrato * duration random offsets, at least two, between two zero points, so the transform
// begins and ends at its start value. Vibrato 10 over 0.5 s makes 5 offsets and 7 points in all.
std::vector<Vector3> ShakePoints(float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                 ShakeRandomnessMode mode) {
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    // Outside Full mode the random turn is a quarter as wide: a randomness of 90 allows 22.5
    // either way.
    const float spread = mode == ShakeRandomnessMode::Full ? randomness : randomness * 0.25f;
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count) + 2);
    points.push_back(Vector3::zero());
    Vector3 direction = Random::onUnitSphere();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            const Quaternion turn = Quaternion::AngleAxis(Random::Range(-spread, spread), Random::onUnitSphere());
            // Each offset points roughly against the previous one, so the motion swings across the
            // start value instead of drifting; the random turn tilts it off that line.
            direction = (turn * -direction).normalized();
            // A unit vector has a squared length of 1, so a value below 0.5 means there was no
            // usable direction to normalise, and a new one is drawn.
            if (direction.sqrMagnitude() < 0.5f)
                direction = Random::onUnitSphere();
        }
        // The first offset has full strength and the last 1/count: for 5 offsets 1, 0.8, 0.6, 0.4
        // and 0.2.
        const float decay = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        // Strength applies per axis, so a zero component keeps that axis still. The direction
        // itself stays unscaled, as the next offset is turned from it.
        points.push_back(Scaled(direction, strength) * decay);
    }
    points.push_back(Vector3::zero());
    return points;
}

// Swings to and fro along one line, the odd swings scaled by elasticity. Vibrato 4 over 1 s with
// elasticity 1 gives the punch times 1, -0.75, 0.5 and -0.25 between the zeros; with elasticity 0
// the odd points are zero and the motion stays on the punch side.
std::vector<Vector3> PunchPoints(const Vector3& punch, float duration, int vibrato, float elasticity) {
    const int count = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count) + 2);
    points.push_back(Vector3::zero());
    for (int i = 0; i < count; ++i) {
        const float decay = static_cast<float>(count - i) / static_cast<float>(count);
        const float swing = i % 2 == 0 ? 1.0f : -elasticity;
        points.push_back(punch * (decay * swing));
    }
    points.push_back(Vector3::zero());
    return points;
}

Tween MakeOffsets(Transform& transform, Channel channel, std::vector<Vector3> points, float duration, bool snapping) {
    auto core = std::make_unique<OffsetTweener>(transform, channel, std::move(points), snapping);
    core->duration = std::max(duration, 0.0f);
    // Linear gives each pair of points an equal share of the duration; the fading is already in
    // the points. The caller can still set another ease on the handle.
    core->ease = Ease::Linear;
    core->SetTarget(&transform);
    return TweenManager::Get().Add(std::move(core));
}

// Constant speed through a polyline: the waypoints themselves, or samples of a Catmull-Rom curve through them.
class PathTweener final : public TweenCore {
public:
    PathTweener(Transform& transform, std::vector<Vector3> waypoints, PathType type, int resolution)
        : m_Transform(&transform), m_Waypoints(std::move(waypoints)), m_Type(type),
          m_Resolution(std::max(resolution, 1)) {}

protected:
    // The route begins at the position the transform has when the tween starts, so it cannot be
    // built in the constructor. Relative waypoints are offsets from that position, not from one
    // another.
    void Startup() override {
        std::vector<Vector3> control;
        control.reserve(m_Waypoints.size() + 1);
        control.push_back(m_Transform->position());
        for (const Vector3& p : m_Waypoints)
            control.push_back(relative ? control.front() + p : p);
        m_Samples.clear();
        // Without waypoints only the start position is left, and the tween holds it.
        if (m_Type == PathType::Linear || control.size() < 2) {
            m_Samples = control;
        } else {
            const std::size_t last = control.size() - 1;
            for (std::size_t i = 0; i < last; ++i) {
                // A segment needs a neighbour on each side to shape its curve. The first and last
                // segments have one missing and repeat their own end point instead.
                const Vector3& p0 = control[i == 0 ? 0 : i - 1];
                const Vector3& p1 = control[i];
                const Vector3& p2 = control[i + 1];
                const Vector3& p3 = control[std::min(i + 2, last)];
                // j stops short of the segment's end, which is the next segment's first sample, so
                // joints are not doubled; the final point is added after the loop. 3 waypoints at
                // resolution 10 give 3 * 10 + 1 = 31 samples.
                for (int j = 0; j < m_Resolution; ++j)
                    m_Samples.push_back(
                        CatmullRom(p0, p1, p2, p3, static_cast<float>(j) / static_cast<float>(m_Resolution)));
            }
            m_Samples.push_back(control[last]);
        }
        // m_Lengths[i] is the distance travelled up to sample i. It starts at 0 and never falls,
        // as the binary search in ApplyLoop() requires.
        m_Lengths.assign(m_Samples.size(), 0.0f);
        for (std::size_t i = 1; i < m_Samples.size(); ++i)
            m_Lengths[i] = m_Lengths[i - 1] + Vector3::Distance(m_Samples[i - 1], m_Samples[i]);
    }
    void ApplyLoop(int loopIndex, double local) override {
        if (m_Samples.empty())
            return;
        const float eased = Mathf::Clamp01(EaseAt(LoopProgress(loopIndex, local)));
        const float total = m_Lengths.back();
        // A route without length gives the search nothing to go by, so the position just switches
        // to the last sample at the end.
        if (m_Samples.size() == 1 || total <= 0.0f) {
            m_Transform->SetPosition(eased >= 1.0f ? m_Samples.back() : m_Samples.front());
            return;
        }
        const float distance = eased * total;
        // Finds the first sample beyond the distance. With lengths 0, 2, 6 and eased 0.5, distance
        // 3 lies before sample 2 and f = (3 - 2) / 4 = 0.25. Going by length and not by sample
        // number keeps the speed even where samples lie close together.
        const auto upper = std::upper_bound(m_Lengths.begin(), m_Lengths.end(), distance);
        // At the full distance upper_bound() returns the end, so the index is cut back to the last
        // sample.
        const std::size_t i = std::min(static_cast<std::size_t>(upper - m_Lengths.begin()), m_Lengths.size() - 1);
        if (i == 0) {
            m_Transform->SetPosition(m_Samples.front());
            return;
        }
        const float span = m_Lengths[i] - m_Lengths[i - 1];
        const float f = span > 0.0f ? (distance - m_Lengths[i - 1]) / span : 1.0f;
        m_Transform->SetPosition(Vector3::LerpUnclamped(m_Samples[i - 1], m_Samples[i], f));
    }

private:
    // Passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 shape the bend. On one axis, 0,
    // 0, 1, 2 at t = 0.5 gives (0 + 0.5 + 0.5 - 0.125) * 0.5 = 0.4375.
    static Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }

    Transform* m_Transform;
    std::vector<Vector3> m_Waypoints;
    PathType m_Type;
    int m_Resolution;
    std::vector<Vector3> m_Samples;
    std::vector<float> m_Lengths;
};

template <class T>
Tween TransformValue(Transform& transform, std::function<T()> getter, std::function<void(T)> setter, T end,
                     float duration, bool snapping) {
    return MakeValue<T>(std::move(getter), std::move(setter), end, duration, snapping, &transform);
}

// One axis of a transform vector: the other axes are read fresh at every step, so axis tweens can run together.
Tween AxisTween(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&),
                int axis, float end, float duration, bool snapping) {
    Transform* t = &transform;
    // Only one component goes into the float tween, so relative ends, snapping and incremental
    // loops act on that axis alone.
    return MakeValue<float>([t, get, axis] { return (t->*get)()[axis]; },
                            [t, get, set, axis](float value) {
                                Vector3 v = (t->*get)();
                                v[axis] = value;
                                (t->*set)(v);
                            },
                            end, duration, snapping, &transform);
}

Tween RotateTween(Transform& transform, bool local, Vector3 endEuler, float duration, RotateMode mode) {
    Transform* t = &transform;
    // Tweens the Euler angles as plain numbers, so an end of 720 on one axis makes two full turns
    // from 0. The quaternion branch below turns such an end into a rotation first, and that
    // rotation is the same as for 0.
    if (mode == RotateMode::FastBeyond360) {
        return MakeValue<Vector3>([t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
                                  [t, local](Vector3 euler) {
                                      if (local)
                                          t->SetLocalRotation(Quaternion::Euler(euler));
                                      else
                                          t->SetRotation(Quaternion::Euler(euler));
                                  },
                                  endEuler, duration, false, &transform);
    }
    return MakeValue<Quaternion>([t, local] { return local ? t->localRotation() : t->rotation(); },
                                 [t, local](Quaternion q) {
                                     if (local)
                                         t->SetLocalRotation(q);
                                     else
                                         t->SetRotation(q);
                                 },
                                 Quaternion::Euler(endEuler), duration, false, &transform);
}

Tween JumpTween(Transform& transform, bool local, Vector3 end, float power, int jumps, float duration, bool snapping) {
    auto core = std::make_unique<JumpTweener>(transform, local, end, power, jumps, snapping);
    core->duration = std::max(duration, 0.0f);
    core->SetTarget(&transform);
    return TweenManager::Get().Add(std::move(core));
}

} // namespace

// The To() overloads set no target, so whatever the getter and setter refer to must outlive the
// tween, unless the caller ties it to an object with SetTarget().
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}
Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration) {
    return MakeValue<int>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
    return MakeValue<Vector2>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}
Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue, float duration) {
    return MakeValue<Vector4>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color endValue,
         float duration) {
    return MakeValue<engine::Color>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration) {
    return MakeValue<Quaternion>(std::move(getter), std::move(setter), endValue, duration, false, nullptr);
}

Tween Move(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return TransformValue<Vector3>(
        transform, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, duration, snapping);
}
Tween MoveX(Transform& transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 0, endValue, duration, snapping);
}
Tween MoveY(Transform& transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 1, endValue, duration, snapping);
}
Tween MoveZ(Transform& transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 2, endValue, duration, snapping);
}
Tween LocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping) {
    Transform* t = &transform;
    return TransformValue<Vector3>(
        transform, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue, duration,
        snapping);
}
Tween LocalMoveX(Transform& transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, endValue, duration,
                     snapping);
}
Tween LocalMoveY(Transform& transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, endValue, duration,
                     snapping);
}
Tween LocalMoveZ(Transform& transform, float endValue, float duration, bool snapping) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 2, endValue, duration,
                     snapping);
}
Tween Scale(Transform& transform, float endValue, float duration) {
    return Scale(transform, Vector3(endValue, endValue, endValue), duration);
}
Tween Scale(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return TransformValue<Vector3>(
        transform, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration, false);
}
Tween ScaleX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 0, endValue, duration, false);
}
Tween ScaleY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 1, endValue, duration, false);
}
Tween ScaleZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 2, endValue, duration, false);
}
Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(transform, false, endEuler, duration, mode);
}
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(transform, true, endEuler, duration, mode);
}

Tween Jump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return JumpTween(transform, false, endValue, jumpPower, numJumps, duration, snapping);
}
Tween LocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
    return JumpTween(transform, true, endValue, jumpPower, numJumps, duration, snapping);
}

Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness, bool snapping,
                    bool fadeOut, ShakeRandomnessMode mode) {
    return ShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                         fadeOut, mode);
}
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    // The random points are drawn here, when the tween is made, so every loop and restart replays
    // the same shake.
    return MakeOffsets(transform, Channel::LocalPosition,
                       ShakePoints(duration, strength, vibrato, randomness, fadeOut, mode), duration, snapping);
}
Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                 ShakeRandomnessMode mode) {
    return ShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                 ShakeRandomnessMode mode) {
    return MakeOffsets(transform, Channel::LocalScale,
                       ShakePoints(duration, strength, vibrato, randomness, fadeOut, mode), duration, false);
}
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomnessMode mode) {
    return ShakeRotation(transform, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut,
                         mode);
}
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomnessMode mode) {
    return MakeOffsets(transform, Channel::LocalRotation,
                       ShakePoints(duration, strength, vibrato, randomness, fadeOut, mode), duration, false);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return MakeOffsets(transform, Channel::LocalPosition, PunchPoints(punch, duration, vibrato, elasticity), duration,
                       snapping);
}
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added to the start scale, not multiplied with it: 0.2 takes a scale of 1 to 1.2
    // at the first swing.
    return MakeOffsets(transform, Channel::LocalScale, PunchPoints(punch, duration, vibrato, elasticity), duration,
                       false);
}
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return MakeOffsets(transform, Channel::LocalRotation, PunchPoints(punch, duration, vibrato, elasticity), duration,
                       false);
}

Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type, PathMode,
           int resolution) {
    auto core = std::make_unique<PathTweener>(transform, std::move(waypoints), type, resolution);
    core->duration = std::max(duration, 0.0f);
    core->SetTarget(&transform);
    return TweenManager::Get().Add(std::move(core));
}

engine::Sequence Sequence() {
    return MakeSequence();
}

Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    engine::Sequence sequence = MakeSequence();
    // Nothing is placed in the sequence, so its delay is the whole wait and OnComplete follows it.
    // Even with a delay of 0 the callback runs in a later Tweens pass, not inside this call.
    sequence.SetDelay(delay).SetUnscaled(unscaled).OnComplete(std::move(callback));
    // Kill() on the returned handle before the delay is over cancels the call, while Complete() or
    // Kill(true) runs it at once.
    return sequence;
}

int Kill(const Object* target, bool complete) {
    TweenManager::BusyScope busy;
    return TweenManager::Get().KillTarget(target, complete);
}
// Endless tweens cannot be completed, so with complete set they are still just killed, and they
// count in the result.
int KillAll(bool complete) {
    TweenManager::BusyScope busy;
    return TweenManager::Get().KillAll(complete);
}
bool IsTweening(const Object* target) {
    return TweenManager::Get().IsTweening(target);
}
std::size_t ActiveCount() {
    return TweenManager::Get().activeCount();
}

} // namespace engine::Tweens
