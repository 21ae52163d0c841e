#pragma once
// The asset registry: loads content files on first use by id and keeps them. Templates load into the template
// store as inactive-never-waking game objects; Load<GameObject>("templates/Drill") returns the template's root.
#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

namespace content {
class ContentLoader;
}

// A content problem: the file, the JSON pointer inside it and what is wrong. what() is one line,
// "<file>: <pointer>: <problem>" ("<file>: <problem>" when the problem is the whole file).
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string problem);
    const std::string& file() const noexcept { return m_File; }
    const std::string& pointer() const noexcept { return m_Pointer; }
    const std::string& problem() const noexcept { return m_Problem; }

private:
    std::string m_File, m_Pointer, m_Problem;
};

class AssetDatabase {
public:
    // The content root folder (content/ of the repository unless --content says otherwise).
    static void SetRoot(std::string root);
    static const std::string& root();

    // Loads (once) and returns the asset or template root with this id; throws ContentError when it is missing
    // or broken.
    static std::shared_ptr<Object> LoadObject(std::string_view id);
    template <class T> static T* Load(std::string_view id) {
        auto object = LoadObject(id);
        if (auto* t = dynamic_cast<T*>(object.get()))
            return t;
        if (auto* go = dynamic_cast<GameObject*>(object.get()))
            if (auto* c = go->GetComponent<T>())
                return c;
        return nullptr;
    }
    // Like Load, but returns nullptr instead of throwing when the file does not exist (broken files still throw).
    static std::shared_ptr<Object> TryLoadObject(std::string_view id);
    // Whether content has a file for this id (JSON or a kind an importer reads).
    static bool Exists(std::string_view id);

    // Importers for file kinds other than JSON (".png" -> textures and sprites), registered by their modules.
    using Importer = std::function<std::shared_ptr<Asset>(const std::string& path, const std::string& id)>;
    static void RegisterImporter(std::string extension, Importer importer);

    // Loads a scene file into the active scene (which is reset first) and wakes it. The scene-built hooks run
    // after every object exists and before anything wakes (the DI scene context injects the scene there).
    static void LoadScene(std::string_view id);
    static int AddSceneBuiltHook(std::function<void(Scene&)> hook);
    static void RemoveSceneBuiltHook(int id);

    // Drops every loaded asset and destroys the loaded templates (tests; the world's shutdown).
    static void Clear();

private:
    friend class content::ContentLoader;
    // The loaders keep an object known while its fields are read, so references back to it resolve.
    static void Remember(const std::string& id, std::shared_ptr<Object> object);
    static void Forget(const std::string& id);
};

// Lookup by resource path: Resources::Load<T>("Corvel/CorvelSettings"); nullptr when missing.
class Resources {
public:
    template <class T> static T* Load(std::string_view path) {
        auto object = AssetDatabase::TryLoadObject(path);
        if (auto* t = dynamic_cast<T*>(object.get()))
            return t;
        return nullptr;
    }
};

} // namespace engine
