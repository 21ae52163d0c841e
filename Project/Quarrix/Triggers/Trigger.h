#pragma once
// The tag trigger: fires its TriggerBase when a collider whose object carries m_Tag enters the trigger collider on
// its object; other colliders are ignored.
#include "Project/Quarrix/Triggers/TriggerBase.h"

#include <string>

namespace Project::Quarrix {

class Trigger : public TriggerBase {
public:
    Trigger();

    void OnTriggerEnter(engine::Collider& other) override;
    void Serialize(engine::Fields& f) override;

    std::string m_Tag = "Untagged";
};

} // namespace Project::Quarrix
