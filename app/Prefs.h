#pragma once
// The executable's view of the preference store: commit at exit, dump for --dump-prefs, close.
#include <string>

namespace quarrix_app {
void CommitPrefs();
// Writes every preference as one JSON object to `path`; false with `error` set when the file cannot be written.
bool DumpPrefs(const std::string& path, std::string& error);
void ClosePrefs();
} // namespace quarrix_app
