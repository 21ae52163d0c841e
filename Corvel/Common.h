#pragma once
// Erasing everything the app saved: every preference, and every file and folder under the persistent data folder
// together with that folder. Symbolic links are removed as links, never followed.
#include <string>

namespace Corvel {

class Common {
public:
    Common() = delete;

    // Logs "DeleteAllSave", deletes every preference and saves the store, deletes the files under the persistent
    // data folder, then the folder itself (a failure of that last step is logged and ends nothing).
    static void DeleteAllSave();
    // DeleteAllSave, the same erasure once more when the app quits, then asks the app to quit.
    static void DeleteAllSaveAndQuit();
    // Deletes every file (and link) in `sourceDir` and its subfolders, depth first, logging "delete:<path>" before
    // each; the folders stay. Throws std::invalid_argument for an empty path, the root or the home folder (or a
    // link to them), std::filesystem::filesystem_error when listing or deleting fails.
    static void DeleteFiles(const std::string& sourceDir);
};

} // namespace Corvel
