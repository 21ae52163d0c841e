#pragma once
// Sample component of the watch panel: lists one editable entry per field type and a button.
#include "Novu/Tools/ObserverEntryType.h"

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <string>

namespace Novu::Tools::Tests {

class ObserverTest : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    std::string m_StringTest = "Test Value";
    bool m_BoolTest = true;
    int m_IntTest = 1;
    float m_FloatTest = 1.5f;
    double m_DoubleTest = 1.5;
    engine::Vector2 m_Vec2Test{5.0f, 5.0f};
    engine::Vector3 m_Vec3Test{5.0f, 5.0f, 5.0f};
    engine::Color m_ColorTest{128.0f, 128.0f, 128.0f, 1.0f};
    engine::Vector4 m_UnsupportedTest{1.0f, 1.0f, 1.0f, 1.0f};
    ObserverEntryType m_EnumTest = ObserverEntryType::None;
};

} // namespace Novu::Tools::Tests
