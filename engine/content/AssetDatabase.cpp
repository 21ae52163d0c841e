/*
 * Maps content ids to files under one root folder and keeps each loaded object in a shared
 * registry until it is forgotten or cleared. A load looks in the registry first, then for the id's
 * JSON file, then for a file one of the registered importers reads. JSON documents go to the
 * content loader as template or settings asset, depending on their top-level key, and scenes have
 * an entry of their own. Problems with a file's content are reported as ContentError.
 */
#include "engine/content/AssetDatabase.h"

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonChecker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::string FormatError(const std::string& file, const std::string& pointer, const std::string& problem) {
    return pointer.empty() ? file + ": " + problem : file + ": " + pointer + ": " + problem;
}

// The state behind the static functions. It is created on first use, so importers and hooks can
// register during static initialization.
struct State {
    std::string root;
    bool rootSet = false;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> loaded;
    std::vector<std::pair<std::string, AssetDatabase::Importer>> importers;
    std::vector<std::pair<int, std::function<void(Scene&)>>> sceneBuiltHooks;
    int nextHook = 1;
};

State& GetState() {
    static State state;
    return state;
}

fs::path PathOf(std::string_view relative) {
    return fs::path(AssetDatabase::root()) / fs::path(relative);
}

bool IsFile(const fs::path& path) {
    // With an error code the check answers false on a file system error instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string LastSegment(std::string_view id) {
    const auto slash = id.rfind('/');
    return std::string(slash == std::string_view::npos ? id : id.substr(slash + 1));
}

// The parse error without the library's prefix, with the line and column of the byte it stopped at.
std::string DescribeParseError(const json::parse_error& error, const std::string& text) {
    std::string message = error.what();
    if (auto at = message.find("parse error"); at != std::string::npos)
        if (auto colon = message.find(": ", at); colon != std::string::npos)
            message = message.substr(colon + 2);
    const std::size_t byte = std::min(error.byte, text.size() + 1);
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "invalid JSON at byte " + std::to_string(error.byte) + " (line " + std::to_string(line) + ", column " +
           std::to_string(column) + "): " + message;
}

json ReadJson(const std::string& file) {
    std::ifstream in(PathOf(file), std::ios::binary);
    if (!in)
        throw ContentError(file, "", "cannot be read");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        // parse_error derives from json::exception, so its handler has to come first; the other
        // would catch it too.
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw ContentError(file, "", DescribeParseError(e, text));
    } catch (const json::exception&) {
        // A number beyond a double (1e400): the parser gives no place, so the text is followed once more.
        const content::JsonErrorPlace place = content::LocateJsonError(text);
        throw ContentError(file, place.pointer, place.problem);
    }
}

// The first registered importer that has a file for `id`.
const std::pair<std::string, AssetDatabase::Importer>* FindImporter(std::string_view id) {
    // Registration order decides when several importers have a file for the same id.
    for (const auto& entry : GetState().importers)
        if (IsFile(PathOf(std::string(id) + entry.first)))
            return &entry;
    return nullptr;
}

std::shared_ptr<Object> LoadFile(const std::string& id) {
    const std::string file = id + ".json";
    // A JSON file wins over an importer's file with the same id.
    if (!IsFile(PathOf(file))) {
        const auto* importer = FindImporter(id);
        if (!importer)
            throw ContentError(file, "", "not found");
        const std::string importedFile = id + importer->first;
        std::shared_ptr<Asset> asset;
        try {
            // An importer's ContentError passes unchanged, while other standard exceptions are
            // wrapped so that the message names the imported file.
            asset = importer->second(PathOf(importedFile).string(), id);
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentError(importedFile, "", e.what());
        }
        if (!asset)
            throw ContentError(importedFile, "", "could not be imported");
        // A name the importer gave is kept; otherwise textures/Rock, for example, is named Rock.
        if (asset->name().empty())
            asset->SetName(LastSegment(id));
        return asset;
    }
    const json doc = ReadJson(file);
    if (!doc.is_object())
        throw ContentError(file, "", "expected an object at the top level, found " + content::DescribeJson(doc));
    // The order matters only for a document with several of these keys: the first match picks the
    // loader, which then rejects the keys it does not know.
    if (doc.contains("template"))
        return content::ContentLoader::LoadTemplate(file, id, doc)->shared_from_this();
    if (doc.contains("scene"))
        throw ContentError(file, "", "is a scene; scenes load through LoadScene");
    if (doc.contains("type"))
        return content::ContentLoader::LoadAsset(file, id, doc);
    throw ContentError(file, "", "expected \"type\" (a settings asset), \"template\" or \"scene\" at the top level");
}

