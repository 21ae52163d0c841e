/*
 * Checks the two halves of the observer tool: the static Observer operations, which accept calls
 * but keep no entries and run no callbacks, and ObserverEntry, which works out its mode and value
 * type from its constructor arguments. Entries are built directly here, because nothing passed to
 * Observer can be read back from it. The last test runs a component over several frames and finds
 * the entry list still empty.
 */
#include "EngineTest.h"

#include "Novu/Tools/Observer.h"
#include "Novu/Tools/ObserverEntry.h"
#include "Novu/Tools/ObserverTest.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"

#include <string>

namespace {

using engine::testing::EngineTest;
using Novu::Tools::Observer;
using Novu::Tools::ObserverEntryType;
using Novu::Tools::Types::ObserverCategory;
using Novu::Tools::Types::ObserverEntry;
using Novu::Tools::Types::ObserverEntryMode;

class ObserverPanelTest : public EngineTest {};

TEST_F(ObserverPanelTest, OperationsStoreNothingAndInvokeNothing) {
    int invoked = 0;
    Observer::Seperator("cat");
    Observer::Header("cat", "Head");
    Observer::Log("cat", "x", 5);
    // Both callbacks raise the same counter, so a single zero check covers the value and the
    // button.
    Observer::Value("cat", "x", 5, [&](const std::any&) { ++invoked; });
    Observer::Button("cat", "b", [&] { ++invoked; });
    Observer::ToggleCategories(true);
    Observer::ClearCategory(ObserverCategory("cat"));
    Observer::ClearAll();
    EXPECT_EQ(invoked, 0);
    EXPECT_TRUE(Observer::Entries.empty());
}

enum class Sample { One };

TEST_F(ObserverPanelTest, EntriesClassifyTheirValue) {
    // Passing a callback that takes std::any selects the constructor for editable values; without
    // it, the same value would make a log entry.
    const auto noop = [](const std::any&) {};
    struct Case {
        ObserverEntry entry;
        ObserverEntryType expected;
    };
    // Classification goes by exact type: 1.5f is Float and 1.5 is Double, and a string literal
    // counts as String just like std::string. Vector4 has no category of its own and ends as None.
    const Case cases[] = {
        {ObserverEntry("s", std::string("t"), noop), ObserverEntryType::String},
        {ObserverEntry("s", "literal", noop), ObserverEntryType::String},
        {ObserverEntry("b", true, noop), ObserverEntryType::Boolean},
        {ObserverEntry("i", 1, noop), ObserverEntryType::Integer},
        {ObserverEntry("f", 1.5f, noop), ObserverEntryType::Float},
        {ObserverEntry("d", 1.5, noop), ObserverEntryType::Double},
        {ObserverEntry("v2", engine::Vector2(1, 2), noop), ObserverEntryType::Vector2},
        {ObserverEntry("v3", engine::Vector3(1, 2, 3), noop), ObserverEntryType::Vector3},
        {ObserverEntry("c", engine::Color::red(), noop), ObserverEntryType::Color},
        {ObserverEntry("e", Sample::One, noop), ObserverEntryType::Enum},
        {ObserverEntry("v4", engine::Vector4(1, 1, 1, 1), noop), ObserverEntryType::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entry.EntryValueType, c.expected) << c.entry.EntryName;
        EXPECT_EQ(c.entry.EntryMode, ObserverEntryMode::Value);
        // This holds for the None case too, so an unclassified value is still stored.
        EXPECT_TRUE(c.entry.Value.has_value());
        EXPECT_TRUE(static_cast<bool>(c.entry.ValueCallback));
    }
    // The cached value starts out equal to the value. any_cast throws on a different type, so this
    // also proves that an int was stored.
    EXPECT_EQ(std::any_cast<int>(ObserverEntry("i", 3, noop).CachedValue), 3);
}

TEST_F(ObserverPanelTest, EntryConstructorsPickTheirMode) {
    EXPECT_EQ(ObserverEntry().EntryMode, ObserverEntryMode::Seperator);
    EXPECT_EQ(ObserverEntry().EntryName, "");
    EXPECT_EQ(ObserverEntry("Title").EntryMode, ObserverEntryMode::Seperator);
    EXPECT_EQ(ObserverEntry("Title").EntryName, "Title");
    // A second argument that cannot be called makes a log entry.
    const ObserverEntry logged("L", 2.0f);
    EXPECT_EQ(logged.EntryMode, ObserverEntryMode::Log);
    EXPECT_EQ(std::any_cast<float>(logged.Value), 2.0f);
    const ObserverEntry button("B", std::function<void()>([] {}));
    EXPECT_EQ(button.EntryMode, ObserverEntryMode::Button);
    EXPECT_TRUE(static_cast<bool>(button.Callback));
    // A bare lambda is not a std::function, yet it must become a button and not be stored as a
    // logged value.
    const ObserverEntry lambdaButton("B", [] {});
    EXPECT_EQ(lambdaButton.EntryMode, ObserverEntryMode::Button);
}

TEST_F(ObserverPanelTest, SampleComponentHasNoVisibleEffect) {
    auto* sample = engine::GameObject::Create("sample")->AddComponent<Novu::Tools::Tests::ObserverTest>();
    Frames(3);
    // The fields still hold these values after three frames.
    EXPECT_EQ(sample->m_IntTest, 1);
    EXPECT_EQ(sample->m_StringTest, "Test Value");
    EXPECT_FALSE(log.Contains("Hello, World!"));
    EXPECT_TRUE(Observer::Entries.empty());
}

} // namespace
