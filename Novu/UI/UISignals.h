#pragma once
// The pop-up signal hub: any code raises a request, the scene's pop-up controller and image spawner serve it.
// Raising a signal nobody listens to does nothing.
#include "Novu/UI/TextPopUpArgs.h"

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}

class UISignals {
public:
    static inline engine::Event<TextPopUpArgs> OnTextPopUpRequest;
    // A sprite and a screen position; nothing in the game raises it.
    static inline engine::Event<engine::Sprite*, engine::Vector3> OnImagePopUpRequest;
};
