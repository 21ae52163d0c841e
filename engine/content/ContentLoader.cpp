/*
 * Turns parsed content documents into settings assets, templates and scenes. Objects are made in
 * two passes: Build creates the whole hierarchy with its components and queues their fields, then
 * ReadFields fills them, so a reference may point to an object further down the file. An instance
 * loads its template through the asset registry, copies it and lays its own keys over the copy.
 * ContentReader resolves references and event calls while fields are read. When a load fails, what
 * it built is destroyed and its registry entry removed before the error goes on.
 */
#include "engine/content/ContentLoader.h"

#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/FieldReader.h"
#include "engine/content/HierarchyCopier.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace engine::content {

using nlohmann::json;

namespace {

// Templates whose objects are being built: an instance of one of them inside itself would never end.
std::vector<std::string>& TemplatesInProgress() {
    static std::vector<std::string> ids;
    return ids;
}

// Marks a template as being built for as long as the guard lives, so the mark also goes away when
// building throws.
class InProgress {
public:
    explicit InProgress(std::string id) : m_Id(std::move(id)) { TemplatesInProgress().push_back(m_Id); }
    ~InProgress() {
        auto& ids = TemplatesInProgress();
        ids.erase(std::find(ids.begin(), ids.end(), m_Id));
    }
    // A copy would take the same mark away twice.
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

private:
    std::string m_Id;
};

std::string LastSegment(std::string_view id) {
    const auto slash = id.rfind('/');
    return std::string(slash == std::string_view::npos ? id : id.substr(slash + 1));
}

// The words are made to stand before "argument" in an error message, which is why None gives "no".
const char* KindName(CallArgument::Kind kind) {
    switch (kind) {
    case CallArgument::Kind::None:
        return "no";
    case CallArgument::Kind::Bool:
        return "a boolean";
    case CallArgument::Kind::Int:
        return "an integer";
    case CallArgument::Kind::Float:
        return "a number";
    case CallArgument::Kind::String:
        return "a string";
    }
    return "an unknown";
}

// Reads component and asset fields from content: references by path or asset id, events through the method
// registry, rotations as Euler degrees.
class ContentReader final : public FieldReader {
public:
    ContentReader(const ContentLoader& loader, const json& fields, const std::string& pointer)
        : FieldReader(loader.file(), fields, pointer), m_Loader(loader) {}

protected:
    void ReadReference(const json& node, const std::string& pointer, std::shared_ptr<Object>& object,
                       const RefType& type) override {
        // The comparison is true when both keys are present and when neither is, so exactly one of
        // them gets through.
        if (!node.is_object() || (node.contains("$ref") == node.contains("$asset")))
            Fail(pointer,
                 "expected a reference {\"$ref\": \"Path/To/Object\"} or {\"$asset\": \"id\"} or null, found " +
                     DescribeJson(node));
        CheckKeys(node, pointer, {"$ref", "$asset", "component"});
        std::string component;
        if (auto it = node.find("component"); it != node.end())
            component = ReadString(*it, AppendPointer(pointer, "component"));

        if (auto it = node.find("$ref"); it != node.end()) {
            const std::string& path = ReadString(*it, AppendPointer(pointer, "$ref"));
            GameObject* go = Resolve(path, pointer);
            // The path leads to a game object, while the field may want one of its components;
            // Pick decides which.
            object = Pick(*go, component, type, "'" + path + "'", pointer)->shared_from_this();
            return;
        }
        // The check at the top proved that this key exists when "$ref" does not; reading an absent
        // key from a const document this way would be undefined.
        const std::string& id = ReadString(node["$asset"], AppendPointer(pointer, "$asset"));
        // Asked first so that an unknown id is reported at the place of the reference, not as an
        // error of the file it names.
        if (!AssetDatabase::Exists(id))
            Fail(pointer, "missing asset '" + id + "'");
        auto asset = AssetDatabase::LoadObject(id);
        auto* go = dynamic_cast<GameObject*>(asset.get());
        // A template's root goes straight into the field when no component is named and the field
        // accepts a game object. Otherwise one of the root's components is picked.
        if (go && (!component.empty() || !type.accepts(go))) {
            object = Pick(*go, component, type, "template '" + id + "'", pointer)->shared_from_this();
            return;
        }
        if (!component.empty())
            Fail(pointer, "asset '" + id + "' is not a template; \"component\" does not apply");
        // The error names both types, since the asset exists but is of the wrong kind for the
        // field.
        if (!type.accepts(asset.get()))
            Fail(pointer, "asset '" + id + "' is a " + asset->TypeName() + ", not a " + type.typeName);
        object = std::move(asset);
    }

