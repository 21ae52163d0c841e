/*
 * Checks a Container on its own, with no scene context around it. Tests bind types from
 * DiTestTypes.h or the local Ping and Pong, then resolve or inject and compare raw pointers, so a
 * copied or second instance fails. Several error cases also compare the text of the ResolveError,
 * which makes its wording and the dotted type names part of what is tested. Where components are
 * injected, a WakeBatch holds back their wake-up until the container has had its turn.
 */
#include "DiTestTypes.h"
#include "EngineTest.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <functional>

namespace DiTest {
namespace {

using engine::GameObject;
using engine::di::Container;
using engine::di::ResolveError;

using ContainerTest = engine::testing::EngineTest;

// Ping and Pong each need the other, so one has to be named before it is defined. Ping holds just
// a pointer, for which this declaration is enough.
class Pong;
class Ping {
public:
    void Inject(engine::di::Injector& injector) { injector(m_Pong); }
    Pong* m_Pong = nullptr;
};
class Pong {
public:
    void Inject(engine::di::Injector& injector) { injector(m_Ping); }
    Ping* m_Ping = nullptr;
};

// Each case binds something, then injects a component; the ResolveError must name the receiver and the type.
struct ErrorCase {
    const char* what;
    // Runs on a container made for this case alone, so bindings cannot leak from one row to the
    // next.
    std::function<void(Container&)> bind;
    // Adds the component and returns it; called after bind, with the wake-up held back.
    std::function<engine::Component*(GameObject&)> receiver;
    const char* message;
};

TEST_F(ContainerTest, ResolutionErrorsNameTheReceiverAndTheType) {
    auto economy = std::make_shared<EconomySettings>();
    auto drills = std::make_shared<DrillContainer>();
    // The lambdas capture economy and drills by reference; both locals outlive the loop that calls
    // them. The second row binds the same object twice and is still ambiguous, because bindings
    // count and not distinct instances. In the last row the error names Wallet rather than
    // WorkerPart, since it is Wallet's own field that finds nothing.
    const std::vector<ErrorCase> cases = {
        {"nothing bound", [](Container&) {}, [](GameObject& go) { return go.AddComponent<Receiver>(); },
         "DiTest.Receiver: no binding for DiTest.EconomySettings"},
        {"bound twice",
         [&](Container& c) {
             c.BindInstance(economy);
             c.BindInstance(economy);
         },
         [](GameObject& go) { return go.AddComponent<Receiver>(); },
         "DiTest.Receiver: more than one binding for DiTest.EconomySettings"},
        {"given only to another receiver",
         [&](Container& c) { c.BindInstance(drills).WhenInjectedInto<DrillFactory>(); },
         [](GameObject& go) { return go.AddComponent<Nosy>(); }, "DiTest.Nosy: no binding for DiTest.DrillContainer"},
        {"from a hierarchy that has none", [](Container& c) { c.BindFromHierarchy<Joystick>(); },
         [](GameObject& go) { return go.AddComponent<ContentReceiver>(); },
         "DiTest.ContentReceiver: no DiTest.Joystick in the scene hierarchy"},
        {"missing in a service the receiver needs", [](Container& c) { c.BindInterfacesAndSelfTo<Wallet>(); },
         [](GameObject& go) { return go.AddComponent<WorkerPart>(); },
         "DiTest.Wallet: no binding for DiTest.EconomySettings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Container container;
        c.bind(container);
        GameObject* go = GameObject::Create("Receiver");
        // Opened before the component is added, so that it cannot wake until Release and Inject
        // meets it still asleep.
        engine::WakeBatch batch;
        engine::Component* receiver = c.receiver(*go);
        try {
            container.Inject(*receiver);
            // Records the failure without leaving the test, so the release and destroy below still
            // run for this case.
            ADD_FAILURE() << "expected a ResolveError";
        } catch (const ResolveError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        batch.Release();
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(ContainerTest, AReceiverOnlyBindingWinsForItsReceiverAndOptionalLookupsReturnNone) {
    auto shared = std::make_shared<DrillContainer>();
    auto mine = std::make_shared<DrillContainer>();
    Container container;
    container.BindInstance(shared);
    container.BindInstance(mine).WhenInjectedInto<DrillFactory>();
    container.BindFactory<Drill::Factory, DrillFactory>();

    // A direct Resolve has no receiver, so the binding reserved for DrillFactory takes no part and
    // does not make the lookup ambiguous.
    EXPECT_EQ(container.Resolve<DrillContainer>(), shared.get());
    EXPECT_EQ(container.TryResolve<Joystick>(), nullptr);
    // The factory class sees its own instance and the container.
    DrillFactory served;
    // Inject fills a local in place; the object need not come from the container. Both bindings
    // fit here, and the receiver-only one is preferred instead of raising the duplicate error.
    container.Inject(served);
    EXPECT_EQ(served.m_DrillContainer, mine.get());
    EXPECT_EQ(served.m_Container, &container);
}

TEST_F(ContainerTest, EveryInstanceHolderBindsTheObjectNotTheHolder) {
    auto economy = std::make_shared<EconomySettings>();
    EconomySettings* pointer = economy.get();
    engine::Ref<EconomySettings> ref = pointer;
    Container holders;
    holders.BindInstance(pointer);
    EXPECT_EQ(holders.Resolve<EconomySettings>(), pointer);
    Container refs;
    refs.BindInstance(ref);
    EXPECT_EQ(refs.Resolve<EconomySettings>(), pointer);
    Container references;
    // Passed by reference, the object must still be bound by its address; a copy would give a
    // different pointer.
    references.BindInstance(*pointer);
    EXPECT_EQ(references.Resolve<EconomySettings>(), pointer);
}

TEST_F(ContainerTest, ServicesThatReferToEachOtherAreBothFilled) {
    Container container;
    container.BindInterfacesAndSelfTo<Ping>();
    container.BindInterfacesAndSelfTo<Pong>();
    // Whichever service is made first must be reachable while its own injection is still running,
    // or the two would keep asking for each other without end.
    container.ResolveRoots();
    Ping* ping = container.Resolve<Ping>();
    Pong* pong = container.Resolve<Pong>();
    EXPECT_EQ(ping->m_Pong, pong);
    EXPECT_EQ(pong->m_Ping, ping);
}

TEST_F(ContainerTest, AFailedServiceIsMadeAgainOnceItsBindingExists) {
    Container container;
    container.BindInterfacesAndSelfTo<Wallet>();
    // Wallet's settings have no binding yet. A half-injected Wallet kept from this attempt would
    // show a null m_Settings in the last check.
    EXPECT_THROW(container.Resolve<Wallet>(), ResolveError);
    auto economy = std::make_shared<EconomySettings>();
    container.BindInstance(economy);
    Wallet* wallet = container.Resolve<Wallet>();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->m_Settings, economy.get());
}

TEST_F(ContainerTest, ATemplateFactoryReportsAMissingTemplateOrProduct) {
    GameObject* empty = GameObject::Create("Empty", &engine::World::Get().templateScene());
    Container container;
    container.BindFactoryFromTemplate<Worker::Factory>(engine::Ref<GameObject>(empty));
    try {
        container.Resolve<Worker::Factory>()->Create();
        ADD_FAILURE() << "expected a ResolveError";
    } catch (const ResolveError& e) {
        EXPECT_STREQ(e.what(), "engine.di.Container: template 'Empty' has no DiTest.Worker");
    }
    // The template still exists under this name, so a null result also depends on FindByPath not
    // searching the template scene.
    EXPECT_EQ(engine::World::Get().FindByPath("Empty", true), nullptr); // the copy went without waking

    Container unset;
    // Binding stands outside the try: an empty reference is accepted here and reported once the
    // factory is used. With no template to name, the message names the factory type.
    unset.BindFactoryFromTemplate<Worker::Factory>(engine::Ref<GameObject>());
    try {
        unset.Resolve<Worker::Factory>()->Create();
        ADD_FAILURE() << "expected a ResolveError";
    } catch (const ResolveError& e) {
        EXPECT_STREQ(e.what(), "DiTest.Worker.Factory: the template to instantiate is missing");
    }
}

TEST_F(ContainerTest, AFactoryMadeOutsideAContainerSaysSo) {
    // Built directly, so no container has given it anything to create with; Create must report
    // that by throwing.
    Drill::Factory loose;
    EXPECT_THROW(loose.Create(), ResolveError);
}

} // namespace
} // namespace DiTest
