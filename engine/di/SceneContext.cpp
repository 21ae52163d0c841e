/*
 * Ties the container to the life of a scene. A hook registered with the asset database runs the
 * context of each scene built from content, which lets the installers fill the container, injects
 * the scene's components and then resolves the roots. On teardown the container is disposed by
 * OnDestroy, or by the destroy listener when the context never woke.
 */
#include "engine/di/SceneContext.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"

#include <string>

ENGINE_REGISTER_COMPONENT(engine::di::SceneContext)

namespace engine::di {
namespace {

// Scenes loaded from content are installed between their construction and their wake-up.
[[maybe_unused]] const int kSceneBuiltHook =
    AssetDatabase::AddSceneBuiltHook([](Scene& scene) { SceneContext::Run(scene); });

// A context whose object never became active never runs OnDestroy; its container is disposed here instead.
[[maybe_unused]] const int kDestroyListener = World::Get().AddDestroyListener([](GameObject& go) {
    for (SceneContext* context : go.GetComponents<SceneContext>())
        if (!context->hasWoken())
            context->container().Dispose();
});

} // namespace

SceneContext::SceneContext() : m_Container(std::make_unique<Container>()) {}

SceneContext* SceneContext::Find(const Scene& scene) {
    // The world lists objects of every scene, so each is matched by the address of its scene.
    for (GameObject* go : World::Get().Objects())
        if (&go->scene() == &scene)
            if (auto* context = go->GetComponent<SceneContext>())
                return context;
    return nullptr;
}

void SceneContext::Run(Scene& scene) {
    if (SceneContext* context = Find(scene))
        context->Install();
}

void SceneContext::Install() {
    if (m_Installed)
        return;
    // Set before the work starts, so a call that comes back here from an installer or an Inject
    // method returns at once.
    m_Installed = true;
    WakeBatch batch;
    Scene& scene = gameObject().scene();
    m_Container->SetScene(&scene);
    for (std::size_t i = 0; i < m_Installers.size(); ++i) {
        Installer* installer = m_Installers[i].get();
        if (!installer)
            throw ResolveError("engine.di.SceneContext on '" + name() + "': installer " + std::to_string(i) +
                               " is missing");
        installer->InstallBindings(*m_Container);
    }
    // Collect first: injection may create or destroy objects.
    std::vector<Ref<Component>> components;
    for (GameObject* go : World::Get().Objects())
        if (&go->scene() == &scene)
            for (const auto& c : go->components())
                components.emplace_back(c.get());
    // Objects made during injection are not in this list, and a reference whose component has been
    // destroyed meanwhile reads as null and is skipped.
    for (const auto& ref : components)
        if (Component* c = ref.get())
            m_Container->Inject(*c);
    m_Container->ResolveRoots();
}

void SceneContext::Serialize(Fields& fields) {
    fields("m_Installers", m_Installers);
}

void SceneContext::OnDestroy() {
    m_Container->Dispose();
}

} // namespace engine::di