    void ReadEvent(const json& node, const std::string& pointer, SceneEvent& event) override {
        RequireArray(node, pointer);
        // Calls are gathered aside and replace the event's list at the end. An instance that sets
        // an event therefore drops the calls copied from its template instead of adding to them,
        // and an error halfway leaves the old list alone.
        std::vector<PersistentCall> calls;
        for (std::size_t i = 0; i < node.size(); ++i) {
            const json& entry = node[i];
            const std::string at = AppendPointer(pointer, i);
            RequireObject(entry, at);
            CheckKeys(entry, at, {"object", "component", "method", "arg"});
            for (const char* key : {"object", "component", "method"})
                if (!entry.contains(key))
                    Fail(at, std::string("a call needs \"") + key + "\"");
            const std::string& path = ReadString(entry["object"], AppendPointer(at, "object"));
            const std::string& type = ReadString(entry["component"], AppendPointer(at, "component"));
            const std::string& method = ReadString(entry["method"], AppendPointer(at, "method"));
            GameObject* go = Resolve(path, AppendPointer(at, "object"));
            Component* target = nullptr;
            // With several components of the type on the object, the first one gets the call.
            for (const auto& c : go->components())
                if (Registry::IsOfType(*c, type)) {
                    target = c.get();
                    break;
                }
            if (!target)
                Fail(AppendPointer(at, "component"), "'" + path + "' has no component '" + type + "'");
            // The method is looked up now, so a misspelled name fails while loading rather than
            // when the event is raised.
            const MethodEntry* found = Registry::FindMethodFor(*target, type, method);
            if (!found)
                Fail(AppendPointer(at, "method"), "unknown method '" + method + "' of " + type);
            calls.push_back(PersistentCall::Make(*target, method, found->invoker, ReadArgument(entry, at, *found)));
        }
        event.persistentCalls() = std::move(calls);
    }

private:
    GameObject* Resolve(const std::string& path, const std::string& pointer) const {
        if (!m_Loader.hasObjects())
            Fail(pointer, "an asset file has no objects to refer to; use {\"$asset\": \"id\"}");
        GameObject* go = m_Loader.FindPath(path);
        if (!go)
            Fail(pointer, "dangling reference: no object '" + path + "' in this file");
        return go;
    }

    // The object a reference field gets: the named component, the game object itself, or its first component
    // the field's type accepts.
    Object* Pick(GameObject& go, const std::string& component, const RefType& type, const std::string& what,
                 const std::string& pointer) const {
        // A named component must be the right one at first match: if the first of that type does
        // not fit the field, loading fails without trying the next.
        if (!component.empty()) {
            for (const auto& c : go.components())
                if (Registry::IsOfType(*c, component)) {
                    if (!type.accepts(c.get()))
                        Fail(pointer, "component '" + component + "' of " + what + " is not a " + type.typeName);
                    return c.get();
                }
            Fail(pointer, what + " has no component '" + component + "'");
        }
        // With no component named, the game object itself comes before its components, and these
        // are tried in their order on the object.
        if (type.accepts(&go))
            return &go;
        for (const auto& c : go.components())
            if (type.accepts(c.get()))
                return c.get();
        Fail(pointer, what + " has no component that is a " + type.typeName);
    }

