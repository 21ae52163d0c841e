/*
 * Stores named animator parameters and gives typed access to their current values. The definitions
 * are in m_Parameters and the live values in m_Values at the same index; the typed getters and
 * setters go through Lookup, which calls SyncValues before it indexes. When Lookup fails, setters
 * do nothing and getters return 0 or false. Live values are not serialized, so reading content
 * puts them back to the defaults.
 */
#include "engine/anim/Animator.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

#include <array>

// The numbers follow the declaration order of the enumerators, so reordering the enum means
// changing this table as well.
template <> struct engine::EnumNames<engine::AnimatorParameterType> {
    static constexpr std::array<engine::EnumEntry, 4> entries{{{0, "Float"}, {1, "Int"}, {2, "Bool"}, {3, "Trigger"}}};
};

ENGINE_REGISTER_COMPONENT(engine::Animator)

namespace engine {
namespace {
const char* KindName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "a float";
    case AnimatorParameterType::Int:
        return "an int";
    case AnimatorParameterType::Bool:
        return "a bool";
    case AnimatorParameterType::Trigger:
        return "a trigger";
    }
    return "unknown";
}
} // namespace

void AnimatorParameter::Serialize(Fields& fields) {
    fields("m_Name", name);
    fields("m_Type", type);
    fields("m_DefaultFloat", defaultFloat);
    fields("m_DefaultInt", defaultInt);
    fields("m_DefaultBool", defaultBool);
}

const AnimatorParameter* Animator::Find(std::string_view name) const {
    for (const auto& p : m_Parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

// The first entry with the name decides: if its kind is wrong, the search ends there. The pointer
// goes into m_Values, so use it at once; adding a parameter or resetting can invalidate it.
Animator::Value* Animator::Lookup(std::string_view name, AnimatorParameterType type, const char* operation) const {
    SyncValues();
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].name != name)
            continue;
        if (m_Parameters[i].type != type) {
            Log::Warning("Animator on '" + this->name() + "': " + operation + " of parameter '" + std::string(name) +
                             "', which is " + KindName(m_Parameters[i].type) + ", not " + KindName(type),
                         this);
            return nullptr;
        }
        return &m_Values[i];
    }
    Log::Warning("Animator on '" + this->name() + "': parameter '" + std::string(name) + "' does not exist", this);
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Lookup(name, AnimatorParameterType::Float, "SetFloat"))
        v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Lookup(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
void Animator::SetInt(std::string_view name, int value) {
    if (Value* v = Lookup(name, AnimatorParameterType::Int, "SetInt"))
        v->i = value;
}
int Animator::GetInt(std::string_view name) const {
    const Value* v = Lookup(name, AnimatorParameterType::Int, "GetInt");
    return v ? v->i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Lookup(name, AnimatorParameterType::Bool, "SetBool"))
        v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = Lookup(name, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}
void Animator::SetTrigger(std::string_view name) {
    // Triggers share the field b with bools; the kind check in Lookup is what keeps SetBool and
    // GetBool away from a trigger.
    if (Value* v = Lookup(name, AnimatorParameterType::Trigger, "SetTrigger"))
        v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Lookup(name, AnimatorParameterType::Trigger, "ResetTrigger"))
        v->b = false;
}
bool Animator::GetTrigger(std::string_view name) const {
    const Value* v = Lookup(name, AnimatorParameterType::Trigger, "GetTrigger");
    return v && v->b;
}

void Animator::AddParameter(AnimatorParameter parameter) {
    // Brings both lists to the same length first, so m_Values[i] exists for a replacement and the
    // two push_back calls land on the same index.
    SyncValues();
    const Value value{parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
    for (std::size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].name == parameter.name) {
            m_Parameters[i] = std::move(parameter);
            m_Values[i] = value;
            return;
        }
    m_Parameters.push_back(std::move(parameter));
    m_Values.push_back(value);
}

void Animator::SyncValues() const {
    // Only the lengths are compared. A difference resets all values, not just those of new
    // parameters, and a changed list of equal length goes unnoticed.
    if (m_Values.size() != m_Parameters.size()) {
        m_Values.clear();
        for (const auto& p : m_Parameters)
            m_Values.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

void Animator::ResetParameters() {
    // Emptying the values makes the lengths differ, which forces the rebuild; with no parameters
    // there is nothing to rebuild.
    m_Values.clear();
    SyncValues();
}

void Animator::Serialize(Fields& fields) {
    fields("m_Parameters", m_Parameters);
    fields("m_Speed", m_Speed);
    // Content just read may have as many parameters as before, which SyncValues alone would take
    // as unchanged, keeping the old values.
    if (fields.IsReading())
        ResetParameters();
}

} // namespace engine
