/*
 * Turns floating-text requests into pooled pop-ups. Start fills both pools with two objects each,
 * and the subscription routes requests to OnTextPopUpRequest, which logs them and picks the world
 * or the canvas path. Both paths take an instance from their own pool and initialise it with the
 * request and m_Canvas; they differ in template and parent, and the canvas path also sets the
 * drawing order.
 */
#include "Novu/UI/TextPopUpController.h"

#include "engine/core/Log.h"

#include "Novu/UI/UISignals.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Canvas.h"

namespace Novu {

void TextPopUpController::Start() {
    engine::ObjectPool::Populate(m_TextPopUpCanvasPrefab->gameObject(), kPrefill);
    engine::ObjectPool::Populate(m_TextPopUpPrefab->gameObject(), kPrefill);
}

void TextPopUpController::Subscriptions(bool subscribe) {
    const engine::Event<TextPopUpArgs>::Handler handler(this, &TextPopUpController::OnTextPopUpRequest);
    if (subscribe)
        UISignals::OnTextPopUpRequest.Add(handler);
    else
        UISignals::OnTextPopUpRequest.Remove(handler);
}

void TextPopUpController::OnTextPopUpRequest(TextPopUpArgs args) {
    // Every message shown to the player is in the log too, so headless runs and scripts can follow the game.
    engine::Log::Info("Pop-up: " + args.Text);
    // Tested after the log line, so a dropped request still appears in the log.
    if (!IsEnabled)
        return;
    if (args.IsWorldSpace)
        WorldSpacePopUp(args);
    else
        CanvasSpacePopUp(args);
}

engine::Transform* TextPopUpController::WorldPopUpParent() {
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    if (!canvas || canvas->rootCanvas()->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
        return &transform();
    // Created on the first request that needs it and reused by later ones, so the template's scale
    // is read once, at creation.
    if (!m_WorldHolder) {
        engine::GameObject* holder = engine::GameObject::Create("WorldPopUps");
        holder->transform().SetLocalScale(m_TextPopUpPrefab->transform().localScale());
        m_WorldHolder = &holder->transform();
    }
    return m_WorldHolder.get();
}

void TextPopUpController::WorldSpacePopUp(const TextPopUpArgs& args) {
    TextPopUp* popUp = engine::ObjectPool::Get(*m_TextPopUpPrefab, WorldPopUpParent());
    popUp->Initialize(args, *m_Canvas);
}

void TextPopUpController::PlaceInLayer(engine::Transform& popUp) const {
    const engine::Transform* canvas = &m_Canvas->transform();
    const engine::Transform* branch = &transform();
    // Climbs to the ancestor that is a direct child of the canvas. It ends at null when the
    // controller is not under that canvas, and the pop-up then stays last.
    while (branch && branch->parent() != canvas)
        branch = branch->parent();
    popUp.SetAsLastSibling();
    if (!branch)
        return;
    // After the branch and after the pop-ups already there, so the newest one is drawn over the older ones.
    const int last = popUp.GetSiblingIndex();
    // With children [A, branch, P1, card] and the new pop-up last at index 4, slot starts at 2,
    // skips the older pop-up P1 and stops at 3, giving [A, branch, P1, new, card]. The bound on
    // last keeps the scan from counting the new pop-up itself.
    int slot = branch->GetSiblingIndex() + 1;
    while (slot < last && canvas->GetChild(slot)->GetComponent<TextPopUp>())
        ++slot;
    popUp.SetSiblingIndex(slot);
}

void TextPopUpController::CanvasSpacePopUp(const TextPopUpArgs& args) {
    TextPopUp* popUp = engine::ObjectPool::Get(*m_TextPopUpCanvasPrefab, &m_Canvas->transform());
    // The pop-up is already a child of the canvas here, which the sibling indices in PlaceInLayer
    // rely on.
    PlaceInLayer(popUp->transform());
    popUp->Initialize(args, *m_Canvas);
}

void TextPopUpController::Serialize(engine::Fields& f) {
    f("m_TextPopUpPrefab", m_TextPopUpPrefab);
    f("m_TextPopUpCanvasPrefab", m_TextPopUpCanvasPrefab);
    f("m_Canvas", m_Canvas);
}

} // namespace Novu

ENGINE_REGISTER_COMPONENT(Novu::TextPopUpController)
