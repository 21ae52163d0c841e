/*
 * Turns the camera every frame and lets the arrow keys choose which material the image effect
 * uses.
 */
#include "Novu/Tools/O_ReviewCam.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void O_ReviewCam::Start() {
    // Overrides a stored currIndx with 0, unless the list is empty or no effect is assigned.
    ActivateNewMat(0);
}

void O_ReviewCam::Update() {
    // Scaling by frame time makes speed a rate per second, whatever the frame rate.
    transform().Rotate(engine::Vector3::up(), speed * engine::Time::deltaTime(), engine::Space::Self);
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        ActivateNewMat(currIndx - 1);
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow))
        ActivateNewMat(currIndx + 1);
}

void O_ReviewCam::ActivateNewMat(int newIndx) {
    // The ends do not wrap: at index 0 the left arrow asks for -1 and is refused.
    if (!customImageEffect || newIndx < 0 || newIndx >= static_cast<int>(mats.size()))
        return;
    customImageEffect->imageEffect = mats[static_cast<std::size_t>(newIndx)];
    currIndx = newIndx;
}

void O_ReviewCam::Serialize(engine::Fields& f) {
    f("customImageEffect", customImageEffect);
    f("speed", speed);
    f("mats", mats);
    f("currIndx", currIndx);
}

ENGINE_REGISTER_COMPONENT(O_ReviewCam)
