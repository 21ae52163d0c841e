/*
 * Forwards to the preference store; the dump gains a final newline and goes through
 * WriteOutputFile(), which fills `error` on failure.
 */
#include "Prefs.h"

#include "OutputFile.h"

#include "engine/prefs/PlayerPrefs.h"

namespace quarrix_app {
void CommitPrefs() {
    engine::PlayerPrefs::Commit();
}
bool DumpPrefs(const std::string& path, std::string& error) {
    return WriteOutputFile(path, engine::PlayerPrefs::DumpJson() + "\n", error);
}
void ClosePrefs() {
    engine::PlayerPrefs::Close();
}
} // namespace quarrix_app
