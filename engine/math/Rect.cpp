/*
 * Renders a Rect as labelled text in ToString, and the stream operator writes that same string, so
 * both outputs match.
 */
#include "engine/math/Rect.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Rect::ToString() const {
    using detail::FormatNumber;
    return "(x:" + FormatNumber(x, 2) + ", y:" + FormatNumber(y, 2) + ", width:" + FormatNumber(width, 2) +
           ", height:" + FormatNumber(height, 2) + ")";
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.ToString();
}

} // namespace engine
