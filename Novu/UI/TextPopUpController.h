#pragma once
// Serves the floating-text signal from two pools: world pop-ups under the controller, canvas pop-ups on the canvas.
#include "Novu/Core/MonoBase.h"
#include "Novu/UI/TextPopUp.h"
#include "Novu/UI/TextPopUpArgs.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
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
    // Where world pop-ups go: the controller's own transform, unless that lies inside a screen-space canvas, whose
    // overlay would draw them with their world points read as screen pixels. Then a holder at the scene's root
    // takes them, scaled like the world template's root (a pop-up's own scale is its request's scale factor, so
    // the template's world size of a canvas unit lives in the parent).
    engine::Transform* WorldPopUpParent();
    // Canvas pop-ups sit on `m_Canvas` in the controller's layer: just after the controller's own branch of the
    // canvas, so what is authored after it (the results card) stays on top. At the end when it is elsewhere.
    void PlaceInLayer(engine::Transform& popUp) const;

    engine::Ref<engine::Transform> m_WorldHolder;
};

} // namespace Novu
