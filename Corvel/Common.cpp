#include "Corvel/Common.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace Corvel {
namespace {

namespace fs = std::filesystem;

// Links resolved, "." and ".." folded, no trailing separator: "/home/me/" and "/home/me/x/.." are "/home/me".
fs::path Resolved(const fs::path& path) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec)
        resolved = path;
    resolved = resolved.lexically_normal();
    if (!resolved.has_filename() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}

// The home folder from the user database, for a process started without HOME.
std::string UserDatabaseHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd record{};
    passwd* found = nullptr;
    while (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? std::string(found->pw_dir) : std::string();
}

// Whether `outer` is `inner` or one of the folders above it (both resolved).
bool IsOrContains(const fs::path& outer, const fs::path& inner) {
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *o != *i)
            return false;
    return true;
}

// A wrong persistent data path must never turn the wipe into the deletion of a whole disk or home folder: a
// target that is, or holds, the root or a home folder is refused before anything is deleted.
void RefuseDangerousTarget(const std::string& folder, const char* parameter) {
    if (folder.empty())
        throw std::invalid_argument(std::string(parameter) + ": refusing to wipe an empty path");
    const fs::path resolved = Resolved(folder);
    if (resolved == resolved.root_path())
        throw std::invalid_argument(std::string(parameter) + ": refusing to wipe the root folder (" + folder + ")");
    for (const std::string& home : Common::ProtectedHomes()) {
        const fs::path homePath = Resolved(home);
        if (resolved == homePath)
            throw std::invalid_argument(std::string(parameter) + ": refusing to wipe the home folder (" + folder + ")");
        if (IsOrContains(resolved, homePath))
            throw std::invalid_argument(std::string(parameter) + ": refusing to wipe " + folder +
                                        ": it holds the home folder " + home);
    }
}

// Files first, then each subfolder the same way; the target was checked once, before the first deletion.
void DeleteFilesBelow(const std::string& folder) {
    const auto entries = engine::FileSystem::ListEntries(folder);
    for (const auto& entry : entries) {
        if (entry.kind == engine::FileEntryKind::Directory)
            continue;
        engine::Log::Info("delete:" + entry.path);
        engine::FileSystem::DeleteFile(entry.path);
    }
    for (const auto& entry : entries)
        if (entry.kind == engine::FileEntryKind::Directory)
            DeleteFilesBelow(entry.path);
}

} // namespace

void Common::DeleteAllSave() {
    engine::Log::Warning("DeleteAllSave");
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    const std::string folder = engine::Application::persistentDataPath();
    DeleteFiles(folder);
    try {
        RefuseDangerousTarget(folder, "persistentDataPath");
        engine::FileSystem::DeleteTree(folder);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
    }
}

void Common::DeleteAllSaveAndQuit() {
    DeleteAllSave();
    engine::Application::quitting().Add(&Common::DeleteAllSave);
    engine::Application::Quit();
}

void Common::DeleteFiles(const std::string& sourceDir) {
    RefuseDangerousTarget(sourceDir, "sourceDir");
    DeleteFilesBelow(sourceDir);
}

std::vector<std::string> Common::ProtectedHomes() {
    std::vector<std::string> homes;
    if (const char* home = std::getenv("HOME"); home && *home)
        homes.emplace_back(home);
    if (std::string fromDatabase = UserDatabaseHome(); !fromDatabase.empty())
        homes.push_back(std::move(fromDatabase));
    return homes;
}

} // namespace Corvel
