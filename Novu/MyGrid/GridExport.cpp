/*
 * Loads a grid creator from content, lets it build its board in memory and turns the object tree
 * into JSON. TemplateWriter first records a path for each object, then writes the tree
 * recursively. Component fields pass through a field writer that leaves numbered markers for
 * objects and events, and Resolve swaps these for asset ids, paths and call lists.
 * BuildGridTemplate owns the built board and destroys it whether or not the export succeeds.
 */
#include "Novu/MyGrid/GridExport.h"

#include "Novu/MyGrid/GridCreator.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/FieldWriter.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

namespace MyGrid {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Content reads rotations as Euler degrees, so quaternion fields are written that way.
class TemplateFieldWriter : public engine::content::FieldWriter {
public:
    using FieldWriter::Value;
    // The using declaration above keeps the other Value overloads visible, which this override
    // would otherwise hide.
    void Value(const char* name, engine::Quaternion& value) override {
        engine::Vector3 euler = value.eulerAngles();
        FieldWriter::Value(name, euler);
    }
};

class TemplateWriter {
public:
    // Paths for the whole tree must exist before writing starts, because a tile may refer to a
    // neighbour that is written later.
    explicit TemplateWriter(engine::GameObject& root) { CollectPaths(root, root.name()); }

    // Name and transform are written for each object. Tag, layer, active state, components and
    // children appear only when they differ from the plain case: "Untagged", layer 0, active, or
    // an empty list.
    json Write(engine::GameObject& go) {
        json object = json::object();
        object["name"] = go.name();
        if (go.tag() != "Untagged")
            object["tag"] = go.tag();
        if (go.layer() != 0)
            object["layer"] = go.layer();
        if (!go.activeSelf())
            object["active"] = false;

        const engine::Transform& t = go.transform();
        const engine::Vector3 p = t.localPosition();
        const engine::Vector3 r = t.localEulerAngles();
        const engine::Vector3 s = t.localScale();
        object["transform"] = {
            {"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}, {"scale", {s.x, s.y, s.z}}};

        json components = json::array();
        for (const auto& component : go.components()) {
            // The transform already has its own entry above, so it is left out of the component
            // list.
            if (dynamic_cast<engine::Transform*>(component.get()))
                continue;
            components.push_back(WriteComponent(*component));
        }
        if (!components.empty())
            object["components"] = std::move(components);

        json children = json::array();
        for (int i = 0; i < go.ChildCount(); ++i)
            children.push_back(Write(go.ChildAt(i)));
        if (!children.empty())
            object["children"] = std::move(children);
        return object;
    }

private:
    // Paths start with the root's own name and join names with a slash, as in "Grid/Tile [1,0]".
    void CollectPaths(engine::GameObject& go, const std::string& path) {
        m_Paths[&go] = path;
        for (int i = 0; i < go.ChildCount(); ++i) {
            engine::GameObject& child = go.ChildAt(i);
            CollectPaths(child, path + "/" + child.name());
        }
    }

    json WriteComponent(engine::Component& component) {
        const std::string type = component.TypeName();
        // An unregistered type stops the export here with its name, before any file is opened.
        if (!engine::Registry::HasComponent(type))
            throw std::runtime_error("component type " + type + " on " + component.name() + " is not registered");
        TemplateFieldWriter writer;
        component.Serialize(writer);
        json fields = writer.result();
        Resolve(fields, writer);
        json entry = {{"type", type}};
        if (!component.enabled())
            entry["enabled"] = false;
        if (!fields.empty())
            entry["fields"] = std::move(fields);
        return entry;
    }

    // Replaces the writer's side-table markers by content references and calls.
    void Resolve(json& node, const engine::content::FieldWriter& writer) {
        if (node.is_object() && node.size() == 1 && node.contains("$obj")) {
            node = Reference(*writer.references().at(node["$obj"].get<std::size_t>()));
            return;
        }
        if (node.is_object() && node.size() == 1 && node.contains("$event")) {
            node = Calls(*writer.events().at(node["$event"].get<std::size_t>()));
            return;
        }
        if (node.is_structured())
            for (auto& child : node)
                Resolve(child, writer);
    }

    // Assets are named by content id; anything else has to be an object or component inside the
    // built tree.
    json Reference(const engine::Object& object) {
        if (const auto* asset = dynamic_cast<const engine::Asset*>(&object))
            return {{"$asset", asset->id()}};
        return {{"$ref", PathOf(object)}};
    }

    // A component is reported by the path of the object that carries it. An object outside the
    // tree has no path and raises an error, so the template cannot contain a link to something it
    // does not hold.
    std::string PathOf(const engine::Object& object) {
        const engine::GameObject* go = dynamic_cast<const engine::GameObject*>(&object);
        if (const auto* component = dynamic_cast<const engine::Component*>(&object))
            go = &component->gameObject();
        const auto it = go ? m_Paths.find(go) : m_Paths.end();
        if (it == m_Paths.end())
            throw std::runtime_error("a reference to " + object.name() + " points outside the grid");
        return it->second;
    }

    json Calls(const engine::SceneEvent& event) {
        json calls = json::array();
        for (const auto& call : event.persistentCalls()) {
            // Calls whose target is gone or was never set are dropped, while a target outside the
            // grid fails the export through PathOf.
            const engine::Object* target = call.target.get();
            if (!target)
                continue;
            json entry = {{"object", PathOf(*target)}, {"component", target->TypeName()}, {"method", call.method}};
            switch (call.argument.kind) {
            // A call without an argument gets no "arg" key at all, which keeps it distinct from
            // one passing false, 0 or an empty string.
            case engine::CallArgument::Kind::None:
                break;
            case engine::CallArgument::Kind::Bool:
                entry["arg"] = call.argument.b;
                break;
            case engine::CallArgument::Kind::Int:
                entry["arg"] = call.argument.i;
                break;
            case engine::CallArgument::Kind::Float:
                entry["arg"] = call.argument.f;
                break;
            case engine::CallArgument::Kind::String:
                entry["arg"] = call.argument.s;
                break;
            }
            calls.push_back(std::move(entry));
        }
        return calls;
    }

    std::unordered_map<const engine::GameObject*, std::string> m_Paths;
};

// The content id of a file below the content root, or "" when it lies elsewhere.
std::string IdOf(const fs::path& file) {
    // Both paths are made canonical so that links and dot segments do not spoil the comparison.
    // With a root of content, the file content/boards/small.json gives the id "boards/small".
    const fs::path root = fs::weakly_canonical(fs::path(engine::AssetDatabase::root()));
    const fs::path full = fs::weakly_canonical(file);
    const fs::path relative = full.lexically_relative(root);
    if (relative.empty() || relative.native().starts_with(".."))
        return {};
    fs::path id = relative;
    id.replace_extension();
    return id.generic_string();
}

} // namespace

bool BuildGridTemplate(const std::string& gridCreatorJsonPath, const std::string& outTemplatePath, std::string& error) {
    const std::string id = IdOf(gridCreatorJsonPath);
    if (id.empty()) {
        error = gridCreatorJsonPath + ": not below the content root " + engine::AssetDatabase::root();
        return false;
    }
    // Stays null until the board exists, and again after it is destroyed, so the cleanup at the
    // end acts only on a board left over from a failure.
    engine::GameObject* built = nullptr;
    try {
        engine::GameObject* source = engine::AssetDatabase::Load<engine::GameObject>(id);
        GridCreator* creator = source ? source->GetComponent<GridCreator>() : nullptr;
        if (!creator) {
            error = gridCreatorJsonPath + ": the template's root has no MyGrid.GridCreator";
            return false;
        }
        built = &creator->CreateGrid();
        // The JSON holds copies of names, values and paths, so the board can be destroyed before
        // the file is written.
        const json document = {{"template", TemplateWriter(*built).Write(*built)}};
        engine::Object::DestroyImmediate(built);
        built = nullptr;

        const fs::path out(outTemplatePath);
        if (out.has_parent_path())
            fs::create_directories(out.parent_path());
        std::ofstream file(out);
        file << document.dump(4) << '\n';
        // A stream that could not be opened stays in its failed state through the write, so this
        // one test covers that case too.
        if (!file) {
            error = outTemplatePath + ": cannot write the grid template";
            return false;
        }
        return true;
    } catch (const engine::ContentError& e) {
        // Content errors are passed on as they stand; other exceptions get the creator's path in
        // front.
        error = e.what();
    } catch (const std::exception& e) {
        error = gridCreatorJsonPath + ": " + e.what();
    }
    if (built)
        engine::Object::DestroyImmediate(built);
    return false;
}

} // namespace MyGrid
