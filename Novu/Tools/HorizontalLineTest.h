#pragma once
// Sample component of the inspector annotations: fields of many kinds, some of them under separator lines.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>

class HorizontalLineTest : public engine::Component {
public:
    void Serialize(engine::Fields& f) override;

    float m_Float_1 = 0.0f, m_Float_2 = 0.0f, m_Float3 = 0.0f;
    int m_Integer_1 = 0, m_Integer_2 = 0, m_Integer_3 = 0;
    std::string m_String_1, m_String_2, m_String_3;
    engine::Vector3 m_Vector3_1, m_Vector3_2, m_Vector3_3;
    engine::Ref<engine::GameObject> m_GO_1, m_GO_2;
    engine::Ref<engine::Transform> m_SingleLine, m_SingleLine2, m_ColorizedSingleLine, m_ColorizedSingleLine2;
};
