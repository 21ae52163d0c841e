#pragma once
// Easing functions: the classic polynomial, sine, exponential, circular, elastic, back and bounce families.
// Every ease maps 0 to 0 and 1 to 1. Back eases take an overshoot; elastic eases an amplitude and a period.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that does not set one ("the default ease").
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The overshoot of back eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

// `t` is the linear progress, normally in [0, 1]. Back eases use kDefaultOvershoot; elastic eases amplitude 1 and
// period 0.3 (0.45 for InOutElastic).
float EvaluateEase(Ease ease, float t);
// `overshootOrAmplitude` is the back eases' overshoot or the elastic eases' amplitude (below 1 counts as 1);
// `period` is the elastic period, 0 for the default. Other eases ignore both.
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);

// "OutQuad" for Ease::OutQuad.
const char* EaseName(Ease ease);

} // namespace engine
