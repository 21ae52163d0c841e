/*
 * Turns the vector into text through detail::FormatTuple, and streaming reuses ToString(), so both
 * outputs match.
 */
#include "engine/math/Vector3Int.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Vector3Int::ToString() const {
    return detail::FormatTuple({x, y, z});
}

std::ostream& operator<<(std::ostream& out, const Vector3Int& v) {
    return out << v.ToString();
}

} // namespace engine
