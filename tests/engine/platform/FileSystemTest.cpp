/*
 * Checks listing and deletion on a real directory tree in the temporary folder, above all how
 * symbolic links are treated. Each test works in "inside" and plants links that point to
 * "outside"; the files in "outside" must survive whatever is deleted. Failures such as a missing
 * path or the wrong kind of entry are expected as filesystem_error.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::FileEntryKind;
using engine::FileSystem;

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and different tests apart.
        root = fs::temp_directory_path() / ("quarrix-fs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder of the same name.
        fs::remove_all(root);
        fs::create_directories(root / "inside");
        fs::create_directories(root / "outside" / "deep");
        Write(root / "outside" / "keep.txt");
        Write(root / "outside" / "deep" / "keep2.txt");
    }
    void TearDown() override { fs::remove_all(root); }
    static void Write(const fs::path& p) { std::ofstream(p) << "data"; }
    fs::path root;
};

TEST_F(FileSystemTest, ListEntriesReportsLinksAsLinksSortedByName) {
    const fs::path in = root / "inside";
    Write(in / "b.txt");
    Write(in / "a.txt");
    fs::create_directories(in / "c");
    fs::create_directory_symlink(root / "outside", in / "d_dirlink");
    fs::create_symlink(root / "outside" / "keep.txt", in / "e_filelink");
    // Nothing creates "missing", so this link has no target; it must still be listed, as a link.
    fs::create_symlink(root / "missing", in / "f_dangling");

    const auto entries = FileSystem::ListEntries(in.string());
    std::vector<std::string> names;
    std::vector<FileEntryKind> kinds;
    for (const auto& e : entries) {
        names.push_back(e.name);
        kinds.push_back(e.kind);
        // Each path is the folder passed in plus the entry name; links are not resolved.
        EXPECT_EQ(e.path, (in / e.name).string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt", "c", "d_dirlink", "e_filelink", "f_dangling"}));
    EXPECT_EQ(kinds,
              (std::vector<FileEntryKind>{FileEntryKind::File, FileEntryKind::File, FileEntryKind::Directory,
                                          FileEntryKind::Symlink, FileEntryKind::Symlink, FileEntryKind::Symlink}));
    // An empty folder gives an empty list, whereas a missing path or a plain file throws.
    EXPECT_TRUE(FileSystem::ListEntries((in / "c").string()).empty());
    EXPECT_THROW(FileSystem::ListEntries((root / "nope").string()), fs::filesystem_error);
    EXPECT_THROW(FileSystem::ListEntries((in / "a.txt").string()), fs::filesystem_error);
}

TEST_F(FileSystemTest, DeleteTreeRemovesLinksWithoutFollowingThem) {
    const fs::path in = root / "inside";
    Write(in / "a.txt");
    fs::create_directories(in / "sub" / "subsub");
    Write(in / "sub" / "subsub" / "b.txt");
    fs::create_directory_symlink(root / "outside", in / "sub" / "escape");
    fs::create_symlink(root / "outside" / "keep.txt", in / "filelink");

    // The count covers links and the top folder: inside, a.txt, sub, subsub, b.txt, escape and
    // filelink make 7. Following "escape" would also count, and delete, what lies in "outside".
    EXPECT_EQ(FileSystem::DeleteTree(in.string()), 7u);
    // symlink_status looks at the path itself and does not follow a link.
    EXPECT_FALSE(fs::exists(fs::symlink_status(in)));
    EXPECT_TRUE(fs::exists(root / "outside" / "keep.txt"));
    EXPECT_TRUE(fs::exists(root / "outside" / "deep" / "keep2.txt"));

    // A link given as the tree itself goes, its target stays.
    fs::create_directory_symlink(root / "outside", root / "link");
    EXPECT_EQ(FileSystem::DeleteTree((root / "link").string()), 1u);
    EXPECT_FALSE(FileSystem::Exists((root / "link").string()));
    EXPECT_TRUE(fs::exists(root / "outside" / "deep" / "keep2.txt"));

    EXPECT_THROW(FileSystem::DeleteTree((root / "gone").string()), fs::filesystem_error);
}

TEST_F(FileSystemTest, DeleteFileTakesFilesAndLinksButNotFolders) {
    const fs::path in = root / "inside";
    Write(in / "a.txt");
    fs::create_symlink(root / "outside" / "keep.txt", in / "link");
    fs::create_symlink(root / "missing", in / "dangling");

    FileSystem::DeleteFile((in / "a.txt").string());
    EXPECT_FALSE(FileSystem::Exists((in / "a.txt").string()));
    EXPECT_TRUE(FileSystem::Exists((in / "dangling").string())) << "a dangling link still exists";
    FileSystem::DeleteFile((in / "link").string());
    FileSystem::DeleteFile((in / "dangling").string());
    EXPECT_TRUE(FileSystem::ListEntries(in.string()).empty());
    EXPECT_TRUE(fs::exists(root / "outside" / "keep.txt"));

    // A folder is refused and left in place.
    EXPECT_THROW(FileSystem::DeleteFile((root / "outside").string()), fs::filesystem_error);
    EXPECT_TRUE(fs::exists(root / "outside"));
    // The file went earlier in this test, so a second deletion must throw and not pass silently.
    EXPECT_THROW(FileSystem::DeleteFile((in / "a.txt").string()), fs::filesystem_error);
}

} // namespace
