/*
 * Gives each object its id and destroyed mark, and forwards destruction requests to World,
 * ignoring null pointers.
 */
#include "engine/core/Object.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

#include <atomic>
#include <typeinfo>

namespace engine {
namespace {
// Atomic, so objects built on different threads still get distinct ids.
std::atomic<std::uint64_t> g_NextInstanceId{1};
}

Object::Object() : m_InstanceId(g_NextInstanceId++) {}
Object::~Object() = default;

std::string Object::TypeName() const { return TypeNameOf(typeid(*this)); }

// Only sets the flag: a Ref reads as empty from here on, while shared pointers still keep the
// memory.
void Object::DestroyNow() { MarkDestroyed(); }

void Object::Destroy(Object* object, float delay) {
    if (object)
        World::Get().Destroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
    if (object)
        World::Get().DestroyImmediate(object);
}
void Object::DontDestroyOnLoad(Object* object) {
    if (object)
        World::Get().DontDestroyOnLoad(object);
}

void ThrowMissingReference(const std::string& typeName) {
    throw MissingReferenceError("The object of type '" + typeName +
                                "' has been destroyed or was never assigned, but it is still being accessed.");
}

} // namespace engine
