/*
 * Checks the registry of named debug actions: listing them, invoking them by name, and changing
 * them while one runs. Containers group actions and are added to or removed from DebugOptions,
 * whose state is static and so shared by the tests. Invoke reports through its return value and
 * the error log whether a name was found and its action succeeded. A call from another thread is
 * only accepted there; the action itself runs on the main thread in the next frame.
 */
#include "EngineTest.h"

#include "engine/debug/DebugOptions.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::DebugOptions;
using engine::OptionContainer;

class DebugOptionsTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The registry outlives the fixture, and many actions capture this, so containers left in
        // it would hold dangling pointers. Removing one that a test already took out just returns
        // false.
        for (const auto& c : added)
            DebugOptions::RemoveContainer(c);
        EngineTest::TearDown();
    }
    std::shared_ptr<OptionContainer> Add(const std::string& name) {
        auto c = std::make_shared<OptionContainer>(name);
        DebugOptions::AddContainer(c);
        // Remembered for TearDown, so tests should register through this helper.
        added.push_back(c);
        return c;
    }
    std::vector<std::shared_ptr<OptionContainer>> added;
    std::vector<std::string> calls;
};

TEST_F(DebugOptionsTest, ActionsAreListedAndInvokedByName) {
    auto runtime = Add("Runtime");
    runtime->AddAction("Corvel", "DeleteSave_x5", [this] { calls.push_back("delete"); });
    auto game = Add("Game");
    game->AddAction("Game", "Sample", [this] { calls.push_back("game sample"); });
    game->AddAction("", "Plain", [this] { calls.push_back("plain"); });
    DebugOptions::AddContainer(game); // a second add changes nothing

    // An empty category leaves out the slash, giving "Plain". Had the second add counted, the Game
    // actions would be listed twice.
    EXPECT_EQ(DebugOptions::Actions(), (std::vector<std::string>{"Corvel/DeleteSave_x5", "Game/Sample", "Plain"}));
    const auto infos = DebugOptions::ActionInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].container, "Runtime");
    EXPECT_EQ(infos[0].category, "Corvel");
    EXPECT_EQ(infos[0].name, "DeleteSave_x5");

    EXPECT_TRUE(DebugOptions::Invoke("DeleteSave_x5"));
    // An action answers to its bare name as well as to category and name together.
    EXPECT_TRUE(DebugOptions::Invoke("Corvel/DeleteSave_x5"));
    EXPECT_TRUE(DebugOptions::Invoke("Plain"));
    EXPECT_EQ(calls, (std::vector<std::string>{"delete", "delete", "plain"}));

    EXPECT_TRUE(DebugOptions::RemoveContainer(runtime));
    EXPECT_FALSE(DebugOptions::RemoveContainer(runtime));
    EXPECT_FALSE(DebugOptions::Invoke("DeleteSave_x5"));
    EXPECT_EQ(DebugOptions::Actions(), (std::vector<std::string>{"Game/Sample", "Plain"}));
}

TEST_F(DebugOptionsTest, UnknownAndAmbiguousNamesFailWithAnError) {
    Add("A")->AddAction("One", "Reset", [this] { calls.push_back("one"); });
    Add("B")->AddAction("Two", "Reset", [this] { calls.push_back("two"); });

    EXPECT_FALSE(DebugOptions::Invoke("Nope"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No debug action is named \"Nope\""));
    // The error for an unknown name also lists the actions that do exist.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "One/Reset, Two/Reset"));

    EXPECT_FALSE(DebugOptions::Invoke("Reset"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ambiguous"));
    // Neither candidate may run when the bare name fits both; the category is needed to choose.
    EXPECT_TRUE(calls.empty());

    EXPECT_TRUE(DebugOptions::Invoke("Two/Reset"));
    EXPECT_EQ(calls, (std::vector<std::string>{"two"}));
}

TEST_F(DebugOptionsTest, AFailingActionIsLoggedAndGoesNoFurther) {
    auto c = Add("C");
    c->AddAction("Test", "Throw", [] { throw std::runtime_error("boom"); });
    c->AddAction("Test", "Fine", [this] { calls.push_back("fine"); });
    // The exception does not leave Invoke. It turns into a false result and a log entry, and the
    // container stays usable.
    EXPECT_FALSE(DebugOptions::Invoke("Throw"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Debug action \"Test/Throw\" failed: boom"));
    EXPECT_TRUE(DebugOptions::Invoke("Fine"));
    EXPECT_EQ(calls, (std::vector<std::string>{"fine"}));
}

TEST_F(DebugOptionsTest, ContainersChangeWhileActionsRun) {
    auto self = Add("Self");
    std::shared_ptr<OptionContainer> added2;
    self->AddAction("X", "RemoveMe", [&] {
        // Removes the container whose action is running. The local self and the fixture's list
        // still own it, so the executing lambda is not destroyed under itself.
        DebugOptions::RemoveContainer(self);
        added2 = Add("Later");
        added2->AddAction("X", "New", [this] { calls.push_back("new"); });
        calls.push_back("removed");
    });
    EXPECT_TRUE(DebugOptions::Invoke("RemoveMe"));
    // The container added from inside the action is available as soon as that Invoke has returned.
    EXPECT_TRUE(DebugOptions::Invoke("X/New"));
    EXPECT_EQ(calls, (std::vector<std::string>{"removed", "new"}));
    EXPECT_EQ(DebugOptions::Actions(), (std::vector<std::string>{"X/New"}));
}

TEST_F(DebugOptionsTest, AnInvokeFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    Add("T")->AddAction("T", "Where", [&] { ranOn = std::this_thread::get_id(); });
    bool accepted = false;
    // Starts as true, so the check below proves that the worker's call really returned false.
    bool unknownAccepted = true;
    std::thread worker([&] {
        accepted = DebugOptions::Invoke("Where");
        unknownAccepted = DebugOptions::Invoke("Missing");
    });
    // The join makes it valid to read the flags written by the worker without a lock.
    worker.join();
    EXPECT_TRUE(accepted);
    // The name is checked at the time of the call, so an unknown one is refused at once and not in
    // the next frame.
    EXPECT_FALSE(unknownAccepted);
    // A default-constructed id stands for no thread, which shows that ranOn has not been assigned.
    EXPECT_EQ(ranOn, std::thread::id()) << "nothing ran on the worker";
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
