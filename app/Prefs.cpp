#include "Prefs.h"

#include "engine/prefs/PlayerPrefs.h"

#include <fstream>

namespace quarrix_app {
void CommitPrefs() { engine::PlayerPrefs::Commit(); }
bool DumpPrefs(const std::string& path) {
    std::ofstream out(path);
    out << engine::PlayerPrefs::DumpJson() << "\n";
    return static_cast<bool>(out);
}
void ClosePrefs() { engine::PlayerPrefs::Close(); }
} // namespace quarrix_app
