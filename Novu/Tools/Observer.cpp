/*
 * Empty bodies let callers keep their panel calls without any test around them. Arguments are
 * still evaluated and converted at each call.
 */
#include "Novu/Tools/Observer.h"

namespace Novu::Tools {

// Keys compare by pointer, not by category name, so two separate objects both named "A" would be
// two keys.
std::map<std::shared_ptr<Types::ObserverCategory>, std::vector<Types::ObserverEntry>> Observer::Entries;

void Observer::Seperator(const std::string&) {}
void Observer::Header(const std::string&, const std::string&) {}
void Observer::Log(const std::string&, const std::string&, const std::any&) {}
void Observer::Value(const std::string&, const std::string&, const std::any&,
                     const std::function<void(const std::any&)>&) {}
void Observer::Button(const std::string&, const std::string&, const std::function<void()>&) {}
void Observer::ClearCategory(const Types::ObserverCategory&) {}
void Observer::ClearAll() {}
void Observer::ToggleCategories(bool) {}
void Observer::AddEntry(const std::string&, const Types::ObserverEntry&) {}

} // namespace Novu::Tools
