#include "Corvel/Common.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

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

// A wrong persistent data path must never turn the wipe into the deletion of a whole disk or home folder.
void RefuseDangerousTarget(const std::string& folder, const char* parameter) {
    if (folder.empty())
        throw std::invalid_argument(std::string(parameter) + ": refusing to wipe an empty path");
    const fs::path resolved = Resolved(folder);
    if (resolved == resolved.root_path())
        throw std::invalid_argument(std::string(parameter) + ": refusing to wipe the root folder (" + folder + ")");
    if (const char* home = std::getenv("HOME"); home && *home && resolved == Resolved(home))
        throw std::invalid_argument(std::string(parameter) + ": refusing to wipe the home folder (" + folder + ")");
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
    const auto entries = engine::FileSystem::ListEntries(sourceDir);
    for (const auto& entry : entries) {
        if (entry.kind == engine::FileEntryKind::Directory)
            continue;
        engine::Log::Info("delete:" + entry.path);
        engine::FileSystem::DeleteFile(entry.path);
    }
    for (const auto& entry : entries)
        if (entry.kind == engine::FileEntryKind::Directory)
            DeleteFiles(entry.path);
}

} // namespace Corvel
