#pragma once
// Making tweens: value tweens from a getter and a setter, the transform shortcuts (move, scale, rotate, jump, shake,
// punch, path), colour and fade of anything with a colour or an alpha, slider values, UI sizes, sequences and
// delayed calls; and killing tweens by target. Every tween uses the default ease (OutQuad) unless it sets another,
// except shakes and punches (Linear: their waypoints already shape the motion) and sequences (Linear).
// A tween is first advanced in the Tweens stage of the frame it was made in (when made before that stage, e.g. in
// Update) with that frame's delta; see docs/tasks.md.
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

class Transform;

enum class RotateMode {
    Fast,          // the shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360, // the Euler angles themselves are tweened: (0, 0, 0) to (0, 720, 0) turns twice
};

// Full: every shake point turns by up to `randomness` degrees from the opposite of the last one. Harmonic: the
// turns are a quarter of that, so the shake swings back and forth along a steadier line.
enum class ShakeRandomnessMode { Full, Harmonic };

enum class PathType { Linear, CatmullRom };
// The path moves the position in all three axes (no orientation is changed).
enum class PathMode { Full3D };

namespace Tweens {

// Value tweens. The start value is read through `getter` when the tween starts (after its delay).
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 endValue, float duration);
Tween To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color endValue,
         float duration);
// Spherical interpolation, unclamped so overshooting eases overshoot the rotation too.
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration);

// Transform shortcuts; the transform is the tween's target. `snapping` rounds every value to whole units.
Tween Move(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
Tween MoveX(Transform& transform, float endValue, float duration, bool snapping = false);
Tween MoveY(Transform& transform, float endValue, float duration, bool snapping = false);
Tween MoveZ(Transform& transform, float endValue, float duration, bool snapping = false);
Tween LocalMove(Transform& transform, Vector3 endValue, float duration, bool snapping = false);
Tween LocalMoveX(Transform& transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveY(Transform& transform, float endValue, float duration, bool snapping = false);
Tween LocalMoveZ(Transform& transform, float endValue, float duration, bool snapping = false);
Tween Scale(Transform& transform, float endValue, float duration);
Tween Scale(Transform& transform, Vector3 endValue, float duration);
Tween ScaleX(Transform& transform, float endValue, float duration);
Tween ScaleY(Transform& transform, float endValue, float duration);
Tween ScaleZ(Transform& transform, float endValue, float duration);
Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Moves to `endValue` in `numJumps` hops of height `jumpPower` along world y (local y for LocalJump); ends exactly
// at `endValue`.
Tween Jump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
           bool snapping = false);
Tween LocalJump(Transform& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping = false);

// Shakes of the local position, local scale and local rotation (degrees): max(2, vibrato * duration) random points
// around the start value, shrinking towards the end with `fadeOut`; a shake always ends at its start value.
Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                    ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool snapping = false, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true,
                    ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// Punches: out to `punch`, then max(1, vibrato * duration) swings back and forth that shrink to nothing; the back
// swings are scaled by `elasticity` (0 swings between the punch and the start only). Ends at the start value.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                    bool snapping = false);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Moves from the position at the start through `waypoints` (world positions) at constant speed. A Catmull-Rom
// path is sampled `resolution` times per segment.
Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
           PathMode mode = PathMode::Full3D, int resolution = 10);

engine::Sequence Sequence();
// An empty sequence with a start delay: `callback` runs when it completes. Bound to no object.
Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

// Kills every top-level tween whose target is `target`; returns how many.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
// Live top-level tweens and sequences.
std::size_t ActiveCount();

// Targets of the generic shortcuts below.
template <class T>
concept ColorTarget = requires(T& target, const engine::Color& color) {
    { target.color() } -> std::convertible_to<engine::Color>;
    target.SetColor(color);
};
template <class T>
concept AlphaTarget = requires(T& target, float alpha) {
    { target.alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};
template <class T>
concept ValueTarget = requires(T& target, float value) {
    { target.value() } -> std::convertible_to<float>;
    target.SetValue(value);
};
template <class T>
concept SizeDeltaTarget = requires(T& target, const Vector2& size) {
    { target.sizeDelta() } -> std::convertible_to<Vector2>;
    target.SetSizeDelta(size);
};

namespace detail {
// An engine object is the tween's target (so its destruction ends the tween silently); anything else is not.
template <class T> Object* TargetOf(T& target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return &target;
    else
        return nullptr;
}
} // namespace detail

// The alpha of a canvas group (alpha()/SetAlpha), or of the colour of a sprite, image or text.
template <class T>
requires AlphaTarget<T> || ColorTarget<T> Tween Fade(T& target, float endAlpha, float duration) {
    T* p = &target;
    if constexpr (AlphaTarget<T>) {
        return To([p] { return static_cast<float>(p->alpha()); }, [p](float alpha) { p->SetAlpha(alpha); }, endAlpha,
                  duration)
            .SetTarget(detail::TargetOf(target));
    } else {
        return To([p] { return static_cast<engine::Color>(p->color()).a; },
                  [p](float alpha) {
                      engine::Color color = p->color();
                      color.a = alpha;
                      p->SetColor(color);
                  },
                  endAlpha, duration)
            .SetTarget(detail::TargetOf(target));
    }
}

template <class T>
requires ColorTarget<T> Tween Color(T& target, engine::Color endValue, float duration) {
    T* p = &target;
    return To([p] { return static_cast<engine::Color>(p->color()); }, [p](engine::Color color) { p->SetColor(color); },
              endValue, duration)
        .SetTarget(detail::TargetOf(target));
}

template <class T>
requires ValueTarget<T> Tween SliderValue(T& slider, float endValue, float duration, bool snapping = false) {
    T* p = &slider;
    return To([p] { return static_cast<float>(p->value()); },
              [p, snapping](float value) { p->SetValue(snapping ? std::round(value) : value); }, endValue, duration)
        .SetTarget(detail::TargetOf(slider));
}

template <class T>
requires SizeDeltaTarget<T> Tween SizeDelta(T& rect, Vector2 endValue, float duration, bool snapping = false) {
    T* p = &rect;
    return To([p] { return static_cast<Vector2>(p->sizeDelta()); },
              [p, snapping](Vector2 size) {
                  p->SetSizeDelta(snapping ? Vector2(std::round(size.x), std::round(size.y)) : size);
              },
              endValue, duration)
        .SetTarget(detail::TargetOf(rect));
}

} // namespace Tweens
} // namespace engine
