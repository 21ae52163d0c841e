#pragma once
// The scene's composition root: a component holding the scene's installers. When a scene has been built (all its
// objects exist, nothing woke yet) the context runs the installers into its container, injects every component of
// the scene, inactive ones included, and makes the services whose initialise hooks run on the first frame. The
// container is disposed (late-dispose hooks) when the context's object is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace engine::di {

class SceneContext final : public Component {
public:
    SceneContext();

    // The first context in the scene, inactive objects included; nullptr when it has none.
    static SceneContext* Find(const Scene& scene);
    // Installs the scene's context when it has one (the scene-built hook). Callers outside the loader wrap the
    // scene's creation and this call in one engine::WakeBatch so nothing wakes before it is injected.
    static void Run(Scene& scene);

    // Runs the installers in list order, injects the scene and resolves the container's roots; once.
    void Install();
    bool installed() const noexcept { return m_Installed; }

    Container& container() noexcept { return *m_Container; }
    std::vector<Ref<Installer>>& installers() noexcept { return m_Installers; }

    void Serialize(Fields& fields) override;
    void OnDestroy() override;

private:
    std::vector<Ref<Installer>> m_Installers;
    std::unique_ptr<Container> m_Container;
    bool m_Installed = false;
};

} // namespace engine::di
