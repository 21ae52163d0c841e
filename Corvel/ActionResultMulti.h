#pragma once
// A request front with one handler slot per view id, created on first use.
#include "Corvel/Core/ActionResultBase.h"

#include <functional>
#include <map>
#include <string>

namespace Corvel {

template <class R, class V> class ActionResultMulti final : public Core::ActionResultBase<R, V> {
public:
    Core::ActionResult<R, V>& GetActionResult(std::string_view viewId) override { return CreateId(viewId); }
    void ClearAll() override { actionResultMulti.clear(); }

private:
    Core::ActionResult<R, V>& CreateId(std::string_view viewId = ViewCore::ConstClient) {
        if (const auto it = actionResultMulti.find(viewId); it != actionResultMulti.end())
            return it->second;
        return actionResultMulti.try_emplace(std::string(viewId)).first->second;
    }

    std::map<std::string, Core::ActionResult<R, V>, std::less<>> actionResultMulti;
};

} // namespace Corvel
