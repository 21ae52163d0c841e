/*
 * Turns the live canvases into screen-space triangles and hands them to ImGui each frame.
 * BuildFrame updates the layouts, sorts the root canvases, asks each collected graphic for its
 * mesh, and converts positions and colours to their final values. Draw then copies those batches
 * in the same order into the background draw list, scaling to display coordinates and choosing a
 * texture for each. Order is what decides covering, so it has to survive every step.
 */
#include "engine/ui/UIOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Farther world-space canvases first, so nearer ones cover them.
void SortWorldCanvases(std::vector<Canvas*>& roots) {
    // Without a main camera there is no distance to sort by, and BuildFrame skips these canvases
    // anyway.
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Vector3 eye = camera->transform().position();
    // Sorting stops at the first overlay canvas, which relies on the list holding world-space
    // canvases ahead of overlay ones.
    auto worldEnd = std::find_if(roots.begin(), roots.end(),
                                 [](const Canvas* c) { return c->renderMode() == RenderMode::ScreenSpaceOverlay; });
    std::stable_sort(roots.begin(), worldEnd, [&](const Canvas* a, const Canvas* b) {
        // The sorting order wins over distance: order 1 is drawn after order 0 even when it is
        // farther away. Full ties keep their incoming order.
        if (a->sortingOrder() != b->sortingOrder())
            return a->sortingOrder() < b->sortingOrder();
        return Vector3::Distance(a->transform().position(), eye) > Vector3::Distance(b->transform().position(), eye);
    });
}

ImTextureID TextureId(const Texture2D& texture) {
    const std::uint32_t id = gl::TextureSlot::Prepare(const_cast<Texture2D&>(texture));
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
}

ImU32 Pack(const Color& c) {
    const Color32 c32(c);
    return IM_COL32(c32.r, c32.g, c32.b, c32.a);
}

// Initialising this constant registers the drawer, so no other code has to call Draw by name.
const int kDrawer = RenderSystem::AddOverlayDrawer(0, [] { UIOverlay::Draw(); });

} // namespace

std::vector<UIDrawItem> UIOverlay::BuildFrame() {
    std::vector<UIDrawItem> frame;
    // Layout has to be brought up to date before any rectangle or mesh is read.
    Canvas::ForceUpdateCanvases();
    auto roots = Canvas::RootCanvases();
    SortWorldCanvases(roots);
    UIMesh mesh;
    for (Canvas* root : roots) {
        const bool overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay;
        const Camera* camera = overlay ? nullptr : Camera::main();
        if (!overlay && !camera)
            continue;
        for (const CanvasItem& item : CanvasTraversal::Collect(*root)) {
            if (item.alpha <= 0.0f)
                continue;
            const Graphic& graphic = *item.graphic;
            // One mesh object serves all graphics, so the previous geometry has to go first,
            // including batches that were moved from.
            mesh.Clear();
            graphic.PopulateMesh(mesh);
            if (mesh.empty())
                continue;
            Color tint = graphic.canvasTint();
            tint.a *= item.alpha;
            const Matrix4x4& toWorld = graphic.transform().localToWorldMatrix();
            for (UIMeshBatch& batch : mesh.batches()) {
                if (batch.indices.empty())
                    continue;
                bool visible = true;
                for (UIVertex& v : batch.vertices) {
                    const Vector3 world = toWorld.MultiplyPoint3x4(Vector3(v.position.x, v.position.y, 0.0f));
                    if (overlay) {
                        v.position = Vector2(world.x, world.y);
                    } else {
                        const Vector3 screen = camera->WorldToScreenPoint(world);
                        // One vertex at or behind the camera drops the whole batch, since
                        // triangles are not clipped here and such a point has no usable
                        // projection.
                        visible = visible && screen.z > 0.0f;
                        v.position = Vector2(screen.x, screen.y);
                    }
                    v.color = v.color * tint;
                }
                if (visible)
                    frame.push_back(UIDrawItem{&graphic, std::move(batch)});
            }
        }
    }
    return frame;
}

void UIOverlay::Draw() {
    const std::vector<UIDrawItem> frame = BuildFrame();
    if (frame.empty())
        return;
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const ImGuiIO& io = ImGui::GetIO();
    const float screenHeight = static_cast<float>(Screen::height());
    // Draw-list coordinates are the display's, top-left origin; UI works in screen pixels from the bottom-left.
    const float sx = io.DisplaySize.x > 0.0f ? io.DisplaySize.x / static_cast<float>(Screen::width()) : 1.0f;
    const float sy = io.DisplaySize.y > 0.0f ? io.DisplaySize.y / screenHeight : 1.0f;
    const ImVec2 whiteUv = io.Fonts->TexUvWhitePixel;
    for (const UIDrawItem& item : frame) {
        const UIMeshBatch& batch = item.batch;
        // White batches use the ImGui atlas together with its white texel, so the vertex colour
        // comes out unchanged. A texture batch with a null texture ends up drawn the same way.
        ImTextureID texture = io.Fonts->TexID;
        switch (batch.kind) {
        case UITextureKind::White:
            break;
        case UITextureKind::Font:
            texture = Fonts::atlas()->TexID;
            break;
        case UITextureKind::Texture:
            texture = batch.texture ? TextureId(*batch.texture) : io.Fonts->TexID;
            break;
        }
        // ImGui indexes with 16 bits; the geometry of one graphic is far below that.
        if (batch.vertices.size() >= 65536)
            continue;
        list->PushTextureID(texture);
        list->PrimReserve(static_cast<int>(batch.indices.size()), static_cast<int>(batch.vertices.size()));
        // Read after PrimReserve, which may start a new vertex range, and before the vertices are
        // written, as each PrimWriteVtx advances this counter.
        const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
        for (std::uint32_t index : batch.indices)
            list->PrimWriteIdx(static_cast<ImDrawIdx>(base + index));
        for (const UIVertex& v : batch.vertices) {
            // Flips y and scales to the display: on a screen 1080 high shown at 540, y = 270
            // becomes (1080 - 270) * 0.5 = 405.
            const ImVec2 pos(v.position.x * sx, (screenHeight - v.position.y) * sy);
            ImVec2 uv = whiteUv;
            if (batch.kind == UITextureKind::Font)
                uv = ImVec2(v.uv.x, v.uv.y);
            else if (batch.kind == UITextureKind::Texture && batch.texture)
                uv = ImVec2(v.uv.x, v.uv.y);
            list->PrimWriteVtx(pos, uv, Pack(v.color));
        }
        list->PopTextureID();
    }
}

} // namespace engine
