/*
 * Copies a game object tree in two passes that share a map from originals to their copies. The
 * first walks the tree, creates objects and components, fills the map and queues a job for each
 * component pair. The second writes an original component into memory, then reads that into its
 * copy, looking references up in the map. The passes cannot be merged: a component may refer to
 * one further down the tree, whose copy must exist before the reference is read.
 */
#include "engine/content/HierarchyCopier.h"

#include "engine/content/FieldReader.h"
#include "engine/content/FieldWriter.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::content {
namespace {

using nlohmann::json;
using ObjectMap = std::unordered_map<const Object*, Object*>;

// Applies what a FieldWriter captured, pointing references into the original at their copies.
class CopyReader final : public FieldReader {
public:
    // Holds references to the writer and the map, so both must outlive the reader.
    CopyReader(const FieldWriter& writer, const ObjectMap& map, const std::string& what)
        : FieldReader(what, writer.result(), ""), m_Writer(writer), m_Map(map) {}

protected:
    // Takes four raw components instead of the Euler degrees used in content, so a copied rotation
    // goes through no angle conversion.
    void ReadQuaternion(const json& node, const std::string& pointer, Quaternion& value) override {
        float q[4];
        ReadFloats(node, pointer, q, 4);
        value = Quaternion{q[0], q[1], q[2], q[3]};
    }

    void ReadReference(const json& node, const std::string& pointer, std::shared_ptr<Object>& object,
                       const RefType&) override {
        const auto index = Index(node, "$obj", m_Writer.references().size(), pointer);
        const auto& source = m_Writer.references()[index];
        // Null is never a key of the map, so a null reference takes the else branch and stays
        // null.
        if (auto it = m_Map.find(source.get()); it != m_Map.end())
            object = it->second->shared_from_this();
        else
            object = source;
    }

    void ReadEvent(const json& node, const std::string& pointer, SceneEvent& event) override {
        const auto index = Index(node, "$event", m_Writer.events().size(), pointer);
        std::vector<PersistentCall> calls;
        for (const auto& call : m_Writer.events()[index]->persistentCalls()) {
            Object* target = call.target.get();
            auto it = target ? m_Map.find(target) : m_Map.end();
            if (it != m_Map.end() && call.invoker)
                calls.push_back(PersistentCall::Make(*it->second, call.method, call.invoker, call.argument));
            else
                calls.push_back(call);
        }
        // Replaces the whole list, so calls the copy's constructor may have added do not pile up
        // with the copied ones.
        event.persistentCalls() = std::move(calls);
    }

private:
    std::size_t Index(const json& node, const char* key, std::size_t count, const std::string& pointer) const {
        auto it = node.is_object() ? node.find(key) : node.end();
        // The tests run left to right, so the number is read only once its type is known. With two
        // captured entries, 0 and 1 pass and 2 fails.
        if (it == node.end() || !it->is_number_unsigned() || it->get<std::size_t>() >= count)
            Fail(pointer, "the copy does not read the values its Serialize wrote");
        return it->get<std::size_t>();
    }

    const FieldWriter& m_Writer;
    const ObjectMap& m_Map;
};

struct CopyJob {
    Component* original;
    Component* copy;
};

GameObject* CopyObjects(const GameObject& original, Transform* parent, Scene& scene, ObjectMap& map,
                        std::vector<CopyJob>& jobs) {
    GameObject* copy = GameObject::Create(original.name(), &scene);
    map[&original] = copy;
    map[&original.transform()] = &copy->transform();
    // Attached without keeping the world pose; the local pose is assigned below.
    if (parent)
        copy->transform().SetParent(parent, false);
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    const Transform& from = original.transform();
    Transform& to = copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());

    for (const auto& component : original.components()) {
        // The new object already has its own transform, whose pose is copied above, so only the
        // other components are created here.
        if (component.get() == &original.transform() || component->IsDestroyed())
            continue;
        const std::string type = component->TypeName();
        auto fresh = Registry::CreateComponent(type);
        if (!fresh) {
            Log::Error("Instantiate: component type '" + type + "' on '" + original.name() +
                           "' is not registered; the copy goes without it",
                       &original);
            continue;
        }
        Component* added = copy->AddComponent(std::move(fresh));
        added->SetEnabled(component->enabled());
        map[component.get()] = added;
        // Values wait for the second pass; a component skipped above gets neither a map entry nor
        // a job.
        jobs.push_back({component.get(), added});
    }
    for (int i = 0; i < from.childCount(); ++i)
        CopyObjects(from.GetChild(i)->gameObject(), &to, scene, map, jobs);
    return copy;
}

} // namespace

GameObject* HierarchyCopier::Copy(const GameObject& original, Transform* parent, Scene& scene) {
    ObjectMap map;
    std::vector<CopyJob> jobs;
    GameObject* copy = CopyObjects(original, parent, scene, map, jobs);
    try {
        for (const auto& job : jobs) {
            // One writer per job, because the indices in its result only fit its own reference and
            // event lists.
            FieldWriter writer;
            job.original->Serialize(writer);
            CopyReader reader(writer, map, "copy of " + job.original->TypeName() + " on '" + original.name() + "'");
            job.copy->Serialize(reader);
            reader.Finish();
        }
    } catch (...) {
        Object::DestroyImmediate(copy);
        throw;
    }
    return copy;
}

} // namespace engine::content
