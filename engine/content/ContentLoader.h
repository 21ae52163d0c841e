#pragma once
// Builds what one content file describes: settings assets, templates and scenes. Objects are made first, then
// every component reads its fields, so references may point at any object of the file. A failure destroys what
// the file had built and passes the ContentError on. Internal to engine/content (AssetDatabase drives it).
#include "engine/content/JsonChecker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Asset;
}

namespace engine::content {

class ContentLoader : public JsonChecker {
public:
    // How deep objects may nest in one file, a root being level 1. A deeper child is a content error: building,
    // waking and destroying walk a hierarchy level by level.
    static constexpr int kMaxObjectDepth = 64;

    // `file` is the path below the content root ("templates/Drill.json"); `scene` is where objects go (none for a
    // settings asset file).
    ContentLoader(std::string file, Scene* scene);

    static std::shared_ptr<Asset> LoadAsset(const std::string& file, const std::string& id, const nlohmann::json& doc);
    static GameObject* LoadTemplate(const std::string& file, const std::string& id, const nlohmann::json& doc);
    // Resets the active scene to `name`, builds the file's objects, runs `built` and wakes the scene.
    static void LoadScene(const std::string& file, const std::string& name, const nlohmann::json& doc,
                          const std::function<void(Scene&)>& built);

    // "Root/Child/Grandchild" from the names of the file's root objects; nullptr when there is none.
    GameObject* FindPath(std::string_view path) const;
    bool hasObjects() const noexcept { return m_Scene != nullptr; }

private:
    GameObject* Build(const nlohmann::json& node, const std::string& pointer, Transform* parent,
                      const std::string& defaultName);
    GameObject* BuildInstance(const nlohmann::json& node, const std::string& pointer, Transform* parent);
    void ApplyObjectKeys(GameObject& go, const nlohmann::json& node, const std::string& pointer);
    void ApplyTransform(Transform& transform, const nlohmann::json& node, const std::string& pointer);
    void BuildComponents(GameObject& go, const nlohmann::json& node, const std::string& pointer, bool merge);
    void BuildChildren(GameObject& go, const nlohmann::json& node, const std::string& pointer);
    void AddRoot(GameObject* go, Transform* parent);
    void ReadFields();
    void DestroyBuilt();

    struct PendingFields {
        Ref<Component> component;
        const nlohmann::json* fields;
        std::string pointer;
    };

    Scene* m_Scene;
    int m_Depth = 0; // levels of `children` being built
    std::vector<Ref<GameObject>> m_Roots;
    std::vector<PendingFields> m_Pending;
};

} // namespace engine::content
