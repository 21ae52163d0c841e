#include "Prefs.h"

#include <fstream>

namespace quarrix_app {
// The preference store is not in this build yet: there is nothing to commit and the dump is an empty object.
void CommitPrefs() {}
bool DumpPrefs(const std::string& path) {
    std::ofstream out(path);
    out << "{}\n";
    return static_cast<bool>(out);
}
void ClosePrefs() {}
} // namespace quarrix_app
