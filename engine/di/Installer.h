#pragma once
// Something that adds bindings to a container. Scenes list their installers on the SceneContext; an installer is
// either a scene component (MonoInstaller) or an authored asset (AssetInstaller).
namespace engine::di {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace engine::di
