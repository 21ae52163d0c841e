/*
 * Runs one floating text from request to pool. Initialize fills in icon, label, position and
 * scale, rebuilds the layout, and starts a rise and a fade side by side. A world pop-up is visible
 * at once, while a canvas pop-up stays transparent until FitInScreen, running on its own, has
 * shifted its content. The end of the rise releases the object, so the rise, at 2.5 s, has to
 * outlast the fade, which ends at 0.4 + 2.0 = 2.4 s.
 */
#include "Novu/UI/TextPopUp.h"

#include "Novu/Extensions/TweenExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/task/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"

#include <stdexcept>

namespace Novu {

// Null without a child: Initialize then skips the layout rebuild, while FitInScreen throws.
engine::RectTransform* TextPopUp::Content() const {
    if (transform().childCount() == 0)
        return nullptr;
    return transform().GetChild(0)->GetComponent<engine::RectTransform>();
}

void TextPopUp::Initialize(const TextPopUpArgs& args, engine::Canvas& canvas) {
    // An earlier use leaves the alpha at 1 when its rise completes, so starting from 0 keeps a
    // canvas pop-up unseen until its content is placed.
    m_CanvasGroup->SetAlpha(0.0f);
    m_MainCanvas = &canvas;

    if (engine::Sprite* icon = args.Icon.get()) {
        m_IconImage->SetSprite(icon);
        m_IconImage->gameObject().SetActive(true);
    } else {
        m_IconImage->gameObject().SetActive(false);
    }

    transform().SetPosition(args.Position);
    // Written so that not-a-number also falls back to 1.
    const float scale = args.ScaleFactor > 0.0f ? args.ScaleFactor : 1.0f;
    transform().SetLocalScale({scale, scale, scale});

    m_TextMesh->SetText(args.Text);
    m_TextMesh->SetColor(args.Color);

    if (engine::RectTransform* content = Content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);

    if (args.IsWorldSpace)
        m_CanvasGroup->SetAlpha(1.0f);
    else
        FitInScreen().Forget();

    StartUpMovement(args.IsWorldSpace);
    StartFadeOut();
}

engine::Task<> TextPopUp::FitInScreen() {
    // The token ties the wait to this component's life, so the steps below do not run on a
    // destroyed pop-up.
    co_await engine::DelayFrame(2, destroyCancellationToken());

    engine::RectTransform* content = Content();
    if (!content)
        throw std::runtime_error("TextPopUp: the pop-up has no content rectangle under its root");
    m_RectTransform = content;
    content->SetAnchoredPosition({0.0f, 0.0f});

    const auto* root = GetComponent<engine::RectTransform>();
    const engine::CanvasScaler* scaler = m_MainCanvas ? m_MainCanvas->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!root || !scaler)
        throw std::runtime_error("TextPopUp: a canvas pop-up needs a rect transform and a canvas with a scaler");
    const engine::Vector2 p = root->anchoredPosition();
    const engine::Rect size = content->rect();
    const float w = size.width;
    const float h = size.height;
    // With a reference width of 1000 and content 200 wide, p.x = 500 gives 100 - 200 * 1000 / 1000
    // = -100, p.x = -500 gives +100 and p.x = 0 gives 0. Nothing is clamped: p.x = 600 gives -120.
    const engine::Vector2 reference = scaler->referenceResolution();
    // Each coordinate maps linearly from [-R/2, R/2] onto [+size/2, -size/2], which pulls the content inwards at
    // the reference edges and leaves it centred in the middle.
    content->SetAnchoredPosition({w / 2.0f - w * (p.x + reference.x / 2.0f) / reference.x,
                                  h / 2.0f - h * (p.y + reference.y / 2.0f) / reference.y});
    m_CanvasGroup->SetAlpha(1.0f);
}

void TextPopUp::StartUpMovement(bool isWorldSpace) {
    // The target is an absolute height measured from the current one, so Initialize must set the
    // position before it starts the rise.
    const float endY = transform().position().y + (isWorldSpace ? kWorldRise : kCanvasRise);
    // The callback holds a Ref and tests it, because the pop-up may be gone before the tween
    // completes.
    const engine::Ref<TextPopUp> self(this);
    engine::Tweens::MoveY(transform(), endY, kRiseDuration).OnComplete([self] {
        if (!self)
            return;
        engine::ObjectPool::Release(&self->gameObject());
        self->m_CanvasGroup->SetAlpha(1.0f);
    });
}

void TextPopUp::StartFadeOut() {
    engine::Tweens::Fade(*m_CanvasGroup, 0.0f, kFadeDuration).SetDelay(kFadeDelay);
}

void TextPopUp::Serialize(engine::Fields& f) {
    f("m_CanvasGroup", m_CanvasGroup);
    f("m_TextMesh", m_TextMesh);
    f("m_IconImage", m_IconImage);
}

} // namespace Novu

ENGINE_REGISTER_COMPONENT(Novu::TextPopUp)
