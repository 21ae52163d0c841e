#pragma once
// How a watch-panel entry is drawn.
namespace Novu::Tools::Types {

enum class ObserverEntryMode { Seperator = 0, Log = 1, Button = 2, Value = 3 };

} // namespace Novu::Tools::Types
