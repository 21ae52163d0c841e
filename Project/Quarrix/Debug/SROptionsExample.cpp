/*
 * Offers a logging action in the debug options while the component is enabled. The container is
 * built on the first enable and kept, so later enables add again the same object that OnDisable
 * removed.
 */
#include "Project/Quarrix/Debug/SROptionsExample.h"

#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/debug/DebugOptions.h"

namespace Project::Example {

void SROptionsExample::ExampleFunction() {
    engine::Log::Info("ExampleFunction");
}

void SROptionsExample::OnEnable() {
    if (!m_Options) {
        m_Options = std::make_shared<engine::OptionContainer>("SROptionsExample");
        // The action captures a raw this, so it must not be run after the component is gone.
        m_Options->AddAction("Example", "ExampleFunction", [this] { ExampleFunction(); });
    }
    engine::DebugOptions::AddContainer(m_Options);
}

void SROptionsExample::OnDisable() {
    engine::DebugOptions::RemoveContainer(m_Options);
}

} // namespace Project::Example

ENGINE_REGISTER_COMPONENT(Project::Example::SROptionsExample)
