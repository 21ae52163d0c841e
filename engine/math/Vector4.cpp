/*
 * ToString() and streaming format separately: one through FormatTuple with an extra argument, the
 * other through StreamTuple.
 */
#include "engine/math/Vector4.h"

#include "engine/math/MathFormat.h"

#include <ostream>

namespace engine {

std::string Vector4::ToString() const {
    return detail::FormatTuple({x, y, z, w}, 2);
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    detail::StreamTuple(out, {v.x, v.y, v.z, v.w});
    return out;
}

} // namespace engine
