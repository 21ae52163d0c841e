#pragma once
// Animator: named float, int, bool and trigger parameters that gameplay sets and the renderer's procedural poses
// read, plus a playback speed. Parameters are authored (m_Parameters) or added by code; a parameter that does not
// exist, or has another kind, is reported as a warning and left alone.
#include "engine/anim/AnimatorParameter.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until ResetTrigger (or whatever plays the animation consumes it).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    // Adds a parameter with its default as the current value (replacing one of the same name).
    void AddParameter(AnimatorParameter parameter);
    const std::vector<AnimatorParameter>& parameters() const noexcept { return m_Parameters; }
    // Every parameter back to its default.
    void ResetParameters();

    // Playback speed multiplier (1 = authored speed).
    float speed() const noexcept { return m_Speed; }
    void SetSpeed(float speed) noexcept { m_Speed = speed; }

    void Serialize(Fields& fields) override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    const AnimatorParameter* Find(std::string_view name) const;
    // Rebuilds the values from the defaults when the parameter list changed underneath them.
    void SyncValues() const;
    // The value of `name` when it exists with kind `type`; otherwise logs a warning and returns nullptr.
    Value* Lookup(std::string_view name, AnimatorParameterType type, const char* operation) const;

    std::vector<AnimatorParameter> m_Parameters;
    float m_Speed = 1.0f;
    mutable std::vector<Value> m_Values; // parallel to m_Parameters
};

} // namespace engine
