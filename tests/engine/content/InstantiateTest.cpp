/*
 * Checks that instantiating a template or a live hierarchy gives an independent copy whose values
 * match and whose references point to the right objects. References to something inside the
 * original must lead to its counterpart in the copy, while references to outside objects and
 * assets stay as they were. The tests also pin the order of events: the copy is built, the
 * beforeWake hook runs, and then the active components wake, unless an open WakeBatch holds them
 * back. Probes write to the shared Journal, which is how that order and the targets of persistent
 * calls become visible.
 */
#include "ContentFixture.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

namespace ContentTest {
namespace {

using engine::AssetDatabase;
using engine::GameObject;
using engine::InstantiateOptions;
using engine::Quaternion;
using engine::Vector3;
using ::testing::ElementsAre;

using InstantiateCopy = ContentFixture;

// Compares plain values only. Reference fields are left to the caller, because in a correct copy
// some of them differ from the original.
void ExpectSameValues(const Probe& a, const Probe& b) {
    EXPECT_EQ(a.m_Flag, b.m_Flag);
    EXPECT_EQ(a.m_Count, b.m_Count);
    EXPECT_EQ(a.m_Big, b.m_Big);
    EXPECT_EQ(a.m_Speed, b.m_Speed);
    EXPECT_EQ(a.m_Precise, b.m_Precise);
    EXPECT_EQ(a.m_Label, b.m_Label);
    EXPECT_EQ(a.m_V2, b.m_V2);
    EXPECT_EQ(a.m_V3, b.m_V3);
    EXPECT_EQ(a.m_V4, b.m_V4);
    EXPECT_EQ(a.m_V2i, b.m_V2i);
    EXPECT_EQ(a.m_V3i, b.m_V3i);
    EXPECT_EQ(a.m_Rotation, b.m_Rotation);
    EXPECT_EQ(a.m_Color, b.m_Color);
    EXPECT_EQ(a.m_Rect, b.m_Rect);
    EXPECT_EQ(a.m_Bounds, b.m_Bounds);
    EXPECT_EQ(a.m_Fruit, b.m_Fruit);
    EXPECT_EQ(a.m_Range.m_Min, b.m_Range.m_Min);
    EXPECT_EQ(a.m_Range.m_Max, b.m_Range.m_Max);
    EXPECT_EQ(a.m_List, b.m_List);
    EXPECT_EQ(a.m_Bits, b.m_Bits);
    // The sizes must match before the loop indexes both lists. In a helper, ASSERT returns from
    // this function only, so the calling test carries on.
    ASSERT_EQ(a.m_Ranges.size(), b.m_Ranges.size());
    for (std::size_t i = 0; i < a.m_Ranges.size(); ++i)
        EXPECT_EQ(a.m_Ranges[i].m_Max, b.m_Ranges[i].m_Max);
}

TEST_F(InstantiateCopy, TemplateCopyIsSetUpBeforeItWakesAndAwakeBeforeReturn) {
    GameObject* zone = AssetDatabase::Load<GameObject>("templates/Zone");
    ASSERT_NE(zone, nullptr);

    InstantiateOptions options;
    options.position = Vector3(4, 0, 4);
    options.rotation = Quaternion::Euler(0, 45, 0);
    // Starts as true so that the final check also fails if the hook is never called; only the hook
    // can set it to false.
    bool anyAwakeBefore = true;
    options.beforeWake = [&](GameObject& copy) {
        Journal().push_back("beforeWake");
        anyAwakeBefore = false;
        for (Probe* probe : copy.GetComponentsInChildren<Probe>(true))
            anyAwakeBefore = anyAwakeBefore || probe->hasWoken();
    };
    GameObject* copy = engine::Instantiate(*zone, options);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(anyAwakeBefore);
    // The hook's entry comes before the first Awake, so settings made in beforeWake are in place
    // when Awake reads them.
    EXPECT_THAT(Journal(), ElementsAre("beforeWake", "Zone:Awake")); // the trigger is inactive: it sleeps

    EXPECT_EQ(&copy->scene(), &engine::World::Get().activeScene());
    // Looking up the name finds the copy and not the template it came from.
    EXPECT_EQ(GameObject::Find("Zone"), copy);
    EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 4));
    EXPECT_EQ(copy->transform().rotation(), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(copy->transform().localScale(), Vector3(1, 2, 1));
    EXPECT_EQ(copy->tag(), "Zone");
    EXPECT_EQ(copy->layer(), 3);

    const Probe& probe = *copy->GetComponent<Probe>();
    GameObject& trigger = copy->transform().Find("Trigger")->gameObject();
    EXPECT_FALSE(trigger.activeSelf());
    EXPECT_EQ(probe.m_Label, "zone");
    // The marker belongs to the copy's own Trigger. Had the reference been copied as it stood, it
    // would still lead into the template.
    EXPECT_EQ(probe.m_Marker.get(), trigger.GetComponent<Marker>());
    EXPECT_EQ(probe.m_Settings.get(), AssetDatabase::Load<Settings>("settings/Economy")); // assets are shared
    ASSERT_EQ(probe.m_OnUse.persistentCalls().size(), 1u);
    // Targets of persistent calls are remapped in the same way as reference fields.
    EXPECT_EQ(probe.m_OnUse.persistentCalls()[0].target.get(), trigger.GetComponent<Probe>());
    EXPECT_FALSE(zone->GetComponent<Probe>()->hasWoken()); // the template stays asleep
}

TEST_F(InstantiateCopy, LiveHierarchyCopyRemapsInsideReferencesAndKeepsOutsideOnes) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* holder = GameObject::Create("Holder");
    GameObject* root = GameObject::Create("Root");
    root->SetTag("Special");
    root->SetLayer(5);
    root->transform().SetLocalPosition(Vector3(1, 2, 3));
    GameObject* kid = GameObject::Create("Kid");
    kid->transform().SetParent(&root->transform(), false);
    kid->transform().SetLocalRotation(Quaternion::Euler(10, 20, 30));
    // Set inactive before it gets components, so the kid's probe has not woken when the copy is
    // made. The copy must repeat the inactive state.
    kid->SetActive(false);

