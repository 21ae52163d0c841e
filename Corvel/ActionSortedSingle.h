#pragma once
// A pipeline front with one pipeline for every view id.
#include "Corvel/Core/ActionSortedBase.h"

#include <utility>

namespace Corvel {

template <class V> class ActionSortedSingle final : public Core::ActionSortedBase<V> {
public:
    ActionSortedSingle() = default;
    // The pipeline starts with `defaultValue` as its buffer.
    explicit ActionSortedSingle(V defaultValue) : actionSortedSingle(std::move(defaultValue)) {}

    Core::ActionSorted<V>& GetActionSorted(std::string_view) override { return actionSortedSingle; }
    void ClearAll() override { actionSortedSingle.Clear(); }

private:
    Core::ActionSorted<V> actionSortedSingle;
};

} // namespace Corvel
