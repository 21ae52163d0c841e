#pragma once
// Text placed in the world: drawn facing the screen at the object's position projected through the main camera,
// sized by its world height at that distance, on top of the 3D pass and under the screen UI.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

class TextMesh : public Component {
public:
    // Where the object's position sits on the text block: the same anchors as UI text alignment.
    using Anchor = TextAnchor;

    const std::string& text() const noexcept { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    Color color() const noexcept { return m_Color; }
    void SetColor(const Color& color) noexcept { m_Color = color; }
    // The height of one line in world units (before the transform's scale).
    float characterSize() const noexcept { return m_CharacterSize; }
    void SetCharacterSize(float size) noexcept { m_CharacterSize = size; }
    Anchor anchor() const noexcept { return m_Anchor; }
    void SetAnchor(Anchor anchor) noexcept { m_Anchor = anchor; }
    bool bold() const noexcept { return m_Bold; }
    void SetBold(bool bold) noexcept { m_Bold = bold; }

    // Where and how big the text lands on screen through the main camera: false when it is behind the camera or
    // there is no camera. `topLeft` is in pixels with the origin top-left (as 2D drawing wants it).
    bool ScreenPlacement(Vector2& topLeft, float& pixelHeight, Vector2& blockSize) const;

    static const std::vector<TextMesh*>& enabledTexts();
    void Serialize(Fields& fields) override;
    ~TextMesh() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string m_Text;
    Color m_Color = Color::white();
    float m_CharacterSize = 0.5f;
    Anchor m_Anchor = Anchor::MiddleCenter;
    bool m_Bold = false;
};

} // namespace engine
