/*
 * Keeps an object turned with a camera. Awake settles which one, keeping an assigned transform and
 * otherwise taking the main camera; LateUpdate then works from that camera's rotation and not its
 * position, so billboards with the same settings stay parallel. With no camera, the object's
 * rotation is left alone.
 */
#include "Novu/UI/WorldSpaceBillboard.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Novu::UI {

void WorldSpaceBillboard::Awake() {
    if (m_CameraTransform)
        return;
    if (engine::Camera* camera = engine::Camera::main())
        m_CameraTransform = &camera->transform();
    else
        engine::Log::Warning("WorldSpaceBillboard: no camera to face", this);
}

engine::Vector3 WorldSpaceBillboard::AxisVector(Axis value) {
    switch (value) {
    case Axis::down:
        return engine::Vector3::down();
    case Axis::left:
        return engine::Vector3::left();
    case Axis::right:
        return engine::Vector3::right();
    case Axis::forward:
        return engine::Vector3::forward();
    case Axis::back:
        return engine::Vector3::back();
    case Axis::up:
        break;
    }
    return engine::Vector3::up();
}

void WorldSpaceBillboard::LateUpdate() {
    const engine::Transform* camera = m_CameraTransform.get();
    if (!camera)
        return;
    const engine::Quaternion rotation = camera->rotation();
    // By default the object's forward points along the camera's back, towards the viewer;
    // reverseFace points it the way the camera looks. The up direction is likewise an axis in the
    // camera's own frame.
    const engine::Vector3 facing = rotation * (reverseFace ? engine::Vector3::forward() : engine::Vector3::back());
    transform().LookAt(transform().position() + facing, rotation * AxisVector(axis));
}

void WorldSpaceBillboard::Serialize(engine::Fields& f) {
    f("m_CameraTransform", m_CameraTransform);
    f("reverseFace", reverseFace);
    f("axis", axis);
}

} // namespace Novu::UI

ENGINE_REGISTER_COMPONENT(Novu::UI::WorldSpaceBillboard)
