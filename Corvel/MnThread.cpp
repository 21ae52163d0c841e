#include "Corvel/MnThread.h"

#include "Corvel/ExtTask.h"
#include "Corvel/VantorApp.h"
#include "Corvel/ViewCore.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/task/Waits.h"

#include <array>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <sys/resource.h>
#include <unistd.h>

namespace Corvel {
namespace {

struct ActionQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

// Created on first use and never destroyed: a detached thread may still queue while the process exits.
ActionQueue& actionQueue() {
    static auto* queue = new ActionQueue();
    return *queue;
}

// Niceness offsets from the process's own for the priority scale 0..4.
constexpr std::array<int, 5> kNiceOffsets{10, 5, 0, -5, -10};

void ApplyPriority(int priority) {
    const int offset = kNiceOffsets[static_cast<std::size_t>(priority)];
    if (offset == 0)
        return;
    const int base = ::getpriority(PRIO_PROCESS, 0);
    // Linux keeps a niceness per thread; a refused raise leaves the thread at normal priority.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), base + offset);
}

void RunGuarded(const std::function<void()>& call, const char* where) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    } catch (...) {
        engine::Log::Error(std::string("MnThread: ") + where + " failed with an unknown exception");
    }
}

} // namespace

const bool MnThread::s_HookRegistered = engine::RegisterStartupHook(engine::StartupStage::SubsystemRegistration,
                                                                    &MnThread::Register, "Corvel.MnThread.Register");

void MnThread::Register() {
    VantorApp::InitAfterSceneLoad.Register(true, Core::TaskDelegate<std::any>(&MnThread::InitAfterSceneLoad),
                                           ViewCore::ConstClient, -10, false);
}

engine::Task<> MnThread::InitAfterSceneLoad(std::any) {
    ExtTask::NoWait(AsyncUpdate());
    co_await ExtTask::WaitInstant();
}

bool MnThread::TryTake(std::function<void()>& action) {
    auto& queue = actionQueue();
    std::lock_guard lock(queue.mutex);
    if (queue.actions.empty())
        return false;
    action = std::move(queue.actions.front());
    queue.actions.pop_front();
    return true;
}

engine::Task<> MnThread::AsyncUpdate() {
    while (engine::Application::isPlaying()) {
        co_await engine::Yield();
        // Actions queued during the drain, by a running action too, run in this drain.
        std::function<void()> action;
        while (TryTake(action)) {
            if (action)
                RunGuarded(action, "a queued action");
            action = nullptr;
        }
    }
}

void MnThread::ExecuteInThread(std::function<void()> call, bool useMainThread, int priority) {
    if (useMainThread) {
        auto& queue = actionQueue();
        std::lock_guard lock(queue.mutex);
        queue.actions.push_back(std::move(call));
        return;
    }
    if (priority < 0 || priority >= static_cast<int>(kNiceOffsets.size()))
        throw std::invalid_argument("priority");
    std::thread([call = std::move(call), priority] {
        ApplyPriority(priority);
        if (call)
            RunGuarded(call, "a thread action");
    }).detach();
}

} // namespace Corvel
