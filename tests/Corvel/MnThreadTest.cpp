/*
 * Checks the two ways MnThread runs an action: queued for the main thread, or on another thread
 * with a priority. Queued actions wait until StartPump has run the startup stages, and are then
 * drained while frames are stepped. An exception in an action must reach the log on both paths
 * without stopping the drain or the process.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/MnThread.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Corvel::MnThread;

class MnThreadTest : public engine::testing::EngineTest {
protected:
    // Registers the dispatcher's handler and fires the after-scene-load pipeline, which starts the pump.
    static void StartPump() {
        engine::RunStartupStage(engine::StartupStage::SubsystemRegistration);
        engine::RunStartupStage(engine::StartupStage::AfterSceneLoad);
    }
    std::vector<std::string> ran;
};

TEST_F(MnThreadTest, AnActionQueuedFromAnotherThreadRunsOnTheMainThreadAtTheNextPass) {
    StartPump();
    Frames(1);
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    // The join makes sure the action is queued before the next check, which expects the default
    // thread id because no frame has drained the queue yet.
    std::thread([&] { MnThread::ExecuteInThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MnThreadTest, QueuedActionsWaitForThePumpAndRunInQueueOrderInOneDrain) {
    MnThread::ExecuteInThread([this] { ran.push_back("early"); });
    // A null action may be queued, and the drain passes over it without losing the actions behind
    // it.
    MnThread::ExecuteInThread(nullptr);
    MnThread::ExecuteInThread([this] {
        ran.push_back("outer");
        // Queued while the drain is already running. It still has to run in that drain, after
        // "outer", since only one frame follows StartPump.
        MnThread::ExecuteInThread([this] { ran.push_back("inner"); });
    });
    Frames(2);
    EXPECT_TRUE(ran.empty());
    StartPump();
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "outer", "inner"}));
}

TEST_F(MnThreadTest, AFailingActionIsLoggedAndTheDrainGoesOn) {
    StartPump();
    MnThread::ExecuteInThread([] { throw std::runtime_error("queued action broke"); });
    MnThread::ExecuteInThread([this] { ran.push_back("after"); });
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "queued action broke"), 1u);
    MnThread::ExecuteInThread([this] { ran.push_back("next frame"); });
    Frames(1);
    EXPECT_EQ(ran.back(), "next frame");
}

TEST_F(MnThreadTest, AnActionOffTheMainThreadRunsOnItsOwnThread) {
    std::promise<std::thread::id> ranOn;
    auto future = ranOn.get_future();
    // Passing false takes the action off the main thread queue. No frame is stepped here, so the
    // future becomes ready only if another thread runs the action.
    MnThread::ExecuteInThread([&ranOn] { ranOn.set_value(std::this_thread::get_id()); }, false, 1);
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(future.get(), std::this_thread::get_id());
}

TEST_F(MnThreadTest, AFailureOnAnActionThreadIsLoggedInsteadOfEndingTheProcess) {
    std::mutex mutex;
    std::promise<std::string> logged;
    std::atomic<bool> seen{false};
    const int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
        // A promise accepts one value and throws on a second, so the exchange lets only the first
        // matching entry through. The flag is atomic because the entry may be logged from the
        // thread of the action.
        if (entry.message.find("thread action broke") != std::string::npos && !seen.exchange(true))
            logged.set_value(entry.message);
    });
    auto future = logged.get_future();
    MnThread::ExecuteInThread([] { throw std::runtime_error("thread action broke"); }, false, 4);
    const auto status = future.wait_for(std::chrono::seconds(10));
    // The sink refers to locals of this test, so it has to be removed before they go out of scope,
    // even when the wait timed out.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(status, std::future_status::ready);
}

TEST_F(MnThreadTest, APriorityOutsideTheScaleIsRefused) {
    // The values just outside the range at either end. The exception comes from the call itself,
    // not from the thread that would run the action.
    for (int priority : {-1, 5})
        EXPECT_THROW(MnThread::ExecuteInThread([] {}, false, priority), std::invalid_argument) << priority;
}

} // namespace
