/*
 * Writes a box as text, centre first and then the half-size, to a string or a stream.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace engine {

std::string Bounds::ToString() const {
    return "Center: " + center.ToString() + ", Extents: " + extents.ToString();
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

} // namespace engine
