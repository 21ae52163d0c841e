/*
 * Supplies the cast for the container tests: services, components, factories and installers that
 * depend on one another through Inject. An installer binds types, the container hands them to the
 * Inject methods, and receivers keep them as raw pointers, Refs or shared pointers, so different
 * kinds of field are exercised. Hooks such as Awake and Initialize write lines to the Journal,
 * which tests compare as text, so changing a string here changes what they must expect.
 */
#pragma once
// Services, components, factories and installers shaped like a game's composition root, for the container tests.
#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/AssetInstaller.h"
#include "engine/di/Container.h"
#include "engine/di/IFactory.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/PlaceholderFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace DiTest {

// What ran, in order.
std::vector<std::string>& Journal();

class EconomySettings : public engine::Asset {};
class PlayerSettings : public engine::Asset {};

class Joystick : public engine::Component {};

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int balance() const = 0;
};

// Bound under its own type and IWallet at once, so requests for either must lead to the same
// object. Its need for EconomySettings lets tests see a service being injected, and a failure
// inside one.
class Wallet : public IWallet, public engine::di::IInitializable, public engine::di::ILateDisposable {
public:
    // Not an override, unlike Inject in the components: a plain service needs no base class to be
    // injected.
    void Inject(engine::di::Injector& injector) { injector(m_Settings); }
    void Initialize() override { Journal().push_back("Wallet.Initialize"); }
    void LateDispose() override { Journal().push_back("Wallet.LateDispose"); }
    int balance() const override { return 7; }
    EconomySettings* m_Settings = nullptr;
};

// Has no dependencies; it is the second service, whose hooks are checked for order against
// Wallet's.
class Levels : public engine::di::IInitializable, public engine::di::ILateDisposable {
public:
    void Initialize() override { Journal().push_back("Levels.Initialize"); }
    void LateDispose() override { Journal().push_back("Levels.LateDispose"); }
};

class Drill : public engine::Component {
public:
    // Gives receivers a distinct type to ask for; how a Drill is made is decided by the binding,
    // not here.
    class Factory : public engine::di::PlaceholderFactory<Drill> {};
    void Inject(engine::di::Injector& injector) override { injector(m_Joystick); }
    // Records whether injection came first: a Drill woken too early leaves "joystick=none" in the
    // journal.
    void Awake() override { Journal().push_back(std::string("Drill.Awake joystick=") + (m_Joystick ? "set" : "none")); }
    void Serialize(engine::Fields& fields) override;
    engine::Ref<Joystick> m_Joystick;
};

// Settings asset holding the drill template, given only to DrillFactory.
class DrillContainer : public engine::Asset {
public:
    engine::Ref<engine::GameObject> m_Drill;
};

class DrillFactory : public engine::di::IFactory<Drill> {
public:
    void Inject(engine::di::Injector& injector) {
        injector(m_Container);
        injector(m_DrillContainer);
    }
    // Reads the template on each call, so a change made to it after installation shows up in the
    // next Drill. Injection must have run and m_Drill must be set by then.
    Drill* Create() override { return m_Container->InstantiatePrefabForComponent<Drill>(*m_DrillContainer->m_Drill); }
    engine::di::Container* m_Container = nullptr;
    DrillContainer* m_DrillContainer = nullptr;
};

class Level : public engine::Component {
public:
    class Factory : public engine::di::PlaceholderFactory<Level, int> {};
    // Stays -1 until LevelFactory writes the index, so a Level made some other way can be told
    // apart.
    int m_Index = -1;
};

class LevelFactory : public engine::di::IFactory<Level, int> {
public:
    void Inject(engine::di::Injector& injector) { injector(m_Container); }
    Level* Create(int index) override {
        // Builds the object in code rather than from a template: index 3 gives an object named
        // "Level3" whose m_Index is 3. The index is written after AddComponent, so it is not there
        // yet while the component is being added.
        engine::GameObject* go = engine::GameObject::Create("Level" + std::to_string(index));
        auto* level = go->AddComponent<Level>();
        level->m_Index = index;
        return level;
    }
    engine::di::Container* m_Container = nullptr;
};

