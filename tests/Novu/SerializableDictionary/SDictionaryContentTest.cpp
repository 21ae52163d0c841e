/*
 * Checks that tables and value types are filled from stored content, first in a settings asset and
 * then in a scene whose components use their tables as frames run. Both tests resolve their ids
 * against the fixtures folder, which the fixture sets as asset root and swaps back afterwards. The
 * scene test depends on order: authored references are checked before a frame runs, and the log is
 * read after set amounts of simulated time.
 */
#include "EngineTest.h"

#include "Novu/SerializableDictionary/Demo1.h"
#include "Novu/SerializableDictionary/Demo2.h"
#include "Novu/SerializableDictionary/EnemyType.h"
#include "Novu/SerializableDictionary/SDictionary.h"
#include "Novu/Types/Coordinate.h"
#include "Novu/Types/MinMaxRange.h"
#include "Novu/Types/Observable.h"

#include "engine/content/Asset.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Vector3.h"

#include <string>

namespace NovuTest {
// A settings asset holding the kit's serializable value types.
class LayoutSettings : public engine::Asset {
public:
    Novu::SerializableDictionary::SDictionary<engine::Vector3, Novu::SerializableDictionary::EnemyType> m_Layout;
    Novu::Types::MinMaxRange m_Range;
    Novu::Coordinate m_Cell;
    Novu::Types::Observable<int> m_Count;

    // The strings are the field names used in stored content, so renaming one here means renaming
    // it in the stored asset too.
    void Serialize(engine::Fields& f) override {
        f("m_Layout", m_Layout);
        f("m_Range", m_Range);
        f("m_Cell", m_Cell);
        f("m_Count", m_Count);
    }
};
} // namespace NovuTest

ENGINE_TYPE_NAME(NovuTest::LayoutSettings, "NovuTest.LayoutSettings")
ENGINE_REGISTER_ASSET(NovuTest::LayoutSettings)

namespace {

using engine::testing::EngineTest;
using Novu::SerializableDictionary::EnemyType;

class SDictionaryContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_OldRoot = engine::AssetDatabase::root();
        // The macro must be a string literal, as it is joined to the path at compile time. This
        // keeps the test independent of the working directory.
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/Novu/fixtures");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::SetRoot(m_OldRoot);
    }

private:
    std::string m_OldRoot;
};

TEST_F(SDictionaryContentTest, StoredFormLoadsKeysAndValues) {
    const auto* settings = engine::AssetDatabase::Load<NovuTest::LayoutSettings>("settings/Layout");
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->m_Layout.Count(), 2);
    EXPECT_EQ(settings->m_Layout.GetValue(engine::Vector3(1, 2, 3)), EnemyType::Sorcerer);
    // Vector keys compare exactly. 0.5 has an exact binary form, so the parsed key equals the
    // literal.
    EXPECT_EQ(settings->m_Layout.GetValue(engine::Vector3(0, 0.5f, 0)), EnemyType::Warrior);
    EXPECT_FLOAT_EQ(settings->m_Range.GetFraction(4), 0.5f);
    EXPECT_EQ(settings->m_Cell, Novu::Coordinate(4, -2));
    EXPECT_EQ(settings->m_Count.Value(), 7);
}

TEST_F(SDictionaryContentTest, DemoScenesUseTheirTables) {
    engine::AssetDatabase::LoadScene("scenes/TableDemo");
    auto* demos = engine::GameObject::Find("Demos");
    ASSERT_NE(demos, nullptr);
    auto* demo1 = demos->GetComponent<Novu::SerializableDictionary::Demo1>();
    ASSERT_EQ(demo1->m_ExampleDictionary.Count(), 2);
    EXPECT_EQ(demo1->m_ExampleDictionary.GetValue(engine::GameObject::Find("A")).get(),
              &engine::GameObject::Find("B")->transform());
    // The unassigned key matches only an empty key.
    EXPECT_FALSE(demo1->m_ExampleDictionary.GetValue(engine::Ref<engine::GameObject>()));

    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Contains Key"));
    EXPECT_FALSE(log.Contains("Not Contains Key"));
    EXPECT_EQ(demo1->m_StringIntDictionary.Keys(), (std::vector<std::string>{"A", "B", "C"}));

    EXPECT_TRUE(log.Contains("Demo2 started"));
    // The first spawn is due within this time and the second is not. The next 40 frames add 1 s,
    // which brings the second in.
    Frames(50, 0.025f); // 1.25 s
    EXPECT_TRUE(log.Contains("Warrior object spawned with `Warrior` key!"));
    EXPECT_FALSE(log.Contains("Rouge object spawned"));
    Frames(40, 0.025f);
    EXPECT_TRUE(log.Contains("Rouge object spawned with `Rouge` key!"));
    // Counts the enemies of both spawns together, so a repeated spawn would fail here.
    EXPECT_EQ(engine::FindObjectsOfType<Novu::SerializableDictionary::Enemy>().size(), 2u);
}

} // namespace