    CallArgument ReadArgument(const json& entry, const std::string& at, const MethodEntry& method) const {
        CallArgument argument;
        auto it = entry.find("arg");
        const std::string pointer = AppendPointer(at, "arg");
        const auto expected = method.argument;
        // Leaving out "arg" is fine for a method that takes none, and for one that declares no
        // kind; both get a default argument.
        if (it == entry.end()) {
            if (expected && *expected != CallArgument::Kind::None)
                Fail(at,
                     "method '" + method.method + "' takes " + KindName(*expected) + " argument; \"arg\" is missing");
            return argument;
        }
        const json& value = *it;
        if (expected && *expected == CallArgument::Kind::None)
            Fail(pointer, "method '" + method.method + "' takes no argument");
        if (value.is_boolean()) {
            argument.kind = CallArgument::Kind::Bool;
            argument.b = value.get<bool>();
        } else if (value.is_number_integer() || value.is_number_unsigned()) {
            // An integer also fills the floating value, so 3 is stored as i = 3 and f = 3.0 and a
            // method that takes a number can read f.
            argument.kind = CallArgument::Kind::Int;
            argument.i = ReadInteger(value, pointer);
            argument.f = static_cast<double>(argument.i);
        } else if (value.is_number_float()) {
            argument.kind = CallArgument::Kind::Float;
            argument.f = value.get<double>();
            argument.i = static_cast<long long>(argument.f);
        } else if (value.is_string()) {
            argument.kind = CallArgument::Kind::String;
            argument.s = value.get<std::string>();
        } else {
            Fail(pointer, "expected a boolean, number or string argument, found " + DescribeJson(value));
        }
        // A method without a declared kind accepts whatever scalar the file gives.
        if (expected) {
            // An integer is accepted where a number is wanted, so 3 need not be written as 3.0;
            // the reverse, 3.5 for an integer, does not fit.
            const bool fits = *expected == argument.kind ||
                              (*expected == CallArgument::Kind::Float && argument.kind == CallArgument::Kind::Int);
            if (!fits)
                Fail(pointer, "method '" + method.method + "' takes " + KindName(*expected) + " argument, found " +
                                  DescribeJson(value));
            if (*expected == CallArgument::Kind::Int && argument.kind == CallArgument::Kind::Float)
                Fail(pointer, "expected an integer argument, found " + value.dump());
        }
        return argument;
    }

    // Held by reference: the loader has to outlive the reader, as it does in the functions that
    // create one on the stack.
    const ContentLoader& m_Loader;
};

} // namespace

ContentLoader::ContentLoader(std::string file, Scene* scene) : JsonChecker(std::move(file)), m_Scene(scene) {}

GameObject* ContentLoader::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    // For "Drill/Arm/Tip" the root name is "Drill" and the rest, "Arm/Tip", is searched below that
    // root. Without a slash the whole path is the root's name.
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& ref : m_Roots) {
        GameObject* root = ref.get();
        // A root destroyed in the meantime reads as null and is passed over.
        if (!root || root->name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root;
        // Names may repeat among roots: the first root that has the whole path wins.
        if (Transform* found = root->transform().Find(path.substr(slash + 1)))
            return &found->gameObject();
    }
    return nullptr;
}

// Only objects without a parent are recorded. Path lookup starts from them, and destroying them
// takes their children along.
void ContentLoader::AddRoot(GameObject* go, Transform* parent) {
    if (parent)
        go->transform().SetParent(parent, false);
    else
        m_Roots.emplace_back(go);
}

GameObject* ContentLoader::Build(const json& node, const std::string& pointer, Transform* parent,
                                 const std::string& defaultName) {
    RequireObject(node, pointer);
    // Tested before the keys are checked, because an instance allows a different set of keys than
    // a plain object.
    if (node.contains("instance"))
        return BuildInstance(node, pointer, parent);
    CheckKeys(node, pointer, {"name", "tag", "layer", "active", "transform", "components", "children"});
    std::string name = defaultName;
    if (auto it = node.find("name"); it != node.end())
        name = ReadString(*it, AppendPointer(pointer, "name"));
    GameObject* go = GameObject::Create(std::move(name), m_Scene);
    // Hooked in before its keys are read, so an error further down still finds the object through
    // its root and cleans it up.
    AddRoot(go, parent);
    ApplyObjectKeys(*go, node, pointer);
    BuildComponents(*go, node, pointer, false);
    BuildChildren(*go, node, pointer);
    // The object is complete in structure here, but its components have their fields only after
    // ReadFields.
    return go;
}

