#pragma once
// Serves the floating-text signal from two pools: world pop-ups under the controller, canvas pop-ups on the canvas.
#include "Novu/Core/MonoBase.h"
#include "Novu/UI/TextPopUp.h"
#include "Novu/UI/TextPopUpArgs.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Novu {

class TextPopUpController : public MonoBase {
public:
    // While false every request is dropped.
    static inline bool IsEnabled = true;

    void Start() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<TextPopUp> m_TextPopUpPrefab;
    engine::Ref<TextPopUp> m_TextPopUpCanvasPrefab;
    engine::Ref<engine::Canvas> m_Canvas;

    static constexpr int kPrefill = 2;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void OnTextPopUpRequest(TextPopUpArgs args);
    void WorldSpacePopUp(const TextPopUpArgs& args);
    void CanvasSpacePopUp(const TextPopUpArgs& args);
};

} // namespace Novu