[[maybe_unused]] const int kClearOnShutdown = World::Get().AddShutdownListener([] { AssetDatabase::Clear(); });

} // namespace

ContentError::ContentError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(FormatError(file, pointer, problem)), m_File(std::move(file)), m_Pointer(std::move(pointer)),
      m_Problem(std::move(problem)) {}

void AssetDatabase::SetRoot(std::string root) {
    auto& state = GetState();
    state.root = std::move(root);
    state.rootSet = true;
}

const std::string& AssetDatabase::root() {
    auto& state = GetState();
    if (!state.rootSet) {
        // The environment is read once, and only if no root was set before. An unset or empty
        // variable gives the folder "content", relative to the working directory.
        const char* env = std::getenv("QUARRIX_CONTENT");
        state.root = env && *env ? env : "content";
        state.rootSet = true;
    }
    return state.root;
}

void AssetDatabase::Remember(const std::string& id, std::shared_ptr<Object> object) {
    // Only assets carry their id; a template's root is a game object and is known by its map key
    // alone.
    if (auto* asset = dynamic_cast<Asset*>(object.get()))
        asset->m_Id = id;
    GetState().loaded[id] = std::move(object);
}

void AssetDatabase::Forget(const std::string& id) {
    GetState().loaded.erase(id);
}

std::shared_ptr<Object> AssetDatabase::LoadObject(std::string_view id) {
    auto& loaded = GetState().loaded;
    if (auto it = loaded.find(id); it != loaded.end()) {
        if (!it->second->IsDestroyed())
            return it->second;
        // A destroyed object is still held by the map, so the entry is dropped and the file is
        // loaded afresh.
        loaded.erase(it);
    }
    const std::string key(id);
    auto object = LoadFile(key);
    // For templates and settings assets this repeats what their loader did, with the same object;
    // for imported assets it is the first entry. If loading throws, nothing is stored here and the
    // next call tries again.
    Remember(key, object);
    return object;
}

std::shared_ptr<Object> AssetDatabase::TryLoadObject(std::string_view id) {
    // An object already in the registry is returned without looking at the disk.
    if (auto it = GetState().loaded.find(id); it != GetState().loaded.end() && !it->second->IsDestroyed())
        return it->second;
    if (!Exists(id))
        return nullptr;
    return LoadObject(id);
}

bool AssetDatabase::Exists(std::string_view id) {
    if (id.empty())
        return false;
    return IsFile(PathOf(std::string(id) + ".json")) || FindImporter(id) != nullptr;
}

void AssetDatabase::RegisterImporter(std::string extension, Importer importer) {
    auto& importers = GetState().importers;
    for (auto& entry : importers)
        if (entry.first == extension) {
            // Registering an extension again replaces its importer but keeps its place in the
            // search order.
            entry.second = std::move(importer);
            return;
        }
    importers.emplace_back(std::move(extension), std::move(importer));
}

void AssetDatabase::LoadScene(std::string_view id) {
    const std::string file = std::string(id) + ".json";
    // Finding and parsing the file happens before the loader is called, so a file that is absent
    // or malformed leaves the current scene as it was.
    if (!IsFile(PathOf(file)))
        throw ContentError(file, "", "not found");
    const json doc = ReadJson(file);
    if (!doc.is_object())
        throw ContentError(file, "", "expected an object at the top level, found " + content::DescribeJson(doc));
    content::ContentLoader::LoadScene(file, LastSegment(id), doc, [](Scene& scene) {
        // The list is copied because a hook may add or remove hooks while it runs; such changes
        // count from the next scene on.
        const auto hooks = GetState().sceneBuiltHooks;
        for (const auto& [hookId, hook] : hooks)
            hook(scene);
    });
}

int AssetDatabase::AddSceneBuiltHook(std::function<void(Scene&)> hook) {
    auto& state = GetState();
    const int id = state.nextHook++;
    state.sceneBuiltHooks.emplace_back(id, std::move(hook));
    return id;
}

void AssetDatabase::RemoveSceneBuiltHook(int id) {
    auto& hooks = GetState().sceneBuiltHooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const auto& entry) { return entry.first == id; }),
                hooks.end());
}

void AssetDatabase::Clear() {
    // The map is emptied before anything is destroyed, so code that runs during destruction cannot
    // change the map being walked. The local copy keeps the objects alive until the loop is done.
    // The clear is there because a moved-from map has no specified content.
    auto loaded = std::move(GetState().loaded);
    GetState().loaded.clear();
    for (auto& [id, object] : loaded)
        if (auto* go = dynamic_cast<GameObject*>(object.get()); go && !go->IsDestroyed())
            Object::DestroyImmediate(go);
}

} // namespace engine
