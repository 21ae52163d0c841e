/*
 * Sets the sprite before switching the canvas group on, and on disposal switches the group off
 * before handing the object to the pool.
 */
#include "Novu/UI/ImagePopUp.h"

#include "Novu/Extensions/CanvasGroupExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/pool/ObjectPool.h"

ImagePopUp* ImagePopUp::Init(engine::Sprite* sprite) {
    m_Image->SetSprite(sprite);
    Novu::Extensions::CanvasGroupExtensions::Toggle(*m_CG, true);
    // Returned so that a caller can chain on the spawned pop-up.
    return this;
}

void ImagePopUp::Dispose() {
    Novu::Extensions::CanvasGroupExtensions::Toggle(*m_CG, false);
    engine::ObjectPool::Release(&gameObject());
}

void ImagePopUp::Serialize(engine::Fields& f) {
    f("m_Image", m_Image);
    f("m_CG", m_CG);
}

ENGINE_REGISTER_COMPONENT(ImagePopUp)