    Probe* p = root->AddComponent<Probe>();
    Probe* kidProbe = kid->AddComponent<Probe>();
    kidProbe->SetEnabled(false);
    Marker* kidMarker = kid->AddComponent<Marker>();
    // The copier cannot reproduce this component. The checks below expect an error that names it
    // and a kid copy without it, while the rest of the hierarchy is still copied.
    kid->AddComponent<Unregistered>();

    p->m_Flag = true;
    p->m_Count = 42;
    // Far outside the 32-bit range, so a copy through a narrower integer would show.
    p->m_Big = -(1LL << 60);
    // Neither 0.1 nor 1/3 has an exact binary form. The values are compared with ==, so a copy
    // that passed through rounded text could come back different.
    p->m_Speed = 0.1f;
    p->m_Precise = 1.0 / 3.0;
    p->m_Label = "copy me";
    p->m_V2 = {0.1f, 0.2f};
    p->m_V3 = {0.3f, 0.4f, 0.5f};
    p->m_V4 = {1, 2, 3, 0.7f};
    p->m_V2i = {3, -4};
    p->m_V3i = {5, 6, -7};
    p->m_Rotation = Quaternion::Euler(33, 66, 99); // copied exactly, not through Euler angles
    p->m_Color = {0.1f, 0.2f, 0.3f, 0.4f};
    p->m_Rect = {1, 2, 3, 4};
    p->m_Bounds = engine::Bounds(Vector3(1, 2, 3), Vector3(4, 5, 6));
    p->m_Fruit = Fruit::Plum;
    p->m_Range = {2, 3};
    p->m_List = {9, 8};
    p->m_Bits = {false, true};
    p->m_Ranges = {{1, 2}, {3, 4}};
    // Covers the three cases in one list: the copied root itself, an object outside it and a
    // descendant.
    p->m_Objects = {root, outside, kid};
    p->m_Target = outside;
    p->m_Other = kidProbe;
    p->m_Marker = kidMarker;
    p->m_Transform = &kid->transform();
    p->m_Settings = AssetDatabase::Load<Settings>("settings/Economy");
    const auto* ping = engine::Registry::FindMethod("ContentTest.Probe", "Ping");
    ASSERT_NE(ping, nullptr);
    // The first call targets a probe inside the copied hierarchy and the second, added below, one
    // outside it, so remapping and keeping are tested within one event.
    p->m_OnUse.persistentCalls().push_back(engine::PersistentCall::Make(*kidProbe, "Ping", *ping, {}));
    Probe* outsideProbe = outside->AddComponent<Probe>();
    p->m_OnUse.persistentCalls().push_back(engine::PersistentCall::Make(*outsideProbe, "Ping", *ping, {}));

