/*
 * Start launches a coroutine that walks the enemy table in list order and spawns a copy per
 * element, with a one-second wait before each.
 */
#include "Novu/SerializableDictionary/Demo2.h"

#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/task/Waits.h"

#include <string>

namespace Novu::SerializableDictionary {

namespace {
// A value without a name entry falls back to its number, so 7 gives "7".
std::string NameOf(EnemyType type) {
    for (const auto& entry : engine::EnumNames<EnemyType>::entries)
        if (entry.value == static_cast<long long>(type))
            return std::string(entry.name);
    return std::to_string(static_cast<int>(type));
}
} // namespace

void Demo2::Start() {
    SpawnAll().Forget();
}

engine::Task<> Demo2::SpawnAll() {
    engine::Log::Info("Demo2 started", this);
    // Each delay takes this token, which ties the waiting to the component's lifetime.
    const engine::CancellationToken token = destroyCancellationToken();
    co_await engine::Delay(1.0f, token);
    // Keys() returns its own vector, so changes to the table during a wait cannot invalidate this
    // loop.
    for (const EnemyType key : m_Enemies.Keys()) {
        const engine::Ref<Enemy> enemy = m_Enemies.GetValue(key);
        engine::Instantiate(*enemy);
        engine::Log::Info(enemy->name() + " object spawned with `" + NameOf(key) + "` key!");
        co_await engine::Delay(1.0f, token);
    }
}

void Demo2::Serialize(engine::Fields& f) {
    f("m_Enemies", m_Enemies);
}

} // namespace Novu::SerializableDictionary

ENGINE_REGISTER_COMPONENT(Novu::SerializableDictionary::Demo2)
