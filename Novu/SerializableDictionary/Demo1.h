#pragma once
// Sample of the serializable table: a copy built from a standard map, and a table of objects to transforms.
#include "Novu/SerializableDictionary/SDictionary.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <map>
#include <string>

namespace Novu::SerializableDictionary {

class Demo1 : public engine::Component {
public:
    void Start() override;
    void Serialize(engine::Fields& f) override;

    SDictionary<engine::Ref<engine::GameObject>, engine::Ref<engine::Transform>> m_ExampleDictionary;
    SDictionary<std::string, int> m_StringIntDictionary;
    std::map<std::string, int> m_SystemDictionary;
};

} // namespace Novu::SerializableDictionary
