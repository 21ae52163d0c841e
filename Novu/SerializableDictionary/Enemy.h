#pragma once
// An empty component that serves as an enemy template in the table sample.
#include "engine/core/Component.h"

namespace Novu::SerializableDictionary {

class Enemy : public engine::Component {};

} // namespace Novu::SerializableDictionary