GameObject* ContentLoader::BuildInstance(const json& node, const std::string& pointer, Transform* parent) {
    CheckKeys(node, pointer, {"instance", "name", "tag", "layer", "active", "transform", "components", "children"});
    const std::string at = AppendPointer(pointer, "instance");
    const std::string& id = ReadString(node["instance"], at);
    // Catches indirect loops as well. If A holds an instance of B and B one of A, loading A marks
    // A, loading B marks B, and the instance of A inside B is then found in the list.
    const auto& inProgress = TemplatesInProgress();
    if (std::find(inProgress.begin(), inProgress.end(), id) != inProgress.end())
        Fail(at, "template '" + id + "' contains an instance of itself");
    if (!AssetDatabase::Exists(id))
        Fail(at, "missing template '" + id + "'");
    // The first use of a template loads it here with a loader of its own, in the middle of this
    // build; later uses get it from the registry.
    auto object = AssetDatabase::LoadObject(id);
    auto* original = dynamic_cast<GameObject*>(object.get());
    if (!original)
        Fail(at, "'" + id + "' is a " + object->TypeName() + ", not a template");

    // The template has its fields by now, so the copy is taken from a finished object. The
    // instance's keys are applied to the copy and not to the template that other instances share.
    GameObject* go = HierarchyCopier::Copy(*original, nullptr, *m_Scene);
    AddRoot(go, parent);
    // Without a "name" the copy keeps the name it was given when copied.
    if (auto it = node.find("name"); it != node.end())
        go->SetName(ReadString(*it, AppendPointer(pointer, "name")));
    ApplyObjectKeys(*go, node, pointer);
    // Merging is on here, so entries can change the components that came with the template.
    BuildComponents(*go, node, pointer, true);
    // Children listed by an instance are added to those copied from the template.
    BuildChildren(*go, node, pointer);
    return go;
}

// A key that is absent changes nothing. New objects thus keep their defaults, and instances keep
// what the template had.
void ContentLoader::ApplyObjectKeys(GameObject& go, const json& node, const std::string& pointer) {
    if (auto it = node.find("tag"); it != node.end())
        go.SetTag(ReadString(*it, AppendPointer(pointer, "tag")));
    if (auto it = node.find("layer"); it != node.end())
        go.SetLayer(ReadInt(*it, AppendPointer(pointer, "layer")));
    if (auto it = node.find("active"); it != node.end())
        go.SetActive(ReadBool(*it, AppendPointer(pointer, "active")));
    if (auto it = node.find("transform"); it != node.end())
        ApplyTransform(go.transform(), *it, AppendPointer(pointer, "transform"));
}

void ContentLoader::ApplyTransform(Transform& transform, const json& node, const std::string& pointer) {
    RequireObject(node, pointer);
    // Each of the three keys is optional, but one that is given replaces the whole vector: an
    // instance that sets only "position" keeps the template's rotation and scale.
    CheckKeys(node, pointer, {"position", "rotation", "scale"});
    float v[3];
    if (auto it = node.find("position"); it != node.end()) {
        ReadFloats(*it, AppendPointer(pointer, "position"), v, 3);
        transform.SetLocalPosition(Vector3(v[0], v[1], v[2]));
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        ReadFloats(*it, AppendPointer(pointer, "rotation"), v, 3);
        transform.SetLocalRotation(Quaternion::Euler(v[0], v[1], v[2]));
    }
    if (auto it = node.find("scale"); it != node.end()) {
        // A single number scales evenly, so 2 means (2, 2, 2).
        if (it->is_number()) {
            const float s = static_cast<float>(it->get<double>());
            transform.SetLocalScale(Vector3(s, s, s));
        } else {
            ReadFloats(*it, AppendPointer(pointer, "scale"), v, 3);
            transform.SetLocalScale(Vector3(v[0], v[1], v[2]));
        }
    }
}

