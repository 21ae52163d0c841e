/*
 * Tests how CorvelSettings::ins() loads its asset: the authored one, one written by the test, a
 * missing one and a broken one. Tests that need their own content call UseSettingsFile before
 * ins(), which moves the asset root to a temporary folder. The root is shared by the process, so
 * the fixture saves it and restores it after each test. Load failures show up as a null result
 * together with error entries in the log.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/CorvelSettings.h"
#include "engine/content/AssetDatabase.h"

#include <string>

namespace {

using Corvel::CorvelSettings;
using engine::AssetDatabase;
using engine::LogLevel;

class CorvelSettingsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        originalRoot = AssetDatabase::root();
    }
    void TearDown() override {
        AssetDatabase::SetRoot(originalRoot);
        EngineTest::TearDown();
    }
    // Points content at a private folder holding `json` as the runtime's settings (nothing when empty).
    void UseSettingsFile(const std::string& json) {
        // With an empty string no file is written, so the new root has no settings asset; this is
        // how the missing case is set up.
        if (!json.empty())
            corvel_test::WriteFile(content.path() / "Corvel" / "CorvelSettings.json", json);
        AssetDatabase::SetRoot(content.str());
        AssetDatabase::Clear();
    }

    std::string originalRoot;
    // A fixture member, so the folder is deleted only after TearDown has pointed the root
    // elsewhere.
    corvel_test::TempFolder content;
};

// Uses the root that was set before the test, so it reads the real authored asset and not a file
// of its own.
TEST_F(CorvelSettingsTest, TheAuthoredAssetLoadsOnceWithTheAndroidRecordAndNoKeys) {
    CorvelSettings* settings = CorvelSettings::ins();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(CorvelSettings::ins(), settings);
    // Only a lower bound, so the authored build number can rise without a change here.
    EXPECT_GE(settings->buildNumber, 1);
    // The platform pointer refers to a record inside the same settings object, so addresses are
    // compared, not contents.
    ASSERT_EQ(settings->platform, &settings->platform_Android);
    EXPECT_EQ(settings->platform_Android.PlatformKey, "Android");
    EXPECT_EQ(settings->platform_IOS.PlatformKey, "IOS");
    // No key or token is authored.
    for (const Corvel::PlatformConfig* record : {&settings->platform_Android, &settings->platform_IOS})
        for (const std::string* key :
             {&record->AdNetworkKey, &record->AdMediationKey, &record->AdMediationInterstitialKey,
              &record->AdMediationRewardedKey, &record->AdMediationBannerKey, &record->AdMediationAppOpenKey,
              &record->AdExchangeKey, &record->AdExchangeInterstitialKey, &record->AdExchangeRewardedKey,
              &record->AdExchangeBannerKey, &record->AttributionEventToken, &record->AttributionPurchaseToken,
              &record->RepeatedInterstitialEvent.attributionToken, &record->RepeatedRewardedEvent.analyticsToken})
            EXPECT_TRUE(key->empty());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(CorvelSettingsTest, FieldsComeFromTheFileAndTheOthersKeepTheirDefaults) {
    UseSettingsFile(R"({"type": "Corvel.CorvelSettings", "fields": {
        "buildNumber": 42, "LogLevel": "ERROR", "PushInterval": 6.5,
        "ABTestElements": [{"Name": "shop", "Percent": 0.5, "GroupCount": 3}],
        "platform_IOS": {"PlatformKey": "authored", "ClickRewardedEvents": [{"count": 4}]}}})");
    CorvelSettings* settings = CorvelSettings::ins();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->buildNumber, 42);
    // Two enums share this name: the settings field uses Corvel::LogLevel, while the plain
    // LogLevel in this file is the engine's, used for counting log entries.
    EXPECT_EQ(settings->LogLevel, Corvel::LogLevel::ERROR);
    EXPECT_FLOAT_EQ(settings->PushInterval, 6.5f);
    ASSERT_EQ(settings->ABTestElements.size(), 1u);
    EXPECT_EQ(settings->ABTestElements[0].Name, "shop");
    EXPECT_EQ(settings->ABTestElements[0].GroupCount, 3);
    // The key of a record is always the platform's own.
    EXPECT_EQ(settings->platform_IOS.PlatformKey, "IOS");
    // Only the key of the record is overridden; the rest of what the file gives for that platform
    // is kept.
    ASSERT_EQ(settings->platform_IOS.ClickRewardedEvents.size(), 1u);
    EXPECT_EQ(settings->platform_IOS.ClickRewardedEvents[0].count, 4);

    // From here on the fields are absent from the JSON, so they show the defaults of the class.
    EXPECT_EQ(settings->ApplicationID, 0);
    EXPECT_TRUE(settings->packageAutoUpdate);
    EXPECT_FLOAT_EQ(settings->GDPRBannerAnchorY, 0.8f);
    EXPECT_TRUE(settings->initNotification);
    EXPECT_EQ(settings->NotificationTitle, "We missed you!");
    EXPECT_EQ(settings->NotificationMessage, "Isn't it the perfect time for a little more?");

    // Reset also discards values that came from the file: PushInterval goes from 6.5 back to 3 and
    // LogLevel from ERROR to WARNING.
    settings->Reset();
    EXPECT_FLOAT_EQ(settings->PushInterval, 3.0f);
    EXPECT_EQ(settings->LogLevel, Corvel::LogLevel::WARNING);
}

// A failed load is neither remembered nor reported just once: two calls give two null results and
// two log lines.
TEST_F(CorvelSettingsTest, AMissingAssetLogsOnEveryUse) {
    UseSettingsFile("");
    EXPECT_EQ(CorvelSettings::ins(), nullptr);
    EXPECT_EQ(CorvelSettings::ins(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "CorvelSettings:null"), 2u);
}

// One text value in an integer field rejects the whole asset, so the caller gets null and no
// partly filled object. The log has to name both the field's path and the asset; the counts are
// separate, so the texts may stand in one entry or in several.
TEST_F(CorvelSettingsTest, ABrokenAssetIsLoggedWithItsPlaceAndCountsAsMissing) {
    UseSettingsFile(R"({"type": "Corvel.CorvelSettings", "fields": {"buildNumber": "seven"}})");
    EXPECT_EQ(CorvelSettings::ins(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "CorvelSettings:null"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "/fields/buildNumber"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Corvel/CorvelSettings"), 1u);
}

} // namespace
