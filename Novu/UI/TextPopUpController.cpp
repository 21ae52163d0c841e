#include "Novu/UI/TextPopUpController.h"

#include "engine/core/Log.h"

#include "Novu/UI/UISignals.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"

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
    if (!IsEnabled)
        return;
    if (args.IsWorldSpace)
        WorldSpacePopUp(args);
    else
        CanvasSpacePopUp(args);
}

void TextPopUpController::WorldSpacePopUp(const TextPopUpArgs& args) {
    TextPopUp* popUp = engine::ObjectPool::Get(*m_TextPopUpPrefab, &transform());
    popUp->Initialize(args, *m_Canvas);
}

void TextPopUpController::CanvasSpacePopUp(const TextPopUpArgs& args) {
    TextPopUp* popUp = engine::ObjectPool::Get(*m_TextPopUpCanvasPrefab, &m_Canvas->transform());
    popUp->Initialize(args, *m_Canvas);
}

void TextPopUpController::Serialize(engine::Fields& f) {
    f("m_TextPopUpPrefab", m_TextPopUpPrefab);
    f("m_TextPopUpCanvasPrefab", m_TextPopUpCanvasPrefab);
    f("m_Canvas", m_Canvas);
}

} // namespace Novu

ENGINE_REGISTER_COMPONENT(Novu::TextPopUpController)
