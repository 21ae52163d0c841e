#pragma once
// Helpers for physics tests: a component that records trigger callbacks, and frame stepping at the fixed step.
#include "EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// Appends "<label>:Enter(<other object>)" (Stay, Exit) to a shared list.
class TriggerRecorder : public Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnTriggerEnter(Collider& other) override { Record("Enter", other); }
    void OnTriggerStay(Collider& other) override { Record("Stay", other); }
    void OnTriggerExit(Collider& other) override { Record("Exit", other); }

private:
    void Record(const char* what, Collider& other) {
        if (log)
            log->push_back(label + ":" + what + "(" + other.gameObject().name() + ")");
    }
};

class PhysicsTest : public EngineTest {
protected:
    // One frame of exactly one fixed step.
    void Step(int count = 1) { Frames(count, Time::fixedDeltaTime()); }

    TriggerRecorder* Record(GameObject* go, std::vector<std::string>& events, std::string label = "") {
        auto* r = go->AddComponent<TriggerRecorder>();
        r->log = &events;
        r->label = label.empty() ? go->name() : label;
        return r;
    }
    // The events logged since the last call.
    std::vector<std::string> Take(std::vector<std::string>& events) {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
};

} // namespace engine::testing
