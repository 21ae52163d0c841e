#pragma once
// A pooled icon image the game flies across the screen; shown by Init, hidden and pooled again by Dispose.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class ImagePopUp : public engine::Component {
public:
    ImagePopUp* Init(engine::Sprite* sprite);
    void Dispose();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::CanvasGroup> m_CG;
};
