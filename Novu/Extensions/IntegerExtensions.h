#pragma once
// Int helpers: range tests, digit counts, parity and English ordinal suffixes.
#include <string>

namespace Novu::Extensions::IntegerExtensions {

bool IsBetween(int value, int lower, int upper, bool inclusive = false);
// 1 for 0, else the number of decimal digits of the magnitude (10 for the smallest int).
int DigitCount(int value);
bool IsEven(int i);
bool IsOdd(int i);
// "1st", "2nd", "3rd", "4th", "11th", "21st", "112th"; remainders keep the sign, so -1 gives "-1th".
std::string WithSuffix(int value);

} // namespace Novu::Extensions::IntegerExtensions
