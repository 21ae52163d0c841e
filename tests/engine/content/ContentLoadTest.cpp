/*
 * Loads valid scenes, templates, settings and imported files and checks the objects that come out
 * of them. The tests compare field values with what the files state, and compare pointers to prove
 * that a reference leads to the one shared asset or to the right copy within an instance. The
 * order of events is read from the journal, which the probes, a scene hook and a listener all
 * write to. Assets stay loaded until the world shuts down, so a repeated load within a test
 * returns the same instance.
 */
#include "ContentFixture.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ContentTest {
namespace {

using engine::AssetDatabase;
using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using ::testing::ElementsAre;

using ContentLoad = ContentFixture;

TEST_F(ContentLoad, SceneReadsEveryFieldKindAndWakesAfterTheBuiltHooks) {
    std::vector<std::string> seenByHook;
    const int hook = AssetDatabase::AddSceneBuiltHook([&](engine::Scene& scene) {
        Journal().push_back("hook:" + scene.name());
        for (GameObject* go : scene.GetRootGameObjects())
            seenByHook.push_back(go->name());
    });
    AssetDatabase::LoadScene("scenes/AllFields");
    // The hook holds a reference to the local seenByHook, so it must be removed before the test
    // ends, or a later scene load would write to a vector that is gone.
    AssetDatabase::RemoveSceneBuiltHook(hook);

    // Every object existed for the hook; nothing woke before it; then creation order.
    EXPECT_THAT(seenByHook, ElementsAre("Player", "Everything"));
    EXPECT_THAT(Journal(), ElementsAre("hook:AllFields", "Everything:Awake", "Child:Awake"));
    EXPECT_EQ(engine::World::Get().activeScene().name(), "AllFields");

    GameObject& everything = Find("Everything");
    EXPECT_EQ(everything.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(Quaternion::Approximately(everything.transform().localRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(everything.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(Find("Player").tag(), "Player");

    const Probe& p = ProbeOf("Everything");
    EXPECT_TRUE(p.m_Flag);
    EXPECT_EQ(p.m_Count, -12);
    // This is 2 to the power of 53, plus 1, which a double cannot hold. Reading the number through
    // a double would give a neighbouring value.
    EXPECT_EQ(p.m_Big, 9007199254740993LL);
    EXPECT_EQ(p.m_Speed, 2.5f);
    EXPECT_EQ(p.m_Precise, 0.125);
    EXPECT_EQ(p.m_Label, "hello");
    EXPECT_EQ(p.m_V2, engine::Vector2(1, 2));
    EXPECT_EQ(p.m_V3, Vector3(1, 2, 3));
    EXPECT_EQ(p.m_V4, engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(p.m_V2i, engine::Vector2Int(-1, 2));
    EXPECT_EQ(p.m_V3i, engine::Vector3Int(1, 2, 3));
    EXPECT_EQ(p.m_Rotation, Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(p.m_Color, Color(1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f));
    EXPECT_EQ(p.m_Rect, engine::Rect(1, 2, 3, 4));
    EXPECT_EQ(p.m_Bounds, engine::Bounds(Vector3(1, 1, 1), Vector3(2, 4, 6)));
    EXPECT_EQ(p.m_Fruit, Fruit::Pear);
    EXPECT_EQ(p.m_Range.m_Min, 0.0f); // absent: the code default stays
    EXPECT_EQ(p.m_Range.m_Max, 9.0f);
    EXPECT_THAT(p.m_List, ElementsAre(3, 1, 2));
    EXPECT_THAT(p.m_Bits, ElementsAre(true, false, true));
    ASSERT_EQ(p.m_Ranges.size(), 2u);
    EXPECT_EQ(p.m_Ranges[0].m_Min, 1.0f);
    EXPECT_EQ(p.m_Ranges[0].m_Max, 1.0f);
    EXPECT_EQ(p.m_Ranges[1].m_Max, 2.0f);

    GameObject& player = Find("Player");
    GameObject& child = Find("Everything/Child");
    ASSERT_EQ(p.m_Objects.size(), 3u);
    EXPECT_EQ(p.m_Objects[0].get(), &player);
    // An empty reference keeps its place in the list, so the child stays at index 2.
    EXPECT_EQ(p.m_Objects[1].get(), nullptr);
    EXPECT_EQ(p.m_Objects[2].get(), &child);
    EXPECT_EQ(p.m_Target.get(), &player);
    EXPECT_EQ(p.m_Other.get(), child.GetComponent<Probe>());
    EXPECT_EQ(p.m_Marker.get(), player.GetComponent<Marker>());
    EXPECT_EQ(p.m_Transform.get(), &child.transform());
    EXPECT_EQ(p.m_Settings.get(), AssetDatabase::Load<Settings>("settings/Economy"));
    EXPECT_EQ(p.m_Label, "hello");

    const Probe& c = ProbeOf("Everything/Child");
    EXPECT_FALSE(c.enabled());
    // Awake runs on a disabled component as well, as long as its object is active; the journal
    // above lists Child for the same reason.
    EXPECT_TRUE(c.hasWoken());
    EXPECT_EQ(c.m_Label, "child");
    EXPECT_EQ(c.m_Color, Color(0.5f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(c.m_Fruit, Fruit::Plum);
    EXPECT_EQ(c.m_Count, 7);
}

TEST_F(ContentLoad, SettingsAssetsLoadOnceAndMayReferToEachOther) {
    Settings* economy = AssetDatabase::Load<Settings>("settings/Economy");
    ASSERT_NE(economy, nullptr);
    EXPECT_EQ(economy->id(), "settings/Economy");
    EXPECT_EQ(economy->name(), "Economy");
    EXPECT_EQ(economy->m_Level, 3);
    EXPECT_EQ(economy->m_Fruit, Fruit::Plum);
    ASSERT_EQ(economy->m_Steps.size(), 2u);
    EXPECT_EQ(economy->m_Steps[1].m_Min, 0.0f);
    EXPECT_EQ(economy->m_Steps[1].m_Max, 5.0f);
    // The value starts at -1 and OnLoaded sets it to the number of steps. It would be 0 if
    // OnLoaded ran before the fields were read.
    EXPECT_EQ(economy->m_LoadedCount, 2); // OnLoaded ran after the fields

    // Economy refers to Second and Second back to Economy, so a loader that loaded each reference
    // anew would never finish.
    Settings* second = economy->m_Next.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_Level, 4);
    EXPECT_EQ(second->m_Next.get(), economy); // the cycle closes on the same instance
    EXPECT_EQ(AssetDatabase::Load<Settings>("settings/Second"), second);
    EXPECT_EQ(engine::Resources::Load<Settings>("settings/Economy"), economy);
    // Here a missing asset gives null, while AssetDatabase::LoadObject throws a ContentError for
    // the same id.
    EXPECT_EQ(engine::Resources::Load<Settings>("settings/Nope"), nullptr);
    EXPECT_FALSE(AssetDatabase::Exists("settings/Nope"));
}

TEST_F(ContentLoad, WorldShutdownDropsLoadedAssets) {
    engine::Ref<Settings> economy = AssetDatabase::Load<Settings>("settings/Economy");
    engine::Ref<GameObject> zone = AssetDatabase::Load<GameObject>("templates/Zone");
    ASSERT_TRUE(economy);
    ASSERT_TRUE(zone);
    // Shutdown destroys the assets, and the references turn false instead of pointing to freed
    // memory. The load below then has to build the asset again.
    engine::World::Get().Shutdown();
    EXPECT_FALSE(economy);
    EXPECT_FALSE(zone);
    Settings* again = AssetDatabase::Load<Settings>("settings/Economy");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_Level, 3);
}

TEST_F(ContentLoad, ImportersReadOtherFileKindsOnce) {
    // A static can be used in the importer without a capture, so the importer refers to nothing on
    // this test's stack even if it stays registered. The reset below gives a repeated run in the
    // same process a count from 0.
    static int calls = 0;
    calls = 0;
    AssetDatabase::RegisterImporter(".testraw", [](const std::string& path, const std::string& id) {
        ++calls;
        if (id == "imported/Bad")
            throw std::runtime_error("unsupported pixel format");
        auto asset = std::make_shared<Settings>();
        // Storing the file size shows that the importer received a path it can open: the 12
        // checked below is the size in bytes.
        asset->m_Level = static_cast<int>(std::filesystem::file_size(path));
        return std::static_pointer_cast<engine::Asset>(asset);
    });
    EXPECT_TRUE(AssetDatabase::Exists("imported/Blob"));
    Settings* blob = AssetDatabase::Load<Settings>("imported/Blob");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->m_Level, 12);
    // The importer never sets an id, so the database must have done it.
    EXPECT_EQ(blob->id(), "imported/Blob");
    EXPECT_EQ(AssetDatabase::Load<Settings>("imported/Blob"), blob);
    // The second load came from memory; otherwise the count would be 2.
    EXPECT_EQ(calls, 1);
    try {
        AssetDatabase::LoadObject("imported/Bad");
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
        // A plain exception from an importer comes out as a ContentError that names the file with
        // its extension and has no pointer part.
        EXPECT_STREQ(e.what(), "imported/Bad.testraw: unsupported pixel format");
    }
}

TEST_F(ContentLoad, TemplateInstancesTakeOverridesAndPointIntoThemselves) {
    AssetDatabase::LoadScene("scenes/Zones");

    GameObject& zoneA = Find("ZoneA");
    EXPECT_EQ(zoneA.transform().localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(zoneA.transform().localScale(), Vector3(1, 2, 1)); // not overridden: the template's
    EXPECT_EQ(zoneA.tag(), "Zone");
    EXPECT_EQ(zoneA.layer(), 3);
    const Probe& a = ProbeOf("ZoneA");
    EXPECT_EQ(a.m_Count, 5);      // overridden
    EXPECT_EQ(a.m_Label, "zone"); // from the template
    EXPECT_EQ(a.m_Target.get(), &Find("Player"));
    // A reference within the template must lead to this instance's own Trigger, not to the one in
    // the template or in ZoneB.
    EXPECT_EQ(a.m_Marker.get(), Find("ZoneA/Trigger").GetComponent<Marker>());
    EXPECT_EQ(a.m_Settings.get(), AssetDatabase::Load<Settings>("settings/Economy"));
    EXPECT_EQ(zoneA.GetComponents<Marker>().size(), 1u); // added, the template root has none
    EXPECT_NE(zoneA.transform().Find("Extra"), nullptr);
    EXPECT_FALSE(Find("ZoneA/Trigger").activeSelf());
    EXPECT_TRUE(a.hasWoken());

    const Probe& b = ProbeOf("ZoneB");
    EXPECT_FALSE(Find("ZoneB").activeSelf());
    EXPECT_FALSE(b.hasWoken());
    // The 1 is neither ZoneA's override of 5 nor the 7 that Probe starts with, so it shows that an
    // override stays with its own instance.
    EXPECT_EQ(b.m_Count, 1);
    EXPECT_EQ(b.m_Marker.get(), Find("ZoneB/Trigger").GetComponent<Marker>());

    // A template made of instances of another.
    EXPECT_EQ(ProbeOf("Pair/Right").m_Marker.get(), Find("Pair/Right/Trigger").GetComponent<Marker>());
    EXPECT_EQ(Find("Pair/Right").transform().localPosition(), Vector3(2, 0, 0));

    // The authored call of an instance goes to that instance's trigger.
    ProbeOf("ZoneA").m_OnUse.Invoke();
    EXPECT_THAT(Journal(), ::testing::Contains("Trigger:Ping"));
    ASSERT_EQ(a.m_OnUse.persistentCalls().size(), 1u);
    // Every zone's trigger has the same name and would log the same text, so only the pointer
    // proves that the call goes to ZoneA's.
    EXPECT_EQ(a.m_OnUse.persistentCalls()[0].target.get(), Find("ZoneA/Trigger").GetComponent<Probe>());

    // Templates live apart: not found by searches, never woken.
    GameObject* zone = AssetDatabase::Load<GameObject>("templates/Zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(&zone->scene(), &engine::World::Get().templateScene());
    EXPECT_FALSE(zone->GetComponent<Probe>()->hasWoken());
    EXPECT_EQ(GameObject::Find("Zone"), nullptr);
    // Asking for a component type gives the component on the template's root object.
    EXPECT_EQ(AssetDatabase::Load<Probe>("templates/Zone"), zone->GetComponent<Probe>());
}

TEST_F(ContentLoad, SceneEventRunsCallsThenListenersAndSkipsDestroyedTargets) {
    AssetDatabase::LoadScene("scenes/AllFields");
    Probe& p = ProbeOf("Everything");
    Probe& child = ProbeOf("Everything/Child");
    int listened = 0;
    p.m_OnUse.AddListener(engine::Delegate<void()>::Keyed(this, [&] {
        ++listened;
        Journal().push_back("listener:" + p.m_Label);
    }));
    p.m_OnUse.Invoke();
    // The child starts at 7, so 12 means that the authored call added 5.
    EXPECT_EQ(child.m_Count, 12);
    EXPECT_EQ(p.m_Label, "used");
    EXPECT_EQ(Journal().back(), "listener:used"); // listeners run after the authored calls

    // Clearing the label lets the next check prove that the call on the surviving target ran a
    // second time.
    p.m_Label = "reset";
    // From here on the reference child is dangling and must not be used. The event still holds a
    // call to it, which Invoke has to skip without dropping the calls and listeners after it.
    engine::Object::DestroyImmediate(&child.gameObject());
    p.m_OnUse.Invoke();
    EXPECT_EQ(p.m_Label, "used");
    EXPECT_EQ(listened, 2);
}

TEST_F(ContentLoad, AnotherSceneReplacesTheActiveOne) {
    AssetDatabase::LoadScene("scenes/AllFields");
    AssetDatabase::LoadScene("scenes/Zones");
    // Checking both scenes' objects proves a replacement; the second check alone would also pass
    // if Zones were merely added.
    EXPECT_EQ(GameObject::Find("Everything"), nullptr);
    EXPECT_NE(GameObject::Find("ZoneA"), nullptr);
}

} // namespace
} // namespace ContentTest
