/*
 * Draws a random float between the stored bounds through the engine.
 */
#include "Novu/Types/MinMaxRange.h"

#include "engine/core/Random.h"

namespace Novu::Types {

float MinMaxRange::GetRandom() const {
    return engine::Random::Range(Min, Max);
}

} // namespace Novu::Types
