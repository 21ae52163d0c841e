#pragma once
// View ids of the pipeline fronts: "Client" is the default of every operation.
namespace Corvel {

class ViewCore {
public:
    ViewCore() = delete;
    static constexpr const char* ConstClient = "Client";
    static constexpr const char* ConstNotSet = "NotSet";
};

} // namespace Corvel
