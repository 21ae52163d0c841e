/*
 * Drives the watch panel with one field of each kind. Start offers every field with a callback
 * that writes edits back, and Update passes the current values each frame. Observer's operations
 * are empty, so neither the write-backs nor the button's action runs through it.
 */
#include "Novu/Tools/ObserverTest.h"

#include "Novu/Tools/Observer.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

#include <any>

namespace Novu::Tools::Tests {

namespace {
constexpr const char* kCategory = "ObserverTest";

// The callback holds a reference to the field, so it must not be called after the component is
// gone.
template <class T> std::function<void(const std::any&)> WriteBack(T& field) {
    return [&field](const std::any& value) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. A double
        // 2.5 sent to the float field is therefore ignored, not converted.
        if (const T* typed = std::any_cast<T>(&value))
            field = *typed;
    };
}
} // namespace

void ObserverTest::Start() {
    Observer::Header(kCategory, "Values");
    Observer::Value(kCategory, "String", m_StringTest, WriteBack(m_StringTest));
    Observer::Value(kCategory, "Bool", m_BoolTest, WriteBack(m_BoolTest));
    Observer::Value(kCategory, "Int", m_IntTest, WriteBack(m_IntTest));
    Observer::Value(kCategory, "Float", m_FloatTest, WriteBack(m_FloatTest));
    Observer::Value(kCategory, "Double", m_DoubleTest, WriteBack(m_DoubleTest));
    Observer::Value(kCategory, "Vector2", m_Vec2Test, WriteBack(m_Vec2Test));
    Observer::Value(kCategory, "Vector3", m_Vec3Test, WriteBack(m_Vec3Test));
    Observer::Value(kCategory, "Color", m_ColorTest, WriteBack(m_ColorTest));
    // Vector4 has no branch in ObserverEntry::Classify, so it stands for the None case.
    Observer::Value(kCategory, "Unsupported", m_UnsupportedTest, WriteBack(m_UnsupportedTest));
    // The write-back accepts only a boxed ObserverEntryType; a plain int would leave the field
    // unchanged.
    Observer::Value(kCategory, "Enum", m_EnumTest, WriteBack(m_EnumTest));
    Observer::Seperator(kCategory);
    Observer::Button(kCategory, "Hello", [] { engine::Log::Info("Hello, World!"); });
}

void ObserverTest::Update() {
    // The panel would show the current values each frame.
    Observer::Log(kCategory, "String", m_StringTest);
    // Each call boxes a fresh copy, so a later change to the field shows only in the next frame's
    // call.
    Observer::Log(kCategory, "Bool", m_BoolTest);
    Observer::Log(kCategory, "Int", m_IntTest);
    Observer::Log(kCategory, "Float", m_FloatTest);
    Observer::Log(kCategory, "Double", m_DoubleTest);
    Observer::Log(kCategory, "Vector2", m_Vec2Test);
    Observer::Log(kCategory, "Vector3", m_Vec3Test);
    Observer::Log(kCategory, "Color", m_ColorTest);
    Observer::Log(kCategory, "Unsupported", m_UnsupportedTest);
    Observer::Log(kCategory, "Enum", m_EnumTest);
}

// These keys let content override the defaults set in the header.
void ObserverTest::Serialize(engine::Fields& f) {
    f("m_StringTest", m_StringTest);
    f("m_BoolTest", m_BoolTest);
    f("m_IntTest", m_IntTest);
    f("m_FloatTest", m_FloatTest);
    f("m_DoubleTest", m_DoubleTest);
    f("m_Vec2Test", m_Vec2Test);
    f("m_Vec3Test", m_Vec3Test);
    f("m_ColorTest", m_ColorTest);
    f("m_UnsupportedTest", m_UnsupportedTest);
    f("m_EnumTest", m_EnumTest);
}

} // namespace Novu::Tools::Tests

ENGINE_REGISTER_COMPONENT(Novu::Tools::Tests::ObserverTest)
