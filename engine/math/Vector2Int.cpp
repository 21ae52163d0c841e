/*
 * Turns a Vector2Int into text through FormatTuple, with the stream operator reusing ToString's
 * result.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Vector2Int::ToString() const {
    return detail::FormatTuple({x, y});
}

std::ostream& operator<<(std::ostream& out, const Vector2Int& v) {
    return out << v.ToString();
}

} // namespace engine
