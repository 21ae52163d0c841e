#pragma once
// Listing and deleting what is inside a folder without ever following a symbolic link: a link is reported and
// removed as a link, so a wipe of one folder cannot reach files outside it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class FileEntryKind { File, Directory, Symlink, Other };

struct FileEntry {
    std::string path; // the folder's path joined with `name`
    std::string name;
    FileEntryKind kind;
};

class FileSystem {
public:
    // The files, folders and links directly in `folder`, sorted by name. Throws std::filesystem::filesystem_error
    // when the folder cannot be listed (missing, not a folder, no permission).
    static std::vector<FileEntry> ListEntries(const std::string& folder);

    // Removes `path` and, when it is a folder, everything beneath it; a link anywhere in the tree (`path` itself
    // included) is removed as a link. Returns how many entries were removed. Throws
    // std::filesystem::filesystem_error when `path` does not exist or something cannot be removed.
    static std::uintmax_t DeleteTree(const std::string& path);

    // Removes a file or a link (never its target). Throws std::filesystem::filesystem_error when `path` is
    // missing, is a folder, or cannot be removed.
    static void DeleteFile(const std::string& path);

    // True for anything at `path`, a dangling link included.
    static bool Exists(const std::string& path);
};

} // namespace engine
