/*
 * Fills a standard map at start, copies it into the serializable table and logs whether a key
 * arrived.
 */
#include "Novu/SerializableDictionary/Demo1.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

namespace Novu::SerializableDictionary {

void Demo1::Start() {
    m_SystemDictionary.emplace("A", 1);
    m_SystemDictionary.emplace("B", 2);
    m_SystemDictionary.emplace("C", 3);
    // Replaces what content loaded into the table. std::map iterates in key order, so the elements
    // stand as A, B, C.
    m_StringIntDictionary = SDictionary<std::string, int>(m_SystemDictionary);
    engine::Log::Info(m_StringIntDictionary.ContainsKey("A") ? "Contains Key" : "Not Contains Key");
}

void Demo1::Serialize(engine::Fields& f) {
    f("m_ExampleDictionary", m_ExampleDictionary);
    f("m_StringIntDictionary", m_StringIntDictionary);
}

} // namespace Novu::SerializableDictionary

ENGINE_REGISTER_COMPONENT(Novu::SerializableDictionary::Demo1)
