#pragma once
// One authored parameter of an animator: its name, kind and starting value.
#include <string>

namespace engine {

class Fields;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false; // also a trigger's starting state

    void Serialize(Fields& fields);
};

} // namespace engine
