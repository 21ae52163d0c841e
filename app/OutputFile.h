#pragma once
// Output files the executable is asked for (--dump-prefs, --screenshot): written in full or reported as failed.
#include <string>
#include <string_view>

namespace quarrix_app {

// Writes `data` to `path`, replacing the file. False, with `error` naming the file and the reason, when it cannot
// be opened, written or closed: a full disk (or /dev/full) only shows when the buffered bytes reach it.
bool WriteOutputFile(const std::string& path, std::string_view data, std::string& error);

} // namespace quarrix_app