void ContentLoader::BuildComponents(GameObject& go, const json& node, const std::string& pointer, bool merge) {
    auto list = node.find("components");
    if (list == node.end())
        return;
    const std::string listPointer = AppendPointer(pointer, "components");
    RequireArray(*list, listPointer);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const json& entry = (*list)[i];
        const std::string at = AppendPointer(listPointer, i);
        RequireObject(entry, at);
        CheckKeys(entry, at, {"type", "enabled", "fields"});
        auto typeIt = entry.find("type");
        if (typeIt == entry.end())
            Fail(at, "a component needs \"type\"");
        const std::string& type = ReadString(*typeIt, AppendPointer(at, "type"));
        Component* component = nullptr;
        // The type name must match exactly, so an entry for a base type does not touch a derived
        // component. The transform is left out because it has its own key. Two entries of one type
        // both reach the first such component, and the later one's fields are read last.
        if (merge) {
            // An instance's entry overrides the template's component of that type, or adds one.
            for (const auto& c : go.components())
                if (c.get() != &go.transform() && c->TypeName() == type) {
                    component = c.get();
                    break;
                }
        }
        if (!component) {
            // A plain object gets a new component for each entry, even when a type is repeated.
            auto created = Registry::CreateComponent(type);
            if (!created)
                Fail(AppendPointer(at, "type"), "unknown component type '" + type + "'");
            component = go.AddComponent(std::move(created));
        }
        // Applied at once, while fields wait for the second pass.
        if (auto it = entry.find("enabled"); it != entry.end())
            component->SetEnabled(ReadBool(*it, AppendPointer(at, "enabled")));
        if (auto it = entry.find("fields"); it != entry.end()) {
            const std::string fieldsPointer = AppendPointer(at, "fields");
            RequireObject(*it, fieldsPointer);
            // The queue keeps a pointer into the parsed document, which therefore must stay alive
            // and unchanged until ReadFields has run. The component is held by reference in case
            // it is destroyed before that.
            m_Pending.push_back({Ref<Component>(component), &*it, fieldsPointer});
        }
    }
}

void ContentLoader::BuildChildren(GameObject& go, const json& node, const std::string& pointer) {
    auto list = node.find("children");
    if (list == node.end())
        return;
    const std::string listPointer = AppendPointer(pointer, "children");
    RequireArray(*list, listPointer);
    // Returning before the depth check lets an object at the deepest level have an empty list.
    if (list->empty())
        return;
    // Roots are level 1, so the children being built here are at level m_Depth + 2.
    if (m_Depth + 2 > kMaxObjectDepth)
        Fail(AppendPointer(listPointer, std::size_t{0}),
             "objects nest more than " + std::to_string(kMaxObjectDepth) + " levels deep");
    // Raised once for the whole list. A root's children are built as level 2 while the counter is
    // 0, and theirs as level 3 while it is 1. It has to come back down on errors too, or the count
    // would no longer match the nesting.
    ++m_Depth;
    try {
        for (std::size_t i = 0; i < list->size(); ++i)
            Build((*list)[i], AppendPointer(listPointer, i), &go.transform(), "GameObject");
    } catch (...) {
        --m_Depth;
        throw;
    }
    --m_Depth;
}

// The second pass, to be run once all objects of the file exist. Entries go in the order they were
// queued, an object's own before its children's, and later values win.
void ContentLoader::ReadFields() {
    for (const auto& pending : m_Pending) {
        // A component that is gone by now has nothing to fill, so its entry is skipped.
        Component* component = pending.component.get();
        if (!component)
            continue;
        ContentReader reader(*this, *pending.fields, pending.pointer);
        component->Serialize(reader);
        reader.Finish();
    }
    // Reached only when every field was read. After an error the entries stay until DestroyBuilt
    // drops them.
    m_Pending.clear();
}

void ContentLoader::DestroyBuilt() {
    // Destroying one root can take another with it, so each is looked up again just before its
    // turn.
    for (auto& root : m_Roots)
        if (GameObject* go = root.get())
            Object::DestroyImmediate(go);
    m_Roots.clear();
    m_Pending.clear();
}

std::shared_ptr<Asset> ContentLoader::LoadAsset(const std::string& file, const std::string& id, const json& doc) {
    // No scene is given, since a settings asset makes no game objects.
    ContentLoader loader(file, nullptr);
    loader.CheckKeys(doc, "", {"type", "fields"});
    auto typeIt = doc.find("type");
    if (typeIt == doc.end())
        loader.Fail("", "a settings asset needs \"type\"");
    const std::string& type = loader.ReadString(*typeIt, "/type");
    auto asset = Registry::CreateAsset(type);
    if (!asset)
        loader.Fail("/type", "unknown asset type '" + type + "'");
    asset->SetName(LastSegment(id));
    // Known while its fields are read, so assets that refer back to it get this one.
    AssetDatabase::Remember(id, asset);
    try {
        // "fields" may be left out; the asset then keeps its defaults, and OnLoaded still runs.
        if (auto it = doc.find("fields"); it != doc.end()) {
            ContentReader reader(loader, *it, "/fields");
            asset->Serialize(reader);
            reader.Finish();
        }
        try {
            asset->OnLoaded();
        } catch (const ContentError&) {
            // An error that already names its file and place goes on unchanged. Others are
            // wrapped, so the message tells which asset and type failed.
            throw;
        } catch (const std::exception& e) {
            loader.Fail("", std::string("setting up ") + type + " failed: " + e.what());
        }
    } catch (...) {
        // A half-read asset must not stay in the registry, or the next load of this id would
        // return it as if it were complete.
        AssetDatabase::Forget(id);
        throw;
    }
    return asset;
}