// A part of the worker template that sits on an inactive child.
class WorkerPart : public engine::Component {
public:
    void Inject(engine::di::Injector& injector) override { injector(m_Wallet); }
    // Asks for the service as a shared pointer; it must still be the one Wallet that raw-pointer
    // receivers get.
    std::shared_ptr<Wallet> m_Wallet;
};

class Worker : public engine::Component {
public:
    class Factory : public engine::di::PlaceholderFactory<Worker> {};
    void Inject(engine::di::Injector& injector) override {
        injector(m_Wallet);
        injector(m_PlayerSettings);
    }
    void Awake() override { Journal().push_back(std::string("Worker.Awake wallet=") + (m_Wallet ? "set" : "none")); }
    // Requested by interface, which works because the installer binds Wallet to IWallet too.
    IWallet* m_Wallet = nullptr;
    engine::Ref<PlayerSettings> m_PlayerSettings;
};

// Every receiver field of the game installer's table in one component.
class Receiver : public engine::Component {
public:
    void Inject(engine::di::Injector& injector) override;
    void Awake() override;
    void Start() override { Journal().push_back("Receiver.Start"); }

    EconomySettings* m_Economy = nullptr;
    Wallet* m_Wallet = nullptr;
    IWallet* m_IWallet = nullptr;
    engine::Ref<Joystick> m_Joystick;
    PlayerSettings* m_Player = nullptr;
    Drill::Factory* m_DrillFactory = nullptr;
    Worker::Factory* m_WorkerFactory = nullptr;
    Level::Factory* m_LevelFactory = nullptr;
    Levels* m_Levels = nullptr;
    // Written by Awake, so it also stays false on a receiver that has not woken; check the fields
    // themselves there.
    bool m_InjectedBeforeAwake = false;
};

// Asks for the instance that only DrillFactory may have.
class Nosy : public engine::Component {
public:
    void Inject(engine::di::Injector& injector) override { injector(m_DrillContainer); }
    DrillContainer* m_DrillContainer = nullptr;
};

// The installer of the tests: the forms in the order a game's installer uses them.
class GameInstaller : public engine::di::AssetInstaller {
public:
    void InstallBindings(engine::di::Container& container) override;

    // Created together with the installer, so tests can compare injected pointers with these
    // members.
    std::shared_ptr<EconomySettings> m_Economy = std::make_shared<EconomySettings>();
    std::shared_ptr<PlayerSettings> m_Player = std::make_shared<PlayerSettings>();
    std::shared_ptr<DrillContainer> m_DrillContainer = std::make_shared<DrillContainer>();
    // Starts empty, as does m_Drill in the drill container; a test has to assign both before the
    // factories that use them can create anything.
    engine::Ref<engine::GameObject> m_WorkerTemplate;
};

// A scene installer authored in content: binds the scene's joystick from a reference.
class SceneInstaller : public engine::di::MonoInstaller {
public:
    // The joystick comes from the serialized reference, so unlike GameInstaller this form needs no
    // search of the hierarchy.
    void InstallBindings(engine::di::Container& container) override { container.BindInstance(m_Joystick); }
    void Serialize(engine::Fields& fields) override;
    engine::Ref<Joystick> m_Joystick;
};

// An asset installer authored in content.
class SettingsInstaller : public engine::di::AssetInstaller {
public:
    void InstallBindings(engine::di::Container& container) override { container.BindInstance(m_Economy); }
    void Serialize(engine::Fields& fields) override;
    engine::Ref<EconomySettings> m_Economy;
};

// Receives what the content installers bind.
class ContentReceiver : public engine::Component {
public:
    void Inject(engine::di::Injector& injector) override {
        injector(m_Joystick);
        injector(m_Economy);
    }
    void Awake() override {
        // Both references must be set for "injected". The line begins with the object's name, so
        // several receivers in one scene can be told apart.
        Journal().push_back(name() + ".Awake " + (m_Joystick && m_Economy ? "injected" : "not injected"));
    }
    engine::Ref<Joystick> m_Joystick;
    engine::Ref<EconomySettings> m_Economy;
};

} // namespace DiTest
