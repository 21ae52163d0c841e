#pragma once
// The front of request handlers: every operation picks the handler slot of a view id and forwards to it.
#include "Corvel/Core/ActionResult.h"
#include "Corvel/ViewCore.h"

#include <string_view>
#include <utility>

namespace Corvel::Core {

template <class R, class V> class ActionResultBase {
public:
    ActionResultBase() = default;
    virtual ~ActionResultBase() = default;
    ActionResultBase(const ActionResultBase&) = delete;
    ActionResultBase& operator=(const ActionResultBase&) = delete;

    virtual ActionResult<R, V>& GetActionResult(std::string_view viewId) = 0;
    virtual void ClearAll() = 0;

    void Set(TaskResultDelegate<R, V> call, std::string_view viewId = ViewCore::ConstClient) {
        GetActionResult(viewId).Set(std::move(call));
    }
    engine::Task<R> Invoke(V value, std::string_view viewId = ViewCore::ConstClient) {
        return GetActionResult(viewId).Invoke(std::move(value));
    }
    void ClearView(std::string_view viewId = ViewCore::ConstClient) { GetActionResult(viewId).Clear(); }
};

} // namespace Corvel::Core
