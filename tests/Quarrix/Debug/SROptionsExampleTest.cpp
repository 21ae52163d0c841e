/*
 * Checks that a debug action is listed while its component is enabled and gone once it is disabled
 * or destroyed. The single test invokes the action by its path, then switches the component off,
 * on and destroys it, asking Listed() after each step.
 */
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Debug/SROptionsExample.h"

#include "engine/core/GameObject.h"
#include "engine/debug/DebugOptions.h"

#include <algorithm>

namespace Project::Example {
namespace {

using SROptionsExampleTest = Project::Quarrix::Testing::QuarrixTest;

bool Listed() {
    const auto actions = engine::DebugOptions::Actions();
    return std::find(actions.begin(), actions.end(), "Example/ExampleFunction") != actions.end();
}

TEST_F(SROptionsExampleTest, OffersItsActionWhileEnabled) {
    auto* sample = engine::GameObject::Create("Options")->AddComponent<SROptionsExample>();
    ASSERT_TRUE(Listed());
    EXPECT_TRUE(engine::DebugOptions::Invoke("Example/ExampleFunction"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ExampleFunction"));

    sample->SetEnabled(false);
    EXPECT_FALSE(Listed());
    sample->SetEnabled(true);
    EXPECT_TRUE(Listed());
    // Destroyed while enabled, so its removal cannot be left over from the earlier disable.
    engine::Object::DestroyImmediate(&sample->gameObject());
    EXPECT_FALSE(Listed());
}

} // namespace
} // namespace Project::Example
