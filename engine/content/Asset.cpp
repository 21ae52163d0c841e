#include "engine/content/Asset.h"

namespace engine {

void Asset::Serialize(Fields&) {}

} // namespace engine
