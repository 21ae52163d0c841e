#pragma once
// A request front with one handler slot for every view id.
#include "Corvel/Core/ActionResultBase.h"

namespace Corvel {

template <class R, class V> class ActionResultSingle final : public Core::ActionResultBase<R, V> {
public:
    Core::ActionResult<R, V>& GetActionResult(std::string_view) override { return actionResultSingle; }
    void ClearAll() override { actionResultSingle.Clear(); }

private:
    Core::ActionResult<R, V> actionResultSingle;
};

} // namespace Corvel
