#pragma once
// A sample of the debug options panel: while enabled it offers one action, "Example/ExampleFunction".
#include "engine/core/Component.h"
#include "engine/debug/OptionContainer.h"

#include <memory>

namespace Project::Example {

class SROptionsExample : public engine::Component {
public:
    void ExampleFunction();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::OptionContainer> m_Options;
};

} // namespace Project::Example