GameObject* ContentLoader::LoadTemplate(const std::string& file, const std::string& id, const json& doc) {
    // Built in the world's template scene, apart from the active one, so a scene reset does not
    // take the templates away.
    ContentLoader loader(file, &World::Get().templateScene());
    loader.CheckKeys(doc, "", {"template"});
    if (!doc.contains("template"))
        loader.Fail("", "a template file needs \"template\"");
    // Set before building starts and held until the function ends, so instances met on the way can
    // be checked against it.
    InProgress guard(id);
    try {
        GameObject* root = loader.Build(doc["template"], "/template", nullptr, LastSegment(id));
        // The root must exist before it can be registered, and it must be registered before fields
        // are read: a field that names this template's own id then gets this root instead of
        // starting a second load.
        AssetDatabase::Remember(id, root->shared_from_this());
        loader.ReadFields();
        return root;
    } catch (...) {
        // Taken out of the registry before the objects are destroyed, so no lookup by this id can
        // return a root that is going away.
        AssetDatabase::Forget(id);
        loader.DestroyBuilt();
        throw;
    }
}

// Replaces the active scene in a fixed order: check the file's outline, destroy the old roots,
// reset the scene, build, read fields, call the hooks, wake. Only errors from the outline check
// leave the old scene in place; a later one ends with the new scene emptied.
void ContentLoader::LoadScene(const std::string& file, const std::string& name, const json& doc,
                              const std::function<void(Scene&)>& built) {
    {
        // The file's shape is checked before the current scene goes away.
        JsonChecker check(file);
        check.CheckKeys(doc, "", {"scene"});
        if (!doc.contains("scene"))
            check.Fail("", "a scene file needs \"scene\"");
        // Comes after the test above because indexing a const document with an absent key is
        // undefined.
        const json& scene = doc["scene"];
        check.RequireObject(scene, "/scene");
        check.CheckKeys(scene, "/scene", {"objects"});
        if (auto it = scene.find("objects"); it != scene.end())
            check.RequireArray(*it, "/scene/objects");
    }
    {
        // Roots are destroyed here, held by reference, before the world resets the scene: destroying a root frees
        // its children, so a reset that walked every object by raw pointer would reach freed ones.
        std::vector<Ref<GameObject>> roots;
        for (GameObject* root : World::Get().activeScene().GetRootGameObjects())
            roots.emplace_back(root);
        // Destroying one root may run code that destroys another, which then reads as null here.
        for (auto& root : roots)
            if (GameObject* go = root.get())
                Object::DestroyImmediate(go);
    }
    Scene& scene = World::Get().ResetActiveScene(name);
    ContentLoader loader(file, &scene);
    // Nothing wakes until every object exists, has its fields and was seen by the scene-built hooks.
    WakeBatch batch;
    try {
        const json& sceneNode = doc["scene"];
        // A scene without "objects" is valid and simply comes out empty.
        if (auto objects = sceneNode.find("objects"); objects != sceneNode.end())
            for (std::size_t i = 0; i < objects->size(); ++i)
                loader.Build((*objects)[i], "/scene/objects/" + std::to_string(i), nullptr, "GameObject");
        // Runs after the loop over all objects, so the first object of the scene can refer to the
        // last.
        loader.ReadFields();
        // The callback may be empty, and calling an empty std::function would throw.
        if (built)
            built(scene);
    } catch (...) {
        // Whatever the hooks made belongs to the failed scene as well.
        loader.DestroyBuilt();
        for (GameObject* root : scene.GetRootGameObjects())
            Object::DestroyImmediate(root);
        throw;
    }
    // Stands outside the try block, so an exception thrown while objects wake does not go through
    // the clean-up above.
    batch.Release();
}

} // namespace engine::content
