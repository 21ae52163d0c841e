#pragma once
// A named group of watch-panel entries.
#include <string>
#include <utility>

namespace Novu::Tools::Types {

class ObserverCategory {
public:
    std::string CategoryName;
    bool IsHidden = false;

    explicit ObserverCategory(std::string _categoryName) : CategoryName(std::move(_categoryName)) {}
};

} // namespace Novu::Tools::Types
