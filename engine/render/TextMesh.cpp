/*
 * Keeps a list of enabled texts and paints them as an overlay through ImGui's background draw
 * list. Enabling a component adds it to the list; disabling, destroying or destructing it takes it
 * out, so the raw pointers there do not outlive their objects. On each draw the texts are sorted
 * by depth, and ScreenPlacement projects each one through the main camera to find its pixel
 * position and height.
 */
#include "engine/render/TextMesh.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(engine::TextMesh)

namespace engine {
namespace {

std::vector<TextMesh*>& Enabled() {
    // Never destroyed: components released during static destruction still unregister safely.
    static auto* texts = new std::vector<TextMesh*>();
    return *texts;
}
// Does nothing for a text that is not listed, which lets OnDisable, OnDestroy and the destructor
// all call it in turn.
void Forget(TextMesh* text) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
}
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });

void DrawTexts() {
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    // Far texts first, so nearer ones cover them.
    struct Item {
        TextMesh* text;
        float depth;
    };
    std::vector<Item> items;
    Camera* camera = Camera::main();
    if (!camera)
        return;
    for (TextMesh* text : Enabled())
        if (text->isActiveAndEnabled() && !text->text().empty())
            items.push_back({text, camera->WorldToScreenPoint(text->transform().position()).z});
    // Stable, so texts at equal depth keep the order in which they were enabled.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
    for (const Item& item : items) {
        Vector2 topLeft;
        float pixelHeight = 0.0f;
        Vector2 block;
        if (!item.text->ScreenPlacement(topLeft, pixelHeight, block) || pixelHeight < 1.0f)
            continue;
        const Color32 c(item.text->color());
        list->AddText(Fonts::Get(item.text->bold() ? FontStyle::Bold : FontStyle::Regular), pixelHeight,
                      ImVec2(topLeft.x, topLeft.y), IM_COL32(c.r, c.g, c.b, c.a), item.text->text().c_str());
    }
}

// Under the screen UI, which draws at order 0 and above.
[[maybe_unused]] const int kDrawer = RenderSystem::AddOverlayDrawer(-100, &DrawTexts);

} // namespace

bool TextMesh::ScreenPlacement(Vector2& topLeft, float& pixelHeight, Vector2& blockSize) const {
    const Camera* camera = Camera::main();
    if (!camera)
        return false;
    const Vector3 screen = camera->WorldToScreenPoint(transform().position());
    if (screen.z <= camera->nearClipPlane())
        return false;
    const float viewHeight = camera->orthographic()
                                 ? camera->orthographicSize() * 2.0f
                                 : 2.0f * screen.z * std::tan(camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float worldHeight = m_CharacterSize * std::fabs(transform().lossyScale().y);
    pixelHeight = worldHeight / viewHeight * static_cast<float>(camera->pixelHeight());
    blockSize = Fonts::MeasureText(m_Text, pixelHeight, m_Bold ? FontStyle::Bold : FontStyle::Regular);
    const float fx = HorizontalFraction(m_Anchor);
    const float fy = VerticalFraction(m_Anchor);
    // Screen y grows upward but the draw list's y grows downward: 300 of 1080 becomes 780.
    const float top = static_cast<float>(camera->pixelHeight()) - screen.y;
    topLeft = {screen.x - blockSize.x * fx, top - blockSize.y * fy};
    return true;
}

const std::vector<TextMesh*>& TextMesh::enabledTexts() {
    return Enabled();
}

void TextMesh::Serialize(Fields& f) {
    f("m_Text", m_Text);
    f("m_Color", m_Color);
    f("m_CharacterSize", m_CharacterSize);
    f("m_Anchor", m_Anchor);
    f("m_Bold", m_Bold);
}

TextMesh::~TextMesh() {
    Forget(this);
}

void TextMesh::OnEnable() {
    // Forgetting first keeps a single entry per text, so none is drawn twice.
    Forget(this);
    Enabled().push_back(this);
}
void TextMesh::OnDisable() {
    Forget(this);
}
void TextMesh::OnDestroy() {
    Forget(this);
}

} // namespace engine
