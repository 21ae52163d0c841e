/*
 * Wraps std::filesystem so that an entry is judged by its own status, not by that of a link's
 * target. Failures in listing and deleting reach the caller as filesystem_error, thrown by the
 * library or by Throw, while Exists answers with a plain bool.
 */
#include "engine/platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

FileEntryKind KindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::regular:
        return FileEntryKind::File;
    case fs::file_type::directory:
        return FileEntryKind::Directory;
    case fs::file_type::symlink:
        return FileEntryKind::Symlink;
    default:
        return FileEntryKind::Other;
    }
}

[[noreturn]] void Throw(const char* what, const std::string& path, std::errc code) {
    throw fs::filesystem_error(what, path, std::make_error_code(code));
}

} // namespace

std::vector<FileEntry> FileSystem::ListEntries(const std::string& folder) {
    std::vector<FileEntry> entries;
    // directory_iterator does not descend, and symlink_status reports a link as a link.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        entries.push_back({entry.path().string(), entry.path().filename().string(), KindOf(status.type())});
    }
    // The iterator's order is unspecified, so sorting makes the result repeatable. Names compare
    // by character value: "B" comes before "a".
    std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return entries;
}

std::uintmax_t FileSystem::DeleteTree(const std::string& path) {
    // remove_all returns 0 for a missing path instead of failing, so absence is turned into an
    // error here.
    if (!Exists(path))
        Throw("Cannot delete", path, std::errc::no_such_file_or_directory);
    // remove_all looks at each entry with symlink_status: links are unlinked, never descended into.
    return fs::remove_all(path);
}

void FileSystem::DeleteFile(const std::string& path) {
    // A missing path gives a not-found status without throwing, which the next test reports.
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status))
        Throw("Cannot delete the file", path, std::errc::no_such_file_or_directory);
    // fs::remove would delete an empty folder, so folders are refused first.
    if (fs::is_directory(status))
        Throw("Cannot delete the file", path, std::errc::is_a_directory);
    fs::remove(path);
}

bool FileSystem::Exists(const std::string& path) {
    // Passing an error code keeps a failed lookup from throwing.
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace engine