    Journal().clear();
    GameObject* copy = engine::Instantiate(*root, &holder->transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->transform().parent(), &holder->transform());
    // The local position is carried over unchanged under the new parent.
    EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(copy->tag(), "Special");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unregistered"));

    Probe* c = copy->GetComponent<Probe>();
    ASSERT_NE(c, nullptr);
    ExpectSameValues(*p, *c);
    GameObject& kidCopy = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(kidCopy.name(), "Kid");
    EXPECT_FALSE(kidCopy.activeSelf());
    // Equality with the original's stored quaternion, not with a newly computed one, so no
    // rounding is allowed for.
    EXPECT_EQ(kidCopy.transform().localRotation(), kid->transform().localRotation());
    ASSERT_NE(kidCopy.GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(kidCopy.GetComponent<Probe>()->enabled());
    EXPECT_NE(kidCopy.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(kidCopy.GetComponent<Unregistered>(), nullptr);

    // Inside the original: the copy's own objects. Outside: the same objects.
    EXPECT_THAT(c->m_Objects, ElementsAre(engine::Ref<GameObject>(copy), engine::Ref<GameObject>(outside),
                                          engine::Ref<GameObject>(&kidCopy)));
    EXPECT_EQ(c->m_Target.get(), outside);
    EXPECT_EQ(c->m_Other.get(), kidCopy.GetComponent<Probe>());
    EXPECT_EQ(c->m_Marker.get(), kidCopy.GetComponent<Marker>());
    EXPECT_EQ(c->m_Transform.get(), &kidCopy.transform());
    // The asset lies outside the hierarchy, so both probes share one Settings object.
    EXPECT_EQ(c->m_Settings.get(), p->m_Settings.get());
    ASSERT_EQ(c->m_OnUse.persistentCalls().size(), 2u);
    EXPECT_EQ(c->m_OnUse.persistentCalls()[0].target.get(), kidCopy.GetComponent<Probe>());
    EXPECT_EQ(c->m_OnUse.persistentCalls()[1].target.get(), outsideProbe);

    // The copy's call reaches the copy's kid, even though the kid sleeps.
    Journal().clear();
    // The copy's kid starts with the same name as the original, so the journal could not tell them
    // apart without this rename.
    kidCopy.GetComponent<Probe>()->SetName("KidCopy");
    c->m_OnUse.Invoke();
    // The calls run in list order, and the second still reaches the original outside probe.
    EXPECT_THAT(Journal(), ElementsAre("KidCopy:Ping", "Outside:Ping"));
}

TEST_F(InstantiateCopy, AnOpenWakeBatchHoldsTheWakeUpUntilItEnds) {
    GameObject* zone = AssetDatabase::Load<GameObject>("templates/Zone");
    ASSERT_NE(zone, nullptr);
    GameObject* copy = nullptr;
    {
        engine::WakeBatch batch;
        copy = engine::Instantiate(*zone);
        // The copy is already complete inside the batch and its components can be read; only its
        // waking is held back.
        EXPECT_FALSE(copy->GetComponent<Probe>()->hasWoken());
    }
    EXPECT_TRUE(copy->GetComponent<Probe>()->hasWoken());
    // The typed form returns the copy's component at the same place.
    Probe* probe = engine::Instantiate(*copy->GetComponent<Probe>());
    ASSERT_NE(probe, nullptr);
    // Instantiating a component copies its whole object, so the result sits on a new GameObject.
    // With no batch open now, it is awake on return.
    EXPECT_NE(&probe->gameObject(), copy);
    EXPECT_TRUE(probe->hasWoken());
}

TEST_F(InstantiateCopy, ADestroyedOriginalIsAMissingReference) {
    GameObject* go = GameObject::Create("Gone");
    // Shared ownership keeps the memory valid after the destroy. Without it, *go below would
    // dangle and the test could not reach the check inside Instantiate.
    auto keep = go->shared_from_this();
    engine::Object::DestroyImmediate(go);
    EXPECT_THROW(engine::Instantiate(*go), engine::MissingReferenceError);
}

} // namespace
} // namespace ContentTest
