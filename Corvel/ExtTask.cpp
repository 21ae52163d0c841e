#include "Corvel/ExtTask.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/AggregateError.h"
#include "engine/task/Waits.h"

#include <exception>
#include <utility>

namespace Corvel {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const engine::OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void LogFailures(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const engine::AggregateError& join) {
        for (const auto& inner : join.errors())
            if (!IsCancellation(inner))
                engine::Log::Exception(inner);
    } catch (const engine::OperationCanceled&) {
        // A cancelled handler did not fail.
    } catch (...) {
        engine::Log::Exception(failure);
    }
}

void ThrowIfGlobalCanceled(const engine::CancellationTokenSource& source) {
    if (source.IsCancellationRequested())
        throw engine::OperationCanceled();
}

} // namespace

engine::Task<> ExtTask::CaptureErrors(engine::Task<> task) {
    std::exception_ptr failure;
    try {
        co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        LogFailures(failure);
}

engine::Task<> ExtTask::WaitUntil(std::function<bool()> predicate, int sleep, std::function<void()> call) {
    ThrowIfGlobalCanceled(globalToken);
    while (!predicate()) {
        auto delay = engine::DelayRealtime(sleep, globalToken.Token());
        co_await delay;
    }
    ThrowIfGlobalCanceled(globalToken);
    if (call)
        call();
}

engine::Task<> ExtTask::WaitFrames(int delayFrames, int sleep, std::function<void()> call) {
    // Kept as an integer: a float frame number stops counting exactly past 2^24 frames.
    const int endFrame = engine::Time::frameCount() + delayFrames - 1;
    auto wait = WaitUntil([endFrame] { return endFrame < engine::Time::frameCount(); }, sleep);
    co_await wait;
    if (call)
        call();
}

engine::Task<> ExtTask::WaitSeconds(float delaySeconds, bool unscaled, std::function<void()> call) {
    const auto clock = [unscaled] { return unscaled ? engine::Time::unscaledTime() : engine::Time::time(); };
    const float endTime = clock() + delaySeconds;
    auto wait = WaitUntil([clock, endTime] { return clock() > endTime; }, 1);
    co_await wait;
    if (call)
        call();
}

engine::Task<> ExtTask::WaitInstant() {
    co_return;
}

void ExtTask::ResetGlobalToken() {
    if (!engine::Application::isBatchMode() && !globalToken.IsCancellationRequested())
        globalToken.Cancel();
    globalToken = engine::CancellationTokenSource();
}

} // namespace Corvel
