/*
 * Loads a table of broken content files and checks that each fails with one precise ContentError
 * and leaves nothing behind. Each row names the asset to load, whether it is loaded as a scene or
 * as an object, and the file, pointer and problem the error must report. The single test body runs
 * once per row on the world and content root that the fixture prepares. After the error it looks
 * at the world and the journal, which must both be empty.
 */
#include "ContentFixture.h"

#include "engine/content/AssetDatabase.h"

#include <gmock/gmock.h>

namespace ContentTest {
namespace {

using engine::AssetDatabase;
using engine::ContentError;

// One row of the table. The id is what gets loaded and can differ from the file blamed:
// broken/InstanceOfBroken fails with an error in broken/BadTemplate.json.
struct BrokenCase {
    const char* id;
    // Chooses the loader: LoadScene when true, LoadObject when false. broken/WrongType is used
    // both ways, once for a bad field inside the scene and once because a scene is no object.
    bool scene;
    const char* file; // where the error is reported (a scene's broken template reports the template)
    // Path to the faulty value inside the JSON, with array positions as numbers. It is empty when
    // the error concerns the whole file, such as a missing one.
    const char* pointer;
    const char* problem; // a part of the problem text
};

// The test framework prints a row through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.id;
}

class BrokenContent : public ContentFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContent, GivesOneLineErrorAndLeavesNothingBuilt) {
    const BrokenCase& c = GetParam();
    try {
        if (c.scene)
            AssetDatabase::LoadScene(c.id);
        else
            AssetDatabase::LoadObject(c.id);
        // FAIL returns from the test at once, so the checks below run only after a ContentError
        // was caught.
        FAIL() << "no error for " << c.id;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), c.file);
        EXPECT_EQ(e.pointer(), c.pointer);
        // Only a part is compared, which lets a row leave out details: the number overflow rows
        // stop at "column" and do not fix its number.
        EXPECT_THAT(e.problem(), ::testing::HasSubstr(c.problem));
        const std::string what = e.what();
        // The pointer and its separator drop out together when the pointer is empty, giving "file:
        // problem" and not "file: : problem".
        EXPECT_EQ(what, e.pointer().empty() ? e.file() + ": " + e.problem()
                                            : e.file() + ": " + e.pointer() + ": " + e.problem());
        EXPECT_EQ(what.find('\n'), std::string::npos);
    }
    // No object of the broken file survives, in the scene or among the templates, and nothing woke.
    EXPECT_THAT(engine::World::Get().Objects(true), ::testing::IsEmpty());
    // Probe::Awake writes to the journal, so an empty journal shows that no probe woke before the
    // load failed.
    EXPECT_THAT(Journal(), ::testing::IsEmpty());
    // A broken asset is not remembered as loaded: asking again fails again.
    if (!c.scene) {
        // A half-built object kept in the cache would be returned here without an error.
        EXPECT_THROW(AssetDatabase::LoadObject(c.id), ContentError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    ::testing::Values(BrokenCase{"broken/Truncated", true, "broken/Truncated.json", "", "invalid JSON at byte 53"},
                      BrokenCase{"broken/WrongType", true, "broken/WrongType.json",
                                 "/scene/objects/1/components/1/fields/m_Speed", "expected a number, found a string"},
                      BrokenCase{"broken/UnknownComponent", true, "broken/UnknownComponent.json",
                                 "/scene/objects/1/components/0/type", "unknown component type 'ContentTest.Nope'"},
                      BrokenCase{"broken/UnknownField", true, "broken/UnknownField.json",
                                 "/scene/objects/1/components/0/fields/m_Sped", "unknown field 'm_Sped'"},
                      BrokenCase{"broken/UnknownKey", true, "broken/UnknownKey.json", "/scene/objects/1/chidlren",
                                 "unknown key 'chidlren'"},
                      BrokenCase{"broken/Dangling", true, "broken/Dangling.json",
                                 "/scene/objects/1/components/0/fields/m_Target",
                                 "dangling reference: no object 'Ok/Missing'"},
                      BrokenCase{"broken/WrongRefType", true, "broken/WrongRefType.json",
                                 "/scene/objects/1/components/0/fields/m_Marker",
                                 "no component that is a ContentTest.Marker"},
                      BrokenCase{"broken/MissingAsset", true, "broken/MissingAsset.json",
                                 "/scene/objects/1/components/0/fields/m_Settings", "missing asset 'settings/Nope'"},
                      BrokenCase{"broken/UnknownMethod", true, "broken/UnknownMethod.json",
                                 "/scene/objects/1/components/0/fields/m_OnUse/0/method", "unknown method 'Explode'"},
                      BrokenCase{"broken/WrongArgument", true, "broken/WrongArgument.json",
                                 "/scene/objects/1/components/0/fields/m_OnUse/0/arg", "takes an integer argument"},
                      BrokenCase{"broken/MissingTemplate", true, "broken/MissingTemplate.json",
                                 "/scene/objects/1/instance", "missing template 'templates/Nope'"},
                      BrokenCase{"broken/InstanceOfBroken", true, "broken/BadTemplate.json",
                                 "/template/children/0/components/0/fields/m_V3",
                                 "expected an array of 3 numbers, found an array of 2"},
                      BrokenCase{"broken/Absent", true, "broken/Absent.json", "", "not found"},
                      // Numbers beyond a double: the parser itself gives no place, the pointer is found anyway.
                      BrokenCase{"broken/NumberOverflow", true, "broken/NumberOverflow.json",
                                 "/scene/objects/1/components/1/fields/m_Speed",
                                 "number overflow parsing '1e400' (line 2, column"},
                      BrokenCase{"broken/NumberOverflowAsset", false, "broken/NumberOverflowAsset.json",
                                 "/fields/m_Steps/1/m_Max", "number overflow parsing '-2e308' (line 1, column"},
                      BrokenCase{"broken/FloatRange", true, "broken/FloatRange.json",
                                 "/scene/objects/0/components/0/fields/m_V3/1", "number out of range for a float"},
                      BrokenCase{"broken/FloatRangeScalar", true, "broken/FloatRangeScalar.json",
                                 "/scene/objects/0/components/0/fields/m_Speed", "number out of range for a float"},
                      BrokenCase{"broken/FloatRangeColor", true, "broken/FloatRangeColor.json",
                                 "/scene/objects/0/components/0/fields/m_Color/1", "number out of range for a float"},
                      BrokenCase{"broken/SelfInstance", false, "broken/SelfInstance.json",
                                 "/template/children/0/children/0/instance", "contains an instance of itself"},
                      BrokenCase{"broken/BadEnum", false, "broken/BadEnum.json", "/fields/m_Fruit",
                                 "unknown enum value \"Banana\" (expected one of Apple, Pear, Plum)"},
                      BrokenCase{"broken/UnknownAssetType", false, "broken/UnknownAssetType.json", "/type",
                                 "unknown asset type 'ContentTest.Nothing'"},
                      BrokenCase{"broken/WrongType", false, "broken/WrongType.json", "", "is a scene"},
                      BrokenCase{"settings/Nope", false, "settings/Nope.json", "", "not found"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) {
        // Test names must be unique and cannot contain a slash. The suffix keeps the two
        // broken/WrongType rows apart, as broken_WrongType and broken_WrongTypeAsset.
        std::string name = std::string(param.param.id) + (param.param.scene ? "" : "Asset");
        for (char& ch : name)
            if (ch == '/')
                ch = '_';
        return name;
    });

} // namespace
} // namespace ContentTest
