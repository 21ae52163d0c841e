#pragma once
// Fixed-point number texts as the invariant culture writes them: "." as the decimal point, "," between groups of
// three integer digits for the N format, none for the F format. Rounding is half away from zero on the float's
// exact value; a value that rounds to zero has no minus sign. NaN and the infinities give "NaN", "Infinity" and
// "-Infinity".
#include <string>

namespace Novu::Extensions::NumberFormat {

// "N<decimals>": 1234.5f with 0 gives "1,235", with 2 "1,234.50". A negative count counts as 0.
std::string FormatN(float value, int decimals = 0);
// "F<decimals>": 1234.5f with 0 gives "1235", with 2 "1234.50". A negative count counts as 0.
std::string FormatF(float value, int decimals = 0);

} // namespace Novu::Extensions::NumberFormat
