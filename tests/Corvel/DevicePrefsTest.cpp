/*
 * Tests DevicePrefs, which keeps each value in PlayerPrefs under the device identifier followed by
 * the key. A value found only under the bare key is moved to the per-device key when the int,
 * float or string getter first reads it. The tests write through one of the two classes and look
 * through the other, which shows where a value really lies.
 */
#include "EngineTest.h"

#include "Corvel/DevicePrefs.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <climits>
#include <string>

namespace {

using Corvel::DevicePrefs;
using engine::PlayerPrefs;

class DevicePrefsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store is opened in memory and emptied, so each test starts without values and leaves
        // none behind.
        PlayerPrefs::Open(":memory:");
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        EngineTest::TearDown();
    }
    // Builds the stored key with the identifier first: for an identifier "X" and the key "k" it is
    // "Xk".
    static std::string Device(const std::string& key) { return engine::Application::deviceUniqueIdentifier() + key; }
};

TEST_F(DevicePrefsTest, ABareValueMovesToThePerDeviceKeyOnItsFirstRead) {
    PlayerPrefs::SetString("k", "12");
    EXPECT_EQ(DevicePrefs::GetString("k"), "12");
    EXPECT_EQ(PlayerPrefs::GetString(Device("k")), "12");
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    // The bare key is gone by now, so getting "12" and not "other" shows that the second read
    // found the moved value.
    EXPECT_EQ(DevicePrefs::GetString("k", "other"), "12");

    PlayerPrefs::SetInt("level", 7);
    EXPECT_EQ(DevicePrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt(Device("level")), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));

    PlayerPrefs::SetFloat("volume", 0.25f);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("volume", 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Device("volume")), 0.25f);
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(DevicePrefsTest, AMissingValueGivesTheDefaultAndWritesNothing) {
    EXPECT_EQ(DevicePrefs::GetInt("none"), 0);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(DevicePrefs::GetString("none", "fallback"), "fallback");
    // The dump covers the whole store, so an empty object proves that no default was saved under
    // either form of the key.
    EXPECT_EQ(PlayerPrefs::DumpJson(), "{}");
}

// With a per-device value present there is nothing to move: the read gives 1, and the bare 2 is
// neither deleted nor copied over it.
TEST_F(DevicePrefsTest, APerDeviceValueWinsAndTheBareKeyStaysUntouched) {
    PlayerPrefs::SetInt(Device("k"), 1);
    PlayerPrefs::SetInt("k", 2);
    EXPECT_EQ(DevicePrefs::GetInt("k"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 2);
}

TEST_F(DevicePrefsTest, StoredSentinelsAreOrdinaryValues) {
    // Storing the marker string itself must not look like a missing value; if it did, the read
    // would fall through to "legacy" and move it.
    PlayerPrefs::SetString(Device("s"), DevicePrefs::unexistingString);
    PlayerPrefs::SetString("s", "legacy");
    EXPECT_EQ(DevicePrefs::GetString("s"), DevicePrefs::unexistingString);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));

    // The lowest int, and the lowest float below, are real values too: they are moved and returned
    // in place of the passed defaults.
    PlayerPrefs::SetInt("i", INT_MIN);
    EXPECT_EQ(DevicePrefs::GetInt("i", 5), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt(Device("i")), INT_MIN);

    PlayerPrefs::SetFloat("f", -3.4028235e38f);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("f", 1.0f), -3.4028235e38f);

    // Values equal to the defaults the presence test reads with are found too.
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("zero", 0);
    PlayerPrefs::SetFloat("fzero", 0.0f);
    // The defaults passed here differ from the stored values, so a result of "" or 0 can only come
    // from the store.
    EXPECT_EQ(DevicePrefs::GetString("empty", "x"), "");
    EXPECT_EQ(DevicePrefs::GetInt("zero", 9), 0);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("fzero", 9.0f), 0.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("zero"));
}

// The getters ask for a value of their own type. The int 3 gives a string or float read only its
// default, and it is not moved either, so a later int read still finds it.
TEST_F(DevicePrefsTest, AValueOfAnotherTypeCountsAsMissingAndIsKept) {
    PlayerPrefs::SetInt("mixed", 3);
    EXPECT_EQ(DevicePrefs::GetString("mixed", "d"), "d");
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("mixed", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("mixed"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey(Device("mixed")));
}

TEST_F(DevicePrefsTest, BoolsAreTheIntOneUnderThePerDeviceKey) {
    PlayerPrefs::SetInt(Device("two"), 2);
    // Only the int 1 counts as true: a stored 2 reads as false even though the default is true.
    EXPECT_FALSE(DevicePrefs::GetBool("two", true));
    EXPECT_TRUE(DevicePrefs::GetBool("unset", true));
    EXPECT_FALSE(DevicePrefs::GetBool("unset"));
    // GetBool does not look at the bare key, so this 1 is not found and the default false is
    // returned.
    PlayerPrefs::SetInt("bare", 1);
    EXPECT_FALSE(DevicePrefs::GetBool("bare"));
    DevicePrefs::SetBool("flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt(Device("flag")), 1);
    EXPECT_TRUE(DevicePrefs::GetBool("flag"));
    DevicePrefs::SetBool("flag", false);
    // The default 7 tells a stored 0 from a missing key: SetBool(false) writes 0 and does not
    // delete the entry.
    EXPECT_EQ(PlayerPrefs::GetInt(Device("flag"), 7), 0);
}

TEST_F(DevicePrefsTest, SettersWriteOnlyThePerDeviceKeyAndHasKeySeesEither) {
    DevicePrefs::SetInt("n", 11);
    DevicePrefs::SetFloat("x", 1.25f);
    DevicePrefs::SetString("s", "text");
    EXPECT_EQ(DevicePrefs::GetInt("n"), 11);
    EXPECT_FLOAT_EQ(DevicePrefs::GetFloat("x"), 1.25f);
    EXPECT_EQ(DevicePrefs::GetString("s"), "text");
    for (const char* key : {"n", "x", "s"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(DevicePrefs::HasKey(key)) << key;
    }
    // HasKey accepts a value that has not been moved yet, whereas the three keys above were found
    // only in their per-device form.
    PlayerPrefs::SetInt("bareOnly", 1);
    EXPECT_TRUE(DevicePrefs::HasKey("bareOnly"));
    EXPECT_FALSE(DevicePrefs::HasKey("nowhere"));
}

} // namespace
