/*
 * Registers the empty enemy component so that content can name it.
 */
#include "Novu/SerializableDictionary/Enemy.h"

#include "engine/content/Registry.h"

ENGINE_REGISTER_COMPONENT(Novu::SerializableDictionary::Enemy)
