#pragma once
// A pooled floating text: an optional icon beside a coloured label that rises and fades, then returns to its pool.
#include "Novu/UI/TextPopUpArgs.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Novu {

class TextPopUp : public engine::Component {
public:
    // Shows `args` and starts the rise and the fade; a canvas pop-up is fitted to the screen before it shows.
    void Initialize(const TextPopUpArgs& args, engine::Canvas& canvas);

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Text> m_TextMesh;
    engine::Ref<engine::Image> m_IconImage;

    static constexpr float kRiseDuration = 2.5f;
    static constexpr float kWorldRise = 5.0f;
    static constexpr float kCanvasRise = 250.0f;
    static constexpr float kFadeDelay = 0.4f;
    static constexpr float kFadeDuration = 2.0f;

private:
    engine::Task<> FitInScreen();
    void StartUpMovement(bool isWorldSpace);
    void StartFadeOut();
    // The root's first child: the label and icon under their layout.
    engine::RectTransform* Content() const;

    engine::Ref<engine::Canvas> m_MainCanvas;
    engine::Ref<engine::RectTransform> m_RectTransform;
};

} // namespace Novu
