#pragma once
// A directional light shining along its transform's +z. The renderer lights with the first enabled one, plus the
// ambient colour of RenderSettings.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
public:
    LightType type() const noexcept { return m_Type; }
    void SetType(LightType type) noexcept { m_Type = type; }
    Color color() const noexcept { return m_Color; }
    void SetColor(const Color& color) noexcept { m_Color = color; }
    float intensity() const noexcept { return m_Intensity; }
    void SetIntensity(float intensity) noexcept { m_Intensity = intensity; }

    // The light the renderer uses: the first enabled directional light; nullptr when there is none.
    static Light* main();

    void Serialize(Fields& fields) override;
    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    LightType m_Type = LightType::Directional;
    Color m_Color = Color::white();
    float m_Intensity = 1.0f;
};

} // namespace engine
