/*
 * Supplies the types that the content tests fill from files and then inspect. The loader passes a
 * Fields object to Serialize, which pairs each key with a member; a key absent from the file
 * leaves the member's initial value. Probe and Settings refer to each other's kind of data through
 * Ref, and Probe reports what happens to it in the shared journal.
 */
#pragma once
// Components and a settings asset that declare one field of every kind, registered for the content tests.
#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace ContentTest {

// What the test components did, in order ("Name:Awake", "Name:Ping", ...).
std::vector<std::string>& Journal();

// The gap before Plum separates value from position: a loader that stored the index of the name
// would give 2 instead of 7.
enum class Fruit { Apple, Pear, Plum = 7 };

// A plain struct nested in other types, read by the same kind of Serialize. With only m_Max given
// as 9, the range becomes 0 to 9.
struct Range {
    float m_Min = 0.0f;
    float m_Max = 1.0f;
    void Serialize(engine::Fields& f) {
        f("m_Min", m_Min);
        f("m_Max", m_Max);
    }
};

class Marker : public engine::Component {};

class Settings : public engine::Asset {
public:
    void Serialize(engine::Fields& f) override {
        f("m_Level", m_Level);
        f("m_Steps", m_Steps);
        f("m_Next", m_Next);
        f("m_Fruit", m_Fruit);
    }
    void OnLoaded() override { m_LoadedCount = static_cast<int>(m_Steps.size()); }

    int m_Level = 1;
    std::vector<Range> m_Steps;
    engine::Ref<Settings> m_Next;
    Fruit m_Fruit = Fruit::Apple;
    // Stays at -1 until OnLoaded runs, so "never called" differs from "called with no steps".
    int m_LoadedCount = -1;
};

class Probe : public engine::Component {
public:
    void Serialize(engine::Fields& f) override;
    void Awake() override { Journal().push_back(name() + ":Awake"); }
    void Ping() { Journal().push_back(name() + ":Ping"); }
    void Add(int amount) { m_Count += amount; }
    void SetLabel(std::string label) { m_Label = std::move(label); }

    bool m_Flag = false;
    // Starts at a value other than 0, so a field left untouched can be told from one that was
    // zeroed.
    int m_Count = 7;
    long long m_Big = 0;
    float m_Speed = 1.5f;
    double m_Precise = 0.0;
    std::string m_Label = "default";
    engine::Vector2 m_V2;
    engine::Vector3 m_V3;
    engine::Vector4 m_V4;
    engine::Vector2Int m_V2i;
    engine::Vector3Int m_V3i;
    engine::Quaternion m_Rotation = engine::Quaternion::identity();
    engine::Color m_Color;
    engine::Rect m_Rect;
    engine::Bounds m_Bounds;
    Fruit m_Fruit = Fruit::Apple;
    Range m_Range;
    std::vector<int> m_List;
    std::vector<bool> m_Bits;
    std::vector<Range> m_Ranges;
    std::vector<engine::Ref<engine::GameObject>> m_Objects;
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<Probe> m_Other;
    engine::Ref<Marker> m_Marker;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<Settings> m_Settings;
    engine::SceneEvent m_OnUse;
};

// Registered nowhere: copies of a hierarchy go without it.
class Unregistered : public engine::Component {};

} // namespace ContentTest

// The numbers must match the enumerators, 7 for Plum included. The names are what content files
// write, and an unknown name is reported with this list in this order.
template <> struct engine::EnumNames<ContentTest::Fruit> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Apple"}, {1, "Pear"}, {7, "Plum"}}};
};
