#pragma once
// Hands out pooled icon images on its canvas, for the game's flying icons and for the image pop-up signal.
#include "Novu/Core/MonoBase.h"
#include "Novu/UI/ImagePopUp.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

class ImageSpawner : public Novu::MonoBase {
public:
    // An icon at `position` (a screen point) on the canvas, with identity rotation.
    ImagePopUp* Spawn(const engine::Vector3& position);

    void Serialize(engine::Fields& f) override;

    engine::Ref<ImagePopUp> m_ImagePopUpPrefab;
    engine::Ref<engine::Canvas> m_Canvas;

protected:
    void Subscriptions(bool subscribe) override;

private:
    void Spawn(engine::Sprite* sprite, engine::Vector3 position);
};
