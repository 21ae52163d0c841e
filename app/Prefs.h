#pragma once
// The executable's view of the preference store: commit at exit, dump for --dump-prefs, close.
#include <string>

namespace quarrix_app {
void CommitPrefs();
bool DumpPrefs(const std::string& path);
void ClosePrefs();
} // namespace quarrix_app
