#pragma once
// Erasing everything the app saved: every preference, and every file and folder under the persistent data folder
// together with that folder. Symbolic links are removed as links, never followed.
#include <string>
#include <vector>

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
    // each; the folders stay. Throws std::invalid_argument, before deleting anything, for an empty path, the root,
    // or a folder that is or holds a home folder (links resolved); std::filesystem::filesystem_error when listing
    // or deleting fails.
    static void DeleteFiles(const std::string& sourceDir);
    // The home folders a wipe never reaches: $HOME when it is set, and the user database's home of this user.
    static std::vector<std::string> ProtectedHomes();
};

} // namespace Corvel
