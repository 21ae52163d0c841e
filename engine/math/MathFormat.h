#pragma once
// Locale-independent number formatting shared by the math types' ToString and stream output.
#include <initializer_list>
#include <iosfwd>
#include <string>

namespace engine::detail {

// "(1.00, 2.00)" with the given number of decimals; always '.' whatever the C locale says.
std::string FormatTuple(std::initializer_list<float> values, int decimals, const char* prefix = "(");
// One number with the given decimals (negative: shortest round-trip form).
std::string FormatNumber(float value, int decimals);
// "(1, 2)" for the integer vectors.
std::string FormatTuple(std::initializer_list<int> values);
// Shortest round-trip form of each value, so test failures show the differing digits.
void StreamTuple(std::ostream& out, std::initializer_list<float> values, const char* prefix = "(");

} // namespace engine::detail
