/*
 * Keeps one process-wide list of option containers and turns a name into a call of the matching
 * action. Invoke searches with Find, which copies the matches out, then either calls Run at once
 * on the main thread or leaves a closure in the queue that RunQueued empties from the frame loop's
 * input stage. One mutex guards the container list and the queue; it is not recursive, so no
 * action runs and no other locking function is called while it is held.
 */
#include "engine/debug/DebugOptions.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// Static initialisation runs on the thread that runs main, which is the frame loop's thread.
const std::thread::id kMainThread = std::this_thread::get_id();

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<OptionContainer>> containers;
    std::vector<std::function<void()>> queued;
};

State& S() {
    // Built on first use, so static initialisers in other source files can register containers
    // whatever order they run in.
    static State state;
    return state;
}

std::string Qualified(const DebugAction& action) {
    return action.category.empty() ? action.name : action.category + "/" + action.name;
}

struct Match {
    std::string qualified;
    std::function<void()> run;
};

// Exact qualified names beat bare ones: with the actions "Reset" (no category) and
// "Economy/Reset", the name "Reset" puts the first in exact and the second in bare, and only exact
// is returned. Two containers can hold the same category and name, which gives two exact matches.
std::vector<Match> Find(std::string_view name) {
    std::vector<Match> exact;
    std::vector<Match> bare;
    std::lock_guard lock(S().mutex);
    for (const auto& container : S().containers) {
        for (const DebugAction& action : container->actions()) {
            std::string qualified = Qualified(action);
            if (qualified == name)
                exact.push_back({qualified, action.run});
            else if (action.name == name)
                bare.push_back({qualified, action.run});
        }
    }
    return exact.empty() ? bare : exact;
}

bool Run(const Match& match) {
    try {
        // An action with no function counts as a success; calling an empty std::function would
        // throw std::bad_function_call.
        if (match.run)
            match.run();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Debug action \"" + match.qualified + "\" failed: " + e.what());
    } catch (...) {
        Log::Error("Debug action \"" + match.qualified + "\" failed with an unknown exception");
    }
    return false;
}

void RunQueued() {
    std::vector<std::function<void()>> queued;
    {
        std::lock_guard lock(S().mutex);
        // Swapped out so the actions run unlocked and may call back into DebugOptions; anything
        // queued meanwhile waits for the next call.
        queued.swap(S().queued);
    }
    for (auto& run : queued)
        run();
}

const int kQueueHook = AddFrameHook(FrameStage::Input, -1000, &RunQueued);

} // namespace

void DebugOptions::AddContainer(std::shared_ptr<OptionContainer> container) {
    if (!container)
        return;
    std::lock_guard lock(S().mutex);
    auto& list = S().containers;
    // Duplicates are judged by pointer, so two containers with equal names both stay.
    if (std::find(list.begin(), list.end(), container) == list.end())
        list.push_back(std::move(container));
}

bool DebugOptions::RemoveContainer(const std::shared_ptr<OptionContainer>& container) {
    std::lock_guard lock(S().mutex);
    auto& list = S().containers;
    auto it = std::find(list.begin(), list.end(), container);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

std::vector<std::shared_ptr<OptionContainer>> DebugOptions::Containers() {
    std::lock_guard lock(S().mutex);
    // A copy that shares ownership: a container removed later stays alive while the caller holds
    // it.
    return S().containers;
}

std::vector<DebugActionInfo> DebugOptions::ActionInfos() {
    std::vector<DebugActionInfo> infos;
    std::lock_guard lock(S().mutex);
    for (const auto& container : S().containers)
        for (const DebugAction& action : container->actions())
            infos.push_back({container->name(), action.category, action.name, Qualified(action)});
    return infos;
}

std::vector<std::string> DebugOptions::Actions() {
    std::vector<std::string> names;
    for (auto& info : ActionInfos())
        names.push_back(std::move(info.qualifiedName));
    return names;
}

bool DebugOptions::Invoke(std::string_view name) {
    const std::vector<Match> matches = Find(name);
    if (matches.empty()) {
        std::string known;
        for (const std::string& action : Actions())
            known += (known.empty() ? "" : ", ") + action;
        Log::Error("No debug action is named \"" + std::string(name) +
                   "\" (known: " + (known.empty() ? std::string("none") : known) + ")");
        return false;
    }
    if (matches.size() > 1) {
        std::string which;
        for (const Match& m : matches)
            which += (which.empty() ? "" : ", ") + m.qualified;
        Log::Error("The debug action name \"" + std::string(name) + "\" is ambiguous: " + which);
        return false;
    }
    if (std::this_thread::get_id() != kMainThread) {
        std::lock_guard lock(S().mutex);
        // The closure owns its copy of the match, so removing the container before the next frame
        // does not cancel the run. Run's result is dropped here, so a failure shows only in the
        // log.
        S().queued.push_back([match = matches.front()] { Run(match); });
        return true;
    }
    return Run(matches.front());
}

} // namespace engine
