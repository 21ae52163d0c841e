/*
 * Takes image pop-ups from the object pool and parents them to the canvas. A signal request goes
 * through the private overload, which spawns and then initialises; a direct caller of the public
 * overload gets the pop-up before Init has run and calls it itself.
 */
#include "Novu/UI/ImageSpawner.h"

#include "Novu/UI/UISignals.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/pool/ObjectPool.h"

ImagePopUp* ImageSpawner::Spawn(const engine::Vector3& position) {
    return engine::ObjectPool::Get(*m_ImagePopUpPrefab, position, engine::Quaternion::identity(),
                                   &m_Canvas->transform());
}

void ImageSpawner::Spawn(engine::Sprite* sprite, engine::Vector3 position) {
    Spawn(position)->Init(sprite);
}

void ImageSpawner::Subscriptions(bool subscribe) {
    using Handler = engine::Event<engine::Sprite*, engine::Vector3>::Handler;
    // The cast picks the two-argument overload, since the name Spawn alone is ambiguous.
    const Handler handler(this,
                          static_cast<void (ImageSpawner::*)(engine::Sprite*, engine::Vector3)>(&ImageSpawner::Spawn));
    if (subscribe)
        UISignals::OnImagePopUpRequest.Add(handler);
    else
        UISignals::OnImagePopUpRequest.Remove(handler);
}

void ImageSpawner::Serialize(engine::Fields& f) {
    f("m_ImagePopUpPrefab", m_ImagePopUpPrefab);
    f("m_Canvas", m_Canvas);
}

ENGINE_REGISTER_COMPONENT(ImageSpawner)
