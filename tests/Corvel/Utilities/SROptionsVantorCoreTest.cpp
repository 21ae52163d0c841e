/*
 * Checks the debug action that counts presses: a press logs the build number, except the fifth,
 * which deletes the saved data and asks the application to quit. Because that press really deletes
 * the persistent data folder, SetUp first points the application at a temporary folder, and
 * TearDown restores the original paths. The other tests cover missing settings and the list of
 * actions offered by the shared instance.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/Common.h"
#include "Corvel/Utilities/SROptionsVantorCore.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Corvel::Utilities::SROptionsVantorCore;
using engine::LogLevel;
using engine::PlayerPrefs;

class SROptionsVantorCoreTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        originalData = engine::Application::persistentDataPath();
        originalRoot = engine::AssetDatabase::root();
        // A subfolder rather than the temporary root itself, so the whole data folder can be
        // deleted while files beside it show whether the deletion went too far.
        data = root.path() / "files";
        fs::create_directories(data);
        engine::Application::SetPersistentDataPath(data.string());
        PlayerPrefs::Open(":memory:");
    }
    void TearDown() override {
        // The quitting event outlives the test. The handler has to go before the original data
        // path is back, or a later quit could run it against that path.
        engine::Application::quitting().Remove(&Corvel::Common::DeleteAllSave);
        PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(originalData);
        engine::AssetDatabase::SetRoot(originalRoot);
        EngineTest::TearDown();
    }

    std::string originalData;
    std::string originalRoot;
    corvel_test::TempFolder root;
    fs::path data;
};

TEST_F(SROptionsVantorCoreTest, TheFifthPressWipesEverySaveAndQuits) {
    const fs::path outside = root.path() / "outside";
    corvel_test::WriteFile(outside / "keep.txt", "keep");
    corvel_test::WriteFile(data / "a.txt", "a");
    corvel_test::WriteFile(data / "sub" / "b.txt", "b");
    // A link inside the data folder that leads out of it. The wipe has to remove the link itself
    // and not follow it, so keep.txt must survive.
    fs::create_directory_symlink(outside, data / "link");
    PlayerPrefs::SetInt("save_key", 4);

    SROptionsVantorCore options;
    for (int press = 1; press <= 4; ++press)
        options.DeleteSave_x5();
    EXPECT_EQ(log.Count(LogLevel::Warning, "buildNumber:"), 4u);
    EXPECT_TRUE(fs::exists(data / "a.txt"));
    EXPECT_TRUE(PlayerPrefs::HasKey("save_key"));
    EXPECT_FALSE(engine::Application::isQuitRequested());

    options.DeleteSave_x5();
    // Still 4, so the fifth press wipes instead of logging.
    EXPECT_EQ(log.Count(LogLevel::Warning, "buildNumber:"), 4u);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_FALSE(PlayerPrefs::HasKey("save_key"));
    // symlink_status does not follow links, so this holds only when nothing at all is left under
    // that path, the folder itself included.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));

    // When quitting did not end the app, later presses log the build number again.
    options.DeleteSave_x5();
    EXPECT_EQ(log.Count(LogLevel::Warning, "buildNumber:"), 5u);
    // The counter is not reset by the wipe. The sixth press logs again, so only a count of exactly
    // 5 deletes.
    EXPECT_EQ(options.clickDelete, 6);
}

TEST_F(SROptionsVantorCoreTest, PressesLogTheAuthoredBuildNumberOrNothingWithoutSettings) {
    corvel_test::TempFolder content;
    corvel_test::WriteFile(content.path() / "Corvel" / "CorvelSettings.json",
                           R"({"type": "Corvel.CorvelSettings", "fields": {"buildNumber": 317}})");
    engine::AssetDatabase::SetRoot(content.str());
    // Assets already loaded from the earlier root would otherwise be served again instead of the
    // file written above.
    engine::AssetDatabase::Clear();
    SROptionsVantorCore options;
    options.DeleteSave_x5();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "buildNumber:317"));

    log.Clear();
    engine::World::Get().Shutdown(); // drops the loaded settings
    fs::remove(content.path() / "Corvel" / "CorvelSettings.json");
    // With both the loaded object and its file gone, the press logs one error in place of the
    // warning. It is only the second press of this instance, so nothing is wiped.
    options.DeleteSave_x5();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, "CorvelSettings:null"), 1u);
}

TEST_F(SROptionsVantorCoreTest, TheContainerListsOneActionInTheCorvelCategory) {
    const auto& actions = SROptionsVantorCore::ins->actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].category, "Corvel");
    EXPECT_EQ(actions[0].name, "DeleteSave_x5");
    // The instance is shared by the whole process and may have been pressed before, so the test
    // compares with the earlier count instead of a fixed number.
    const int before = SROptionsVantorCore::ins->clickDelete;
    actions[0].run();
    EXPECT_EQ(SROptionsVantorCore::ins->clickDelete, before + 1);
}

} // namespace
