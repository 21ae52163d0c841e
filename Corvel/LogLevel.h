#pragma once
// The runtime's log level setting (content writes the names).
#include "engine/content/Fields.h"

#include <array>

namespace Corvel {

enum class LogLevel { DEBUG = 0, WARNING = 1, ERROR = 2, FATAL = 3 };

} // namespace Corvel

template <> struct engine::EnumNames<Corvel::LogLevel> {
    static constexpr std::array<engine::EnumEntry, 4> entries{
        {{0, "DEBUG"}, {1, "WARNING"}, {2, "ERROR"}, {3, "FATAL"}}};
};
