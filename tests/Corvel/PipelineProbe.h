#pragma once
// Records the fires of the host's static pipelines while alive, and takes its handlers out again afterwards so
// other tests in the same process see the pipelines as they were.
#include "Corvel/ActionSortedSingle.h"
#include "Corvel/ExtTask.h"
#include "Corvel/ViewCore.h"

#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvel_test {

class PipelineProbe {
public:
    PipelineProbe() = default;
    PipelineProbe(const PipelineProbe&) = delete;
    PipelineProbe& operator=(const PipelineProbe&) = delete;
    ~PipelineProbe() {
        for (auto& remove : m_Removals)
            remove();
    }

    // Records `label` (with ":true"/":false" for bool pipelines) and runs `also` on every fire.
    template <class V>
    void Watch(Corvel::ActionSortedSingle<V>& pipeline, std::string label, int order = 0,
               std::function<void()> also = {}) {
        const auto call = Corvel::Core::TaskDelegate<V>::Keyed(
            this,
            [this, label, also](V value) {
                if constexpr (std::is_same_v<V, bool>)
                    fires.push_back(label + (value ? ":true" : ":false"));
                else
                    fires.push_back(label);
                if (also)
                    also();
                return Corvel::ExtTask::WaitInstant();
            },
            m_Removals.size() + 1);
        pipeline.Register(true, call, Corvel::ViewCore::ConstClient, order);
        m_Removals.push_back([&pipeline, call, order] { pipeline.Register(false, call, "Client", order); });
    }

    std::vector<std::string> fires;

private:
    std::vector<std::function<void()>> m_Removals;
};

} // namespace corvel_test
