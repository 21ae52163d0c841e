/*
 * Routes each pipeline operation to the pipeline of one view id, which the derived class supplies
 * through GetActionSorted. Callers that name no view share ViewCore::ConstClient. No handler or
 * buffer is held here, so whether two view ids share state depends on the derived class alone.
 */
#pragma once
// The front of ordered pipelines: every operation picks the pipeline of a view id and forwards to it.
#include "Corvel/Core/ActionSorted.h"
#include "Corvel/ViewCore.h"

#include <string_view>
#include <utility>

namespace Corvel::Core {

template <class V> class ActionSortedBase {
public:
    ActionSortedBase() = default;
    virtual ~ActionSortedBase() = default;
    ActionSortedBase(const ActionSortedBase&) = delete;
    ActionSortedBase& operator=(const ActionSortedBase&) = delete;

    // Reads and clears go through this lookup too, so an implementation that creates on demand
    // adds a pipeline even when asked to clear an unseen id.
    virtual ActionSorted<V>& GetActionSorted(std::string_view viewId) = 0;
    virtual void ClearAll() = 0;

    void Register(bool doRegister, const TaskDelegate<V>& call, std::string_view viewId = ViewCore::ConstClient,
                  int order = 0, bool canBuffer = false) {
        GetActionSorted(viewId).Register(doRegister, call, order, canBuffer);
    }
    // Ends as the view pipeline's fire ends.
    engine::Task<> Invoke(V value, std::string_view viewId = ViewCore::ConstClient, bool canBuffer = false) {
        return GetActionSorted(viewId).Invoke(std::move(value), canBuffer);
    }
    engine::Task<> InvokeFirst(V value, std::string_view viewId = ViewCore::ConstClient) {
        return GetActionSorted(viewId).InvokeFirst(std::move(value));
    }
    engine::Task<> InvokeLast(V value, std::string_view viewId = ViewCore::ConstClient) {
        return GetActionSorted(viewId).InvokeLast(std::move(value));
    }
    void SetBuffer(V value, std::string_view viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).SetBuffer(std::move(value));
    }
    // Not const, because the lookup may create the pipeline. The reference points into that
    // pipeline, so it must not be kept across a ClearAll that drops pipelines.
    const V& GetBuffer(std::string_view viewId = ViewCore::ConstClient) { return GetActionSorted(viewId).GetBuffer(); }
    void ClearBuffer(std::string_view viewId = ViewCore::ConstClient) { GetActionSorted(viewId).ClearBuffer(); }
    void ClearOrder(int order, std::string_view viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).ClearOrder(order);
    }
    // Removes the handlers but keeps a held buffer, so a later Register with canBuffer still calls
    // its handler with the old value.
    void ClearView(std::string_view viewId = ViewCore::ConstClient) { GetActionSorted(viewId).Clear(); }
};

} // namespace Corvel::Core
