#pragma once
// The handlers of one pipeline order: a set of distinct handlers enumerated in the order of their storage slots.
// That is registration order, except that a handler added after a removal takes the slot freed last, as a hash
// set with a free list does.
#include "Corvel/Core/TaskDelegate.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Corvel::Core {

template <class V> class TaskSet {
public:
    // False, with nothing added, when an equal handler is already present.
    bool Add(const TaskDelegate<V>& call) {
        if (Contains(call))
            return false;
        if (!m_FreeSlots.empty()) {
            m_Slots[m_FreeSlots.back()] = call;
            m_FreeSlots.pop_back();
        } else {
            m_Slots.emplace_back(call);
        }
        ++m_Count;
        return true;
    }

    bool Remove(const TaskDelegate<V>& call) {
        for (std::size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i] && *m_Slots[i] == call) {
                m_Slots[i].reset();
                m_FreeSlots.push_back(i);
                --m_Count;
                return true;
            }
        }
        return false;
    }

    bool Contains(const TaskDelegate<V>& call) const {
        for (const auto& slot : m_Slots)
            if (slot && *slot == call)
                return true;
        return false;
    }

    void Clear() {
        m_Slots.clear();
        m_FreeSlots.clear();
        m_Count = 0;
    }

    std::size_t Count() const noexcept { return m_Count; }
    bool empty() const noexcept { return m_Count == 0; }

    // The handlers in enumeration order.
    std::vector<TaskDelegate<V>> ToList() const {
        std::vector<TaskDelegate<V>> list;
        list.reserve(m_Count);
        for (const auto& slot : m_Slots)
            if (slot)
                list.push_back(*slot);
        return list;
    }

private:
    std::vector<std::optional<TaskDelegate<V>>> m_Slots;
    std::vector<std::size_t> m_FreeSlots; // the slot freed last on top
    std::size_t m_Count = 0;
};

} // namespace Corvel::Core
