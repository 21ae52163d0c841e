#pragma once
// Authored movement values of the character; kept with the player settings.
#include "engine/content/Fields.h"

namespace Project::Quarrix {

struct MovementSettings {
    float AgentSpeed = 0.0f;
    float AgentRotateSpeed = 0.0f;
    float AgentAcceleration = 0.0f;
    float MoveSpeed = 0.0f;

    void Serialize(engine::Fields& f) {
        f("AgentSpeed", AgentSpeed);
        f("AgentRotateSpeed", AgentRotateSpeed);
        f("AgentAcceleration", AgentAcceleration);
        f("MoveSpeed", MoveSpeed);
    }
};

} // namespace Project::Quarrix
