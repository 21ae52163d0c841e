/*
 * Ties each field of the sample component to a content key and registers the type.
 */
#include "Novu/Tools/HorizontalLineTest.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

// Each key repeats its member's spelling, including m_Float3 without a second underscore. Changing
// a key here would stop it matching data stored under the old one.
void HorizontalLineTest::Serialize(engine::Fields& f) {
    f("m_Float_1", m_Float_1);
    f("m_Float_2", m_Float_2);
    f("m_Float3", m_Float3);
    f("m_Integer_1", m_Integer_1);
    f("m_Integer_2", m_Integer_2);
    f("m_Integer_3", m_Integer_3);
    f("m_String_1", m_String_1);
    f("m_String_2", m_String_2);
    f("m_String_3", m_String_3);
    f("m_Vector3_1", m_Vector3_1);
    f("m_Vector3_2", m_Vector3_2);
    f("m_Vector3_3", m_Vector3_3);
    f("m_GO_1", m_GO_1);
    f("m_GO_2", m_GO_2);
    f("m_SingleLine", m_SingleLine);
    f("m_SingleLine2", m_SingleLine2);
    f("m_ColorizedSingleLine", m_ColorizedSingleLine);
    f("m_ColorizedSingleLine2", m_ColorizedSingleLine2);
}

ENGINE_REGISTER_COMPONENT(HorizontalLineTest)
