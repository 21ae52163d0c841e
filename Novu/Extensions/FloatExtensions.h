#pragma once
// Float helpers: an unclamped remap, range tests, percentages and the digit count of the integer part.
namespace Novu::Extensions::FloatExtensions {

float Remap(float value, float from1, float to1, float from2, float to2);
bool IsBetween(float value, float lower, float upper, bool inclusive = false);
float PercentToRatio(float value);
// 1 for 0, else floor(log10(|value|) + 1): 7.5 gives 1, 0.5 gives 0, 0.05 gives -1. Not-a-number gives 0 and
// infinities the largest int.
int DigitCount(float value);

} // namespace Novu::Extensions::FloatExtensions
