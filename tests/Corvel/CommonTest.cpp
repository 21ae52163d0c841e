/*
 * Checks the wiping of saved data against real files in a temporary folder. The fixture redirects
 * the persistent data path there and opens a separate preference store, then undoes both after
 * each test. The tests read results from the file system and from the captured log, whose
 * "delete:" lines show what was removed and in which order. Several of them swap HOME for a
 * temporary folder, so that refusing to delete a home folder can be tried without involving the
 * real one.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/Common.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Corvel::Common;
using engine::LogLevel;
using engine::PlayerPrefs;

// Paths of the "delete:" lines, in log order.
std::vector<std::string> Deleted(const engine::LogCapture& log) {
    // Matching at position 0 leaves out messages that merely mention the word, and substr(7) cuts
    // off the seven characters of "delete:".
    std::vector<std::string> paths;
    for (const auto& entry : log.entries())
        if (entry.level == LogLevel::Info && entry.message.rfind("delete:", 0) == 0)
            paths.push_back(entry.message.substr(7));
    return paths;
}

// The data path, the quit handlers and HOME are shared by the whole process, so whatever a test
// changes has to be put back before the next one runs.
class CommonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        originalData = engine::Application::persistentDataPath();
        data = root.path() / "files";
        fs::create_directories(data);
        engine::Application::SetPersistentDataPath(data.string());
        PlayerPrefs::Open(":memory:");
    }
    void TearDown() override {
        // DeleteAllSaveAndQuit leaves this handler registered. Without the removal, a quit
        // notification in a later test would run the wipe again.
        engine::Application::quitting().Remove(&Common::DeleteAllSave);
        PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath(originalData);
        if (home)
            ::setenv("HOME", home->c_str(), 1);
        EngineTest::TearDown();
    }
    // Saves the current HOME before replacing it. Call it once per test, as a second call would
    // save the pretended folder as the original.
    void PretendHomeIs(const fs::path& path) {
        if (const char* h = std::getenv("HOME"))
            home = h;
        else
            home = "";
        ::setenv("HOME", path.c_str(), 1);
    }

    std::string originalData;
    // Holds a value only after PretendHomeIs, which is how TearDown knows whether HOME needs
    // restoring.
    std::optional<std::string> home;
    corvel_test::TempFolder root;
    fs::path data;
};

TEST_F(CommonTest, DeleteFilesDeletesFilesDepthFirstAndKeepsTheFolders) {
    corvel_test::WriteFile(data / "a.txt", "a");
    corvel_test::WriteFile(data / "sub" / "b.txt", "b");
    corvel_test::WriteFile(data / "sub" / "deeper" / "c.txt", "c");
    corvel_test::WriteFile(data / "z.txt", "z");
    Common::DeleteFiles(data.string());
    // The files of a folder come before those of its subfolders, so z.txt is logged ahead of
    // sub/b.txt although "sub" sorts before "z".
    EXPECT_EQ(Deleted(log), (std::vector<std::string>{(data / "a.txt").string(), (data / "z.txt").string(),
                                                      (data / "sub" / "b.txt").string(),
                                                      (data / "sub" / "deeper" / "c.txt").string()}));
    EXPECT_TRUE(fs::is_directory(data / "sub" / "deeper"));
    EXPECT_TRUE(fs::is_empty(data / "sub" / "deeper"));
    EXPECT_FALSE(fs::exists(data / "a.txt"));
}

TEST_F(CommonTest, TheWipeErasesPreferencesAndTheFolderButNeverFollowsALink) {
    const fs::path outside = root.path() / "outside";
    corvel_test::WriteFile(outside / "keep.txt", "keep");
    corvel_test::WriteFile(data / "save.json", "{}");
    corvel_test::WriteFile(data / "cache" / "blob.bin", "x");
    // One link to a folder and one to a file, both leading outside the data folder: the links
    // themselves must go while their target stays.
    fs::create_directory_symlink(outside, data / "linked");
    fs::create_symlink(outside / "keep.txt", data / "cache" / "file-link");
    PlayerPrefs::SetInt("save_key", 3);
    PlayerPrefs::SetString("name", "miner");

    Common::DeleteAllSave();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DeleteAllSave"));
    EXPECT_EQ(PlayerPrefs::DumpJson(), "{}");
    // symlink_status does not follow links, so even a dangling link left at this path would count
    // as existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    const auto deleted = Deleted(log);
    // The four are save.json, blob.bin and the two links. A link is logged as a single entry, and
    // nothing beneath its target appears.
    EXPECT_EQ(deleted.size(), 4u);
    EXPECT_EQ(deleted.front(), (data / "linked").string());
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Log lines stand for files and links, so removing a bare folder leaves none.
TEST_F(CommonTest, AnEmptyFolderIsDeletedWithoutADeleteLine) {
    Common::DeleteAllSave();
    EXPECT_TRUE(Deleted(log).empty());
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(CommonTest, AMissingFolderEndsTheWipeWithAnError) {
    fs::remove_all(data);
    // A missing folder is reported to the caller rather than treated as already empty.
    EXPECT_THROW(Common::DeleteFiles(data.string()), fs::filesystem_error);
}

TEST_F(CommonTest, DangerousTargetsAreRefusedBeforeAnythingIsDeleted) {
    EXPECT_THROW(Common::DeleteFiles(""), std::invalid_argument);

    corvel_test::WriteFile(data / "precious.txt", "mine");
    PretendHomeIs(data);
    EXPECT_THROW(Common::DeleteFiles(data.string()), std::invalid_argument);
    // The sub folder was never created, so the check has to resolve a path with a missing part and
    // still recognise the home folder.
    EXPECT_THROW(Common::DeleteFiles((data / "sub" / "..").string()), std::invalid_argument);
    // A link to the home folder resolves to it.
    fs::create_directory_symlink(data, root.path() / "home-link");
    EXPECT_THROW(Common::DeleteFiles((root.path() / "home-link").string()), std::invalid_argument);
    EXPECT_TRUE(fs::exists(data / "precious.txt"));
    // An empty log together with the surviving file shows that the refusal came before the first
    // deletion.
    EXPECT_TRUE(Deleted(log).empty());
}

TEST_F(CommonTest, DeleteAllSaveAndQuitWipesQuitsAndWipesAgainAtQuit) {
    corvel_test::WriteFile(data / "a.txt", "a");
    // The first wipe happens within this call, before any quit notification, as the next two
    // checks show.
    Common::DeleteAllSaveAndQuit();
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_FALSE(fs::exists(data));

    // What the game saves while quitting goes too.
    PlayerPrefs::SetInt("saved while quitting", 1);
    corvel_test::WriteFile(data / "late.txt", "late");
    // Runs the quit handlers, among them the wipe that the call above registered.
    engine::Application::NotifyQuit();
    EXPECT_EQ(PlayerPrefs::DumpJson(), "{}");
    EXPECT_FALSE(fs::exists(data / "late.txt"));
    // One warning for each wipe: the immediate one and the one at quit.
    EXPECT_EQ(log.Count(LogLevel::Warning, "DeleteAllSave"), 2u);
}

// A folder above the home folder is refused as a whole: nothing in it goes, not even its files beside the home.
TEST_F(CommonTest, AFolderThatHoldsTheHomeFolderIsRefusedBeforeAnythingIsDeleted) {
    // The home folder lies between siblings whose names sort before and after it, so a wipe that
    // only stopped on reaching home would already have removed something.
    const fs::path users = data / "users";
    const fs::path fakeHome = users / "me";
    corvel_test::WriteFile(users / "aaa-before.txt", "a");
    corvel_test::WriteFile(users / "alice" / "notes.txt", "alice");
    corvel_test::WriteFile(fakeHome / "precious.txt", "mine");
    corvel_test::WriteFile(users / "zed" / "notes.txt", "zed");
    PretendHomeIs(fakeHome);
    // Four ways to name a folder above home: its parent, a folder two levels up, a path that goes
    // through "..", and a link.
    for (const fs::path& target : {users, data, users / "alice" / "..", root.path() / "users-link"}) {
        SCOPED_TRACE(target.string());
        // The link is created only when its turn comes.
        if (target.filename() == "users-link")
            fs::create_directory_symlink(users, target);
        try {
            Common::DeleteFiles(target.string());
            ADD_FAILURE() << "not refused";
        } catch (const std::invalid_argument& error) {
            // The message is checked too, because the same exception type also covers an empty
            // path and the home folder itself.
            EXPECT_NE(std::string(error.what()).find("holds the home folder"), std::string::npos) << error.what();
        }
    }
    // The same refusal has to hold when the folder comes from the data path setting instead of an
    // argument.
    engine::Application::SetPersistentDataPath(users.string());
    EXPECT_THROW(Common::DeleteAllSave(), std::invalid_argument);
    EXPECT_TRUE(Deleted(log).empty());
    for (const fs::path& kept : {users / "aaa-before.txt", users / "alice" / "notes.txt", fakeHome / "precious.txt",
                                 users / "zed" / "notes.txt"})
        EXPECT_TRUE(fs::exists(kept)) << kept;

    // A folder beside the home folder is no danger.
    Common::DeleteFiles((users / "alice").string());
    EXPECT_FALSE(fs::exists(users / "alice" / "notes.txt"));
    EXPECT_TRUE(fs::exists(fakeHome / "precious.txt"));
}

TEST_F(CommonTest, WithoutHomeTheUserDatabaseNamesTheHomeFolder) {
    PretendHomeIs(data);
    // With HOME set, its value comes first in the list.
    EXPECT_EQ(Common::ProtectedHomes().front(), data.string());
    ::unsetenv("HOME");
    // With HOME gone, the entry from the user database is the only one left.
    const std::vector<std::string> homes = Common::ProtectedHomes();
    ASSERT_EQ(homes.size(), 1u);
    const passwd* user = ::getpwuid(::getuid());
    // getpwuid returns null when the user has no entry, and the comparison below would then read
    // through a null pointer.
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(homes.front(), user->pw_dir);
}

} // namespace
