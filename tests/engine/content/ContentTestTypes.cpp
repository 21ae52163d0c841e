/*
 * Holds the shared journal, the list of Probe's fields, and the registrations that let content
 * files name these types and methods.
 */
#include "ContentTestTypes.h"

#include "engine/content/Registry.h"

namespace ContentTest {

// The list is created on the first call, so it exists however early that call comes. It is shared
// by all tests, and the fixture empties it between them.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// These names are the keys used in the fixture files. A key that is not listed here fails the load
// as an unknown field.
void Probe::Serialize(engine::Fields& f) {
    f("m_Flag", m_Flag);
    f("m_Count", m_Count);
    f("m_Big", m_Big);
    f("m_Speed", m_Speed);
    f("m_Precise", m_Precise);
    f("m_Label", m_Label);
    f("m_V2", m_V2);
    f("m_V3", m_V3);
    f("m_V4", m_V4);
    f("m_V2i", m_V2i);
    f("m_V3i", m_V3i);
    f("m_Rotation", m_Rotation);
    f("m_Color", m_Color);
    f("m_Rect", m_Rect);
    f("m_Bounds", m_Bounds);
    f("m_Fruit", m_Fruit);
    f("m_Range", m_Range);
    f("m_List", m_List);
    f("m_Bits", m_Bits);
    f("m_Ranges", m_Ranges);
    f("m_Objects", m_Objects);
    f("m_Target", m_Target);
    f("m_Other", m_Other);
    f("m_Marker", m_Marker);
    f("m_Transform", m_Transform);
    f("m_Settings", m_Settings);
    f("m_OnUse", m_OnUse);
}

} // namespace ContentTest

ENGINE_REGISTER_COMPONENT(ContentTest::Probe)
ENGINE_REGISTER_COMPONENT(ContentTest::Marker)
ENGINE_REGISTER_ASSET(ContentTest::Settings)
ENGINE_REGISTER_METHOD(ContentTest::Probe, Ping)
ENGINE_REGISTER_METHOD(ContentTest::Probe, Add)
ENGINE_REGISTER_METHOD(ContentTest::Probe, SetLabel)
