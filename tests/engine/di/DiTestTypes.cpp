/*
 * Registers test components and assets, and holds the function bodies kept out of the header.
 * GameInstaller feeds the container and Receiver draws from it, while the shared journal records
 * the order in which things ran.
 */
#include "DiTestTypes.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

ENGINE_REGISTER_COMPONENT(DiTest::Joystick)
ENGINE_REGISTER_COMPONENT(DiTest::Drill)
ENGINE_REGISTER_COMPONENT(DiTest::Worker)
ENGINE_REGISTER_COMPONENT(DiTest::WorkerPart)
ENGINE_REGISTER_COMPONENT(DiTest::Level)
ENGINE_REGISTER_COMPONENT(DiTest::Receiver)
ENGINE_REGISTER_COMPONENT(DiTest::Nosy)
ENGINE_REGISTER_COMPONENT(DiTest::SceneInstaller)
ENGINE_REGISTER_COMPONENT(DiTest::ContentReceiver)
ENGINE_REGISTER_ASSET(DiTest::EconomySettings)
ENGINE_REGISTER_ASSET(DiTest::SettingsInstaller)

namespace DiTest {

std::vector<std::string>& Journal() {
    // Made on the first call and kept for the whole process, so tests must clear it between runs.
    static std::vector<std::string> journal;
    return journal;
}

void Drill::Serialize(engine::Fields& fields) {
    fields("m_Joystick", m_Joystick);
}

void Receiver::Inject(engine::di::Injector& injector) {
    injector(m_Economy);
    injector(m_Wallet);
    injector(m_IWallet);
    injector(m_Joystick);
    injector(m_Player);
    injector(m_DrillFactory);
    injector(m_WorkerFactory);
    injector(m_LevelFactory);
    injector(m_Levels);
}

void Receiver::Awake() {
    // Computed at the moment of waking: one missing field out of the nine makes it false, and
    // later injection would not change it.
    m_InjectedBeforeAwake = m_Economy && m_Wallet && m_IWallet && m_Joystick && m_Player && m_DrillFactory &&
                            m_WorkerFactory && m_LevelFactory && m_Levels;
    Journal().push_back("Receiver.Awake");
}

void GameInstaller::InstallBindings(engine::di::Container& container) {
    container.BindInstance(m_Economy).WithGameObject();
    // Wallet is bound before Levels; the tests expect Initialize in that order and LateDispose in
    // reverse, so swapping the two bindings breaks them.
    container.BindInterfacesAndSelfTo<Wallet, IWallet>();
    container.BindFromHierarchy<Joystick>();
    container.BindInstance(m_Player);
    container.BindInstance(m_DrillContainer).WhenInjectedInto<DrillFactory>();
    container.BindFactory<Drill::Factory, DrillFactory>();
    container.BindFactoryFromTemplate<Worker::Factory>(m_WorkerTemplate);
    container.BindInterfacesAndSelfTo<Levels>();
    container.BindFactory<Level::Factory, LevelFactory>();
}

void SceneInstaller::Serialize(engine::Fields& fields) {
    fields("m_Joystick", m_Joystick);
}
void SettingsInstaller::Serialize(engine::Fields& fields) {
    fields("m_Economy", m_Economy);
}

} // namespace DiTest
