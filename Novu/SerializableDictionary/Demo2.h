#pragma once
// Sample of the serializable table: spawns one copy of each enemy template, a second apart.
#include "Novu/SerializableDictionary/Enemy.h"
#include "Novu/SerializableDictionary/EnemyType.h"
#include "Novu/SerializableDictionary/SDictionary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Novu::SerializableDictionary {

class Demo2 : public engine::Component {
public:
    void Start() override;
    void Serialize(engine::Fields& f) override;

    SDictionary<EnemyType, engine::Ref<Enemy>> m_Enemies;

private:
    engine::Task<> SpawnAll();
};

} // namespace Novu::SerializableDictionary
