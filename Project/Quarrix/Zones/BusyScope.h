#pragma once
// Holds a zone's busy flag for the length of one asynchronous action: set on entry, cleared however the action
// ends (normally, by an error, or when the coroutine frame is torn down), so a failed sale or payment never leaves
// the zone refusing the player for good.
namespace Project::Quarrix {

class BusyScope {
public:
    explicit BusyScope(bool& flag) noexcept : m_Flag(&flag) { *m_Flag = true; }
    ~BusyScope() { *m_Flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool* m_Flag;
};

} // namespace Project::Quarrix
