/*
 * Runs the preference store through real SQLite files and checks what it keeps in memory, what
 * reaches the disk and what it logs. The fixture gives each test an emptied folder and an open
 * store. Tests then change values, let frames run or close and reopen the store, and compare what
 * comes back. A second SQLite connection looks at the file from outside the store, and also
 * damages it or locks it. A switchable file system stands in for a full disk, and has to be in
 * place before the store opens the files it should affect.
 */
#include "EngineTest.h"

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Builds numbered keys, so Key("f", 3) gives "f3". The prefix keeps the float, int and string
// series of one test from overwriting each other, since a key holds one value whatever its type.
std::string Key(const char* prefix, std::size_t i) {
    std::string key(prefix);
    key += std::to_string(i);
    return key;
}

// Reads the file with a connection of its own, as another process would see it.
class RawDb {
public:
    // Without SQLITE_OPEN_CREATE a missing file makes the open fail instead of leaving a new empty
    // database behind, so looking at the store never creates one.
    explicit RawDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite usually hands back a handle even when the open fails, and it still has to be
            // closed. Setting the member to null afterwards is what makes ok() report the failure
            // and keeps the destructor from closing the handle twice; closing null does nothing.
            sqlite3_close(m_Db);
            m_Db = nullptr;
        }
    }
    ~RawDb() { sqlite3_close(m_Db); }
    bool ok() const { return m_Db != nullptr; }
    // The first column of the first row, as text; "<none>" when there is no row, "<error>" on failure.
    std::string Scalar(const std::string& sql) const {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_Db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return "<error>";
        std::string result = "<none>";
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            // The text belongs to the statement and dies with sqlite3_finalize, so it is copied
            // into the result first. A SQL NULL comes back as a null pointer and is told apart
            // from an empty string as "<null>".
            result = text ? reinterpret_cast<const char*>(text) : "<null>";
        } else if (rc != SQLITE_DONE) {
            result = "<error>";
        }
        sqlite3_finalize(stmt);
        return result;
    }
    bool Exec(const std::string& sql) const {
        return sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* m_Db = nullptr;
};

// The default file system with a switch that makes it full: a write that would grow a file fails with SQLITE_FULL
// and a new shared-memory region cannot be made, as on a disk with no block left. Installed as the default VFS
// while alive, so the store opens its files through it.
class FullDisk {
public:
    // Copies the default VFS and replaces the entries that must be called with the real VFS as
    // their first argument. Only one instance may be alive at a time: a second one would find this
    // wrapper as the default, take it for the real one and make every call recurse into itself.
    FullDisk() {
        s_Real = sqlite3_vfs_find(nullptr);
        s_Vfs = *s_Real;
        // Version 2 ends at xCurrentTimeInt64, the last entry wrapped below. SQLite therefore
        // ignores the later system-call entries that were copied from the real VFS.
        s_Vfs.iVersion = 2;
        s_Vfs.zName = "quarrix-full-disk";
        // SQLite allocates szOsFile bytes for each file it opens. The block has to hold the small
        // wrapper header and, right behind it, whatever the real VFS needs for its own file
        // object.
        s_Vfs.szOsFile = static_cast<int>(sizeof(File)) + s_Real->szOsFile;
        s_Vfs.pNext = nullptr;
        s_Vfs.xOpen = &Open;
        s_Vfs.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return s_Real->xDelete(s_Real, name, sync); };
        s_Vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return s_Real->xAccess(s_Real, name, flags, out);
        };
        s_Vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return s_Real->xFullPathname(s_Real, name, size, out);
        };
        s_Vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) { return s_Real->xRandomness(s_Real, size, out); };
        s_Vfs.xSleep = [](sqlite3_vfs*, int micros) { return s_Real->xSleep(s_Real, micros); };
        s_Vfs.xCurrentTime = [](sqlite3_vfs*, double* out) { return s_Real->xCurrentTime(s_Real, out); };
        s_Vfs.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
            return s_Real->xGetLastError(s_Real, size, out);
        };
        s_Vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
            return s_Real->xCurrentTimeInt64(s_Real, out);
        };
        // The 1 makes this VFS the default, which is how a store that names no VFS ends up using
        // it. Connections that were opened earlier keep the VFS they started with, so a test has
        // to reopen the store to bring it under the switch.
        sqlite3_vfs_register(&s_Vfs, 1);
    }
    ~FullDisk() {
        // The real VFS becomes the default again before the wrapper leaves the list; unregistering
        // the default first would leave the choice of the next one to SQLite. The flag is static,
        // so it is cleared too, or the next instance would start with a full disk.
        sqlite3_vfs_register(s_Real, 1);
        sqlite3_vfs_unregister(&s_Vfs);
        s_Full = false;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void SetFull(bool full) { s_Full = full; }

private:
    // SQLite sees this as a sqlite3_file, whose only member is the pointer to its methods. That
    // pointer must therefore stay first here, and the added pointer to the real file must come
    // after it.
    struct File {
        const sqlite3_io_methods* methods;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    // Opens the real file in the memory behind the header and puts the wrapping methods in front
    // of it. The callbacks are lambdas without captures because SQLite takes plain function
    // pointers, so each of them finds its target through the file it is handed.
    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int openFlags, int* outFlags) {
        auto* f = reinterpret_cast<File*>(opened);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        // Null methods tell SQLite that there is nothing to close. They stay null when the real
        // open sets none.
        f->methods = nullptr;
        const int result = s_Real->xOpen(s_Real, name, f->real, openFlags, outFlags);
        // The test is on the methods and not on the result code: a VFS may set them even when its
        // open fails, and SQLite then calls xClose. The wrapper has to be there to pass that call
        // on to the real file.
        if (f->real->pMethods) {
            // One table serves all open files, the database as well as its log, because it holds
            // no file's state: each callback looks up the methods of the real file again through
            // Real().
            s_Methods = *f->real->pMethods;
            // Version 3 ends with xFetch and xUnfetch, the last methods wrapped here. A higher
            // number would invite SQLite to call methods that still expect the real file object
            // and would be given the wrapper.
            s_Methods.iVersion = std::min(s_Methods.iVersion, 3);
            s_Methods.xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); };
            s_Methods.xRead = [](sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
                return Real(file)->pMethods->xRead(Real(file), out, amount, offset);
            };
            s_Methods.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
                sqlite3_int64 size = 0;
                Real(file)->pMethods->xFileSize(Real(file), &size);
                // Only growth fails; overwriting existing bytes still works, as it does on a full
                // disk. With a file of 8192 bytes, 4096 bytes at offset 4096 end at 8192 and pass,
                // while the same write at offset 8192 would end at 12288 and returns SQLITE_FULL.
                if (s_Full && offset + amount > size)
                    return SQLITE_FULL;
                return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
            };
            s_Methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
                return Real(file)->pMethods->xTruncate(Real(file), size);
            };
            s_Methods.xSync = [](sqlite3_file* file, int flags) {
                return Real(file)->pMethods->xSync(Real(file), flags);
            };
            s_Methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
                return Real(file)->pMethods->xFileSize(Real(file), size);
            };
            s_Methods.xLock = [](sqlite3_file* file, int lock) {
                return Real(file)->pMethods->xLock(Real(file), lock);
            };
            s_Methods.xUnlock = [](sqlite3_file* file, int lock) {
                return Real(file)->pMethods->xUnlock(Real(file), lock);
            };
            s_Methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
                return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
            };
            s_Methods.xFileControl = [](sqlite3_file* file, int op, void* arg) {
                return Real(file)->pMethods->xFileControl(Real(file), op, arg);
            };
            s_Methods.xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); };
            s_Methods.xDeviceCharacteristics = [](sqlite3_file* file) {
                return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
            };
            s_Methods.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** out) {
                // Shared memory is mapped and does not grow through xWrite, so it needs its own
                // check. Asking again with extend set to 0 finds out whether the region exists: a
                // missing one is reported as SQLITE_OK with a null pointer, which is why both the
                // code and the pointer are tested.
                if (s_Full && extend) {
                    // A region that is already there needs no new block.
                    const int rc = Real(file)->pMethods->xShmMap(Real(file), page, size, 0, out);
                    if (rc != SQLITE_OK || *out == nullptr)
                        return SQLITE_IOERR_SHMSIZE;
                    return rc;
                }
                return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, out);
            };
            s_Methods.xShmLock = [](sqlite3_file* file, int offset, int n, int flags) {
                return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
            };
            s_Methods.xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); };
            s_Methods.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
                return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
            };
            s_Methods.xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
                return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
            };
            s_Methods.xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset, void* data) {
                return Real(file)->pMethods->xUnfetch(Real(file), offset, data);
            };
            f->methods = &s_Methods;
        }
        return result;
    }

    // These are static because a store can outlive the FullDisk that it was opened through: a
    // test's locals are destroyed at the end of its body, while TearDown closes the store later.
    // That connection still points at s_Vfs and s_Methods, which therefore have to stay valid.
    static inline sqlite3_vfs* s_Real = nullptr;
    static inline sqlite3_vfs s_Vfs{};
    static inline sqlite3_io_methods s_Methods{};
    static inline bool s_Full = false;
};

// Gives each test a folder named after it, with the store already open on a new file there. Tests
// that need another starting point close that store first and open their own.
class PlayerPrefsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = fs::path(engine::Application::engineDataPath()) / "prefs-tests" / info->name();
        // A run that was aborted may have left files here, and old values or files moved aside
        // would upset the checks that count them or expect a key to be missing.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        m_Path = (m_Dir / "prefs.sqlite").string();
        PlayerPrefs::Open(m_Path);
    }
    void TearDown() override {
        // The store is closed before its folder goes, so that it neither holds files being deleted
        // nor writes into the folder afterwards.
        PlayerPrefs::Close();
        fs::remove_all(m_Dir);
        EngineTest::TearDown();
    }
    // Acts as a restart of the game. No commit comes first, so tests that call this with changes
    // pending also check that Close writes them.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(m_Path);
    }
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        // Matches by the start of the name only, because the rest of it varies. The live database
        // and its "-wal" and "-shm" companions do not match, so the number of results is the
        // number of times the store gave up on a file.
        for (const auto& entry : fs::directory_iterator(m_Dir))
            if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    fs::path m_Dir;
    std::string m_Path;
};

TEST_F(PlayerPrefsTest, TypedReadsFollowTheStoredType) {
    // Each case is a write followed by reads that must hold twice, once from memory and once from
    // the reopened file. The reads pass defaults that differ from the stored value, so a value
    // read as the wrong type cannot look like a correct answer.
    struct Case {
        const char* what;
        std::function<void()> write;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"missing key reads zero or the default", [] {},
         [] {
             EXPECT_EQ(PlayerPrefs::GetInt("k"), 0);
             EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
             EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.0f);
             EXPECT_EQ(PlayerPrefs::GetFloat("k", 2.5f), 2.5f);
             EXPECT_EQ(PlayerPrefs::GetString("k"), "");
             EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
             EXPECT_FALSE(PlayerPrefs::HasKey("k"));
         }},
        {"int reads as int, other types read the default", [] { PlayerPrefs::SetInt("k", -42); },
         [] {
             EXPECT_EQ(PlayerPrefs::GetInt("k", 5), -42);
             EXPECT_EQ(PlayerPrefs::GetFloat("k", 1.5f), 1.5f);
             EXPECT_EQ(PlayerPrefs::GetString("k", "x"), "x");
             EXPECT_TRUE(PlayerPrefs::HasKey("k"));
         }},
        {"float reads as float only", [] { PlayerPrefs::SetFloat("k", 0.1f); },
         [] {
             EXPECT_EQ(PlayerPrefs::GetFloat("k"), 0.1f);
             EXPECT_EQ(PlayerPrefs::GetInt("k", 3), 3);
             EXPECT_EQ(PlayerPrefs::GetString("k", "y"), "y");
         }},
        {"string reads as string only", [] { PlayerPrefs::SetString("k", "12"); },
         [] {
             EXPECT_EQ(PlayerPrefs::GetString("k"), "12");
             EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
             EXPECT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
         }},
        {"a write of another type replaces the value",
         [] {
             PlayerPrefs::SetInt("k", 9);
             PlayerPrefs::SetString("k", "now text");
         },
         [] {
             EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
             EXPECT_EQ(PlayerPrefs::GetString("k"), "now text");
         }},
        {"DeleteKey removes one key",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetInt("other", 2);
             PlayerPrefs::DeleteKey("k");
         },
         [] {
             EXPECT_FALSE(PlayerPrefs::HasKey("k"));
             EXPECT_EQ(PlayerPrefs::GetInt("k", 4), 4);
             EXPECT_EQ(PlayerPrefs::GetInt("other"), 2);
         }},
        {"DeleteAll removes every key, later writes stay",
         [] {
             PlayerPrefs::SetInt("a", 1);
             PlayerPrefs::SetFloat("b", 2.0f);
             PlayerPrefs::DeleteAll();
             PlayerPrefs::SetString("c", "after");
         },
         [] {
             EXPECT_FALSE(PlayerPrefs::HasKey("a"));
             EXPECT_FALSE(PlayerPrefs::HasKey("b"));
             EXPECT_EQ(PlayerPrefs::GetString("c"), "after");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share the key "k". Deleting and committing empties the file as well as the
        // memory, so nothing from the case before can show up after the reopen.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Commit();
        c.write();
        c.check();
        // The same reads hold after the values went through the file.
        Reopen();
        c.check();
    }
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestartBitForBit) {
    // These are values that a detour through text or a careless conversion would change: negative
    // zero, the smallest denormal, the infinities and the limits. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the literal is already 16777216 when it is stored.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       16777217.0f,
                                       -3.4028235e38f};
    const std::vector<int> ints = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    const std::vector<std::string> strings = {
        "", "plain", "quote\"back\\slash", std::string("zero\0byte", 9), "ünïcødé ✓", std::string(10000, 'x')};
    for (std::size_t i = 0; i < floats.size(); ++i)
        PlayerPrefs::SetFloat(Key("f", i), floats[i]);
    for (std::size_t i = 0; i < ints.size(); ++i)
        PlayerPrefs::SetInt(Key("i", i), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
        PlayerPrefs::SetString(Key("s", i), strings[i]);
    PlayerPrefs::SetString(std::string("key\0with nul", 12), "v");
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

    Reopen();

    for (std::size_t i = 0; i < floats.size(); ++i) {
        SCOPED_TRACE("float " + std::to_string(i));
        // The bits are compared because -0.0f == 0.0f is true, so an ordinary comparison would not
        // notice a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat(Key("f", i), 99.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt(Key("i", i), 99), ints[i]);
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetString(Key("s", i), "missing"), strings[i]);
    EXPECT_EQ(PlayerPrefs::GetString(std::string("key\0with nul", 12)), "v");
    // If the key with the zero byte were cut at that byte on its way through the file, it would
    // come back as "key".
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    // NaN is unequal to everything, itself included, and its bits need not survive, so only its
    // being NaN is checked. The default 1.0f makes a lost key fail.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
}

TEST_F(PlayerPrefsTest, DeletesSurviveARestart) {
    PlayerPrefs::SetInt("keep", 1);
    PlayerPrefs::SetInt("drop", 2);
    // The commit puts both rows into the file first. Otherwise the deleted key would never have
    // been written, and its absence after the reopen would prove nothing about deletes.
    PlayerPrefs::Commit();
    PlayerPrefs::DeleteKey("drop");
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("keep"));
    EXPECT_FALSE(PlayerPrefs::HasKey("drop"));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("new", 3);
    Reopen();
    EXPECT_EQ(PlayerPrefs::DumpJson(), R"({"new":3})");
}

TEST_F(PlayerPrefsTest, EachFrameThatChangedSomethingCommitsAtItsEnd) {
    PlayerPrefs::SetInt("coins", 10);
    EXPECT_TRUE(PlayerPrefs::hasPendingChanges());
    RawDb raw(m_Path);
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.Scalar("SELECT int_value FROM prefs WHERE key = 'coins'"), "<none>");

    Frames(1);
    EXPECT_FALSE(PlayerPrefs::hasPendingChanges());
    EXPECT_EQ(raw.Scalar("SELECT int_value FROM prefs WHERE key = 'coins'"), "10");

    // Writing the value it already holds changes nothing and needs no commit.
    PlayerPrefs::SetInt("coins", 10);
    EXPECT_FALSE(PlayerPrefs::hasPendingChanges());
    // Each of these two writes differs from the value held at that moment, so the change stays
    // pending although the result equals what the file already has. Writes are compared with the
    // current value, not with the last commit.
    PlayerPrefs::SetInt("coins", 11);
    PlayerPrefs::SetInt("coins", 10);
    EXPECT_TRUE(PlayerPrefs::hasPendingChanges());
}

TEST_F(PlayerPrefsTest, PauseQuitAndSaveCommit) {
    RawDb raw(m_Path);
    ASSERT_TRUE(raw.ok());
    const std::string query = "SELECT int_value FROM prefs WHERE key = 'k'";

    PlayerPrefs::SetInt("k", 1);
    engine::Application::ReportPause(false);
    EXPECT_EQ(raw.Scalar(query), "<none>") << "resuming does not commit";
    engine::Application::ReportPause(true);
    EXPECT_EQ(raw.Scalar(query), "1");
    engine::Application::ReportPause(false);

    PlayerPrefs::SetInt("k", 2);
    engine::Application::NotifyQuit();
    EXPECT_EQ(raw.Scalar(query), "2");

    PlayerPrefs::SetInt("k", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(raw.Scalar(query), "3");
    // Save checkpoints: the database file alone, without its write-ahead log, already holds the value.
    const std::string copy = (m_Dir / "copy.sqlite").string();
    // The copy gets another name and its log is not copied along, so SQLite has nothing but the
    // main file to read from.
    fs::copy_file(m_Path, copy);
    RawDb fileOnly(copy);
    ASSERT_TRUE(fileOnly.ok());
    EXPECT_EQ(fileOnly.Scalar(query), "3");
}

TEST_F(PlayerPrefsTest, FileFormatMatchesTheDocumentedSchema) {
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 0.5f);
    PlayerPrefs::SetString("s", "t");
    PlayerPrefs::Commit();
    RawDb raw(m_Path);
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.Scalar("PRAGMA journal_mode"), "wal");
    // The type codes are 0 for int, 1 for float and 2 for string, each with a value column of its
    // own. In SQL, joining with NULL gives NULL, so a value in the wrong column would read
    // "<null>" instead of "0:7".
    EXPECT_EQ(raw.Scalar("SELECT type || ':' || int_value FROM prefs WHERE key = 'i'"), "0:7");
    EXPECT_EQ(raw.Scalar("SELECT type || ':' || real_value FROM prefs WHERE key = 'f'"), "1:0.5");
    EXPECT_EQ(raw.Scalar("SELECT type || ':' || text_value FROM prefs WHERE key = 's'"), "2:t");
}

TEST_F(PlayerPrefsTest, DumpJsonKeepsTypesApart) {
    PlayerPrefs::SetInt("b_int", 5);
    PlayerPrefs::SetFloat("a_float", 5.0f);
    PlayerPrefs::SetFloat("c_tenth", 0.1f);
    PlayerPrefs::SetFloat("d_inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetString("e_text", "say \"hi\"\n\x01");
    PlayerPrefs::SetFloat("f_big", 1e20f);
    // The keys come out sorted and not in the order they were set. A float with a whole value
    // keeps its ".0", which tells 5.0 from the int 5; 0.1f prints as 0.1 and not as its longer
    // double form; and infinity, which JSON has no number for, becomes null.
    EXPECT_EQ(PlayerPrefs::DumpJson(),
              R"({"a_float":5.0,"b_int":5,"c_tenth":0.1,"d_inf":null,"e_text":"say \"hi\"\n\u0001","f_big":1e+20})");
}

TEST_F(PlayerPrefsTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
    PlayerPrefs::Close();
    const std::string garbage = "this is not a database, just bytes left by something else\n";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store opens it.
    std::ofstream(m_Path, std::ios::binary) << garbage;
    std::ofstream(m_Path + "-wal", std::ios::binary) << "stale log";

    PlayerPrefs::Open(m_Path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, m_Path));
    EXPECT_TRUE(PlayerPrefs::isPersistent());
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));

    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    std::ifstream in(moved[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    // No stale log may stay beside the fresh database, where it would be replayed into it.
    if (fs::exists(m_Path + "-wal")) {
        std::ifstream wal(m_Path + "-wal", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(wal), {}).find("stale log"), std::string::npos);
    }

    PlayerPrefs::SetInt("works", 1);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("works"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(PlayerPrefsTest, DamagedPagesAreCaughtAtOpen) {
    for (int i = 0; i < 3000; ++i)
        PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    PlayerPrefs::Close(); // the last connection folds the log into the file
    ASSERT_FALSE(fs::exists(m_Path + "-wal"));
    // The noise below covers bytes 16384 to 24575. The file must be clearly larger than that, or
    // the write would extend it instead of damaging pages in use.
    ASSERT_GT(fs::file_size(m_Path), 8u * 4096u);
    {
        std::fstream file(m_Path, std::ios::in | std::ios::out | std::ios::binary);
        // Leaves the first four blocks of 4096 bytes alone. The header and the start of the file
        // still look like a database, so the damage is found only by checks that go beyond them.
        file.seekp(4 * 4096);
        const std::string noise(2 * 4096, '\x5a');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    PlayerPrefs::Open(m_Path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
    EXPECT_EQ(MovedAside().size(), 1u);
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Commit());
}

TEST_F(PlayerPrefsTest, DamageFoundWhileRunningMovesTheFileAsideAndRewritesEverything) {
    PlayerPrefs::SetInt("coins", 5);
    PlayerPrefs::SetString("name", "kept");
    ASSERT_TRUE(PlayerPrefs::Commit());
    {
        // Point the table at a page past the end of the file, as a damaged schema would.
        RawDb raw(m_Path);
        ASSERT_TRUE(raw.Exec("PRAGMA writable_schema=ON"));
        ASSERT_TRUE(raw.Exec("UPDATE sqlite_schema SET rootpage = 9999 WHERE name = 'prefs'"));
        const int version = std::stoi(raw.Scalar("PRAGMA schema_version"));
        // The store's connection has the old schema cached and would go on using the right page. A
        // changed schema version makes it read the schema again and run into the bad page number.
        ASSERT_TRUE(raw.Exec("PRAGMA schema_version = " + std::to_string(version + 1)));
    }
    PlayerPrefs::SetInt("coins", 6);
    EXPECT_TRUE(PlayerPrefs::Commit());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was damaged"));
    EXPECT_EQ(MovedAside().size(), 1u);

    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 6);
    // "name" had no pending change when the damage was found. It can be in the new file only if
    // the store wrote everything it holds and not just what changed.
    EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
}

TEST_F(PlayerPrefsTest, RowsThatHoldNoValidValueAreSkippedWithAWarning) {
    PlayerPrefs::SetInt("good", 1);
    PlayerPrefs::Close();
    {
        RawDb raw(m_Path);
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs (id, key, type, int_value) VALUES (100, 'bad_type', 9, 1)"));
        // 5000000000 is above 2147483647, the largest int, while SQLite stores it without
        // complaint. The next row works because a column with integer affinity still keeps text
        // that is no number.
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs (id, key, type, int_value) VALUES (101, 'too_big', 0, 5000000000)"));
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs (id, key, type, int_value) VALUES (102, 'text_as_int', 0, 'abc')"));
    }
    PlayerPrefs::Open(m_Path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "3 unreadable value(s)"));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad_type"));
    EXPECT_FALSE(PlayerPrefs::HasKey("too_big"));
    // Single bad rows do not count as a damaged file: the good values are loaded and the file
    // stays where it is.
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PlayerPrefsTest, AnUncreatableFileLeavesAWorkingStoreInMemory) {
    PlayerPrefs::Close();
    // A folder where the file should be: it can neither be read nor moved into place.
    const std::string blocked = (m_Dir / "blocked" / "prefs.sqlite").string();
    fs::create_directories(blocked);
    PlayerPrefs::Open(blocked);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept in memory only"));
    EXPECT_FALSE(PlayerPrefs::isPersistent());
    PlayerPrefs::SetInt("k", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 4);
}

TEST_F(PlayerPrefsTest, OpensLazilyAtTheEngineDataFolder) {
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::isOpen());
    EXPECT_EQ(PlayerPrefs::DatabasePath(), engine::Application::engineDataPath() + "/prefs.sqlite");
    PlayerPrefs::SetInt("lazy", 1);
    EXPECT_TRUE(PlayerPrefs::isOpen());
    EXPECT_TRUE(fs::exists(engine::Application::engineDataPath() + "/prefs.sqlite"));
    PlayerPrefs::Close();
    // These files lie outside the test's own folder, so TearDown does not remove them. The memory
    // store test expects no database at this path and would fail if they were left.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(engine::Application::engineDataPath() + "/prefs.sqlite" + suffix);
}

TEST_F(PlayerPrefsTest, AMemoryStoreNeverTouchesTheDisk) {
    PlayerPrefs::Close();
    fs::remove_all(m_Dir);
    fs::create_directories(m_Dir);
    PlayerPrefs::Open(":memory:");
    EXPECT_FALSE(PlayerPrefs::isPersistent());
    PlayerPrefs::SetFloat("f", 1.5f);
    EXPECT_TRUE(PlayerPrefs::Commit());
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_TRUE(fs::is_empty(m_Dir));
    EXPECT_FALSE(fs::exists(engine::Application::engineDataPath() + "/prefs.sqlite"));
    PlayerPrefs::Close();
    PlayerPrefs::Open(":memory:");
    EXPECT_FALSE(PlayerPrefs::HasKey("f")) << "each in-memory store starts empty";
}

// A file that cannot be opened for a reason that says nothing about its contents is never moved aside: its values
// are read, the game runs on them, and the changes reach the file once it opens.
TEST_F(PlayerPrefsTest, AnIntactFileThatCannotBeOpenedNowIsKeptAndWrittenLater) {
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // Declared before the holder, so the holder's connection is closed while this file system is
    // still the default one. It stays installed for all three cases, and only the first case turns
    // the switch.
    FullDisk disk;
    std::unique_ptr<RawDb> holder;
    const std::string wal = m_Path + "-wal";
    const std::vector<Case> cases = {
        {"the disk is full", [&] { disk.SetFull(true); }, [&] { disk.SetFull(false); }},
        {"another connection holds an exclusive lock",
         [&] {
             holder = std::make_unique<RawDb>(m_Path);
             ASSERT_TRUE(holder->Exec("PRAGMA locking_mode=EXCLUSIVE"));
             ASSERT_EQ(holder->Scalar("SELECT count(*) FROM prefs"), "3");
         },
         [&] { holder.reset(); }},
        {"a folder stands where the write-ahead log goes", [&] { fs::create_directory(wal); },
         [&] { fs::remove(wal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::Open(m_Path);
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetFloat("0Currency", 50.0f);
        PlayerPrefs::SetInt("T__10", 2);
        PlayerPrefs::SetString("name", "kept");
        PlayerPrefs::Close(); // a clean close leaves no log beside the file
        ASSERT_FALSE(fs::exists(wal));
        log.Clear();

        c.block();
        PlayerPrefs::Open(m_Path);
        EXPECT_TRUE(MovedAside().empty());
        EXPECT_FALSE(PlayerPrefs::isPersistent());
        EXPECT_EQ(PlayerPrefs::GetFloat("0Currency"), 50.0f) << "the values were read from the file";
        EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
        // The pending work covers a changed, an added and a deleted key, while "name" is left
        // alone. After the file opens again, all four must be right, so neither the old file nor
        // the changes may simply win.
        PlayerPrefs::SetFloat("0Currency", 75.0f);
        PlayerPrefs::SetString("new", "value");
        PlayerPrefs::DeleteKey("T__10");
        Frames(3);
        EXPECT_TRUE(PlayerPrefs::hasPendingChanges()) << "nothing could be written yet";
        // Three frames passed with the file blocked, yet only the failed open was reported.
        // Retries have to stay quiet, or a full disk would fill the log with one error per frame.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, m_Path), 1u);

        c.unblock();
        Frames(1);
        EXPECT_FALSE(PlayerPrefs::hasPendingChanges());
        EXPECT_TRUE(PlayerPrefs::isPersistent());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

        Reopen();
        EXPECT_TRUE(MovedAside().empty());
        EXPECT_EQ(PlayerPrefs::GetFloat("0Currency"), 75.0f);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "kept");
        EXPECT_EQ(PlayerPrefs::GetString("new"), "value");
        EXPECT_FALSE(PlayerPrefs::HasKey("T__10"));
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, ADiskThatFillsWhileRunningKeepsTheChangesUntilThereIsRoom) {
    FullDisk disk;
    Reopen(); // through the switchable file system
    PlayerPrefs::SetInt("level", 1);
    ASSERT_TRUE(PlayerPrefs::Commit());
    disk.SetFull(true);
    // 64 KiB do not fit into the space the files already have, so the commit has to grow one of
    // them and fails. "level" changes along with it, to show that a small value waiting beside the
    // large one is not lost.
    std::string big(64 * 1024, 'x');
    PlayerPrefs::SetString("big", big);
    PlayerPrefs::SetInt("level", 2);
    Frames(3);
    EXPECT_TRUE(PlayerPrefs::hasPendingChanges());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Cannot write the preference store"), 1u);
    disk.SetFull(false);
    Frames(1);
    EXPECT_FALSE(PlayerPrefs::hasPendingChanges());
    Reopen();
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
}

TEST_F(PlayerPrefsTest, ANewFileThatCannotBeCreatedYetIsWrittenOnceItCan) {
    FullDisk disk;
    PlayerPrefs::Close();
    // With no file there are no saved values that a later write could replace. That is why this
    // store may write as soon as there is room.
    fs::remove(m_Path);
    disk.SetFull(true);
    PlayerPrefs::Open(m_Path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept in memory only until it can be written"));
    PlayerPrefs::SetFloat("0Currency", 20.0f);
    Frames(2);
    EXPECT_TRUE(PlayerPrefs::hasPendingChanges());
    disk.SetFull(false);
    Frames(1);
    EXPECT_FALSE(PlayerPrefs::hasPendingChanges());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("0Currency"), 20.0f);
}

// When not even a read gets through, the run cannot know what the file holds: writing this run's values into it
// would replace the saved ones, so the file is never written and the next start finds it as it was.
TEST_F(PlayerPrefsTest, AFileThatCannotEvenBeReadIsNeverWrittenInThisRun) {
    PlayerPrefs::SetFloat("0Currency", 50.0f);
    PlayerPrefs::Close();
    RawDb holder(m_Path);
    ASSERT_TRUE(holder.Exec("PRAGMA locking_mode=EXCLUSIVE"));
    // This insert is what sets the case apart from the lock holder that only reads: the new row is
    // in the holder's log, so the main file alone no longer tells everything that was saved.
    ASSERT_TRUE(holder.Exec("INSERT INTO prefs (id, key, type, int_value) VALUES (2, 'T__10', 0, 3)"));
    ASSERT_GT(fs::file_size(m_Path + "-wal"), 0u) << "the lock holder's commit waits in its log";

    PlayerPrefs::Open(m_Path);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the file was left as it is"));
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("0Currency"));
    // 0 differs from the saved 50, so a write that slipped through at a frame's end or in Close
    // would show in the check at the end.
    PlayerPrefs::SetFloat("0Currency", 0.0f);
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetFloat("0Currency"), 0.0f) << "the run goes on in memory";
    PlayerPrefs::Close();

    // Read through the holder because its lock keeps other connections out. Its own row must be
    // there too, which shows that the log was left alone as well as the file.
    EXPECT_EQ(holder.Scalar("SELECT real_value FROM prefs WHERE key = '0Currency'"), "50.0");
    EXPECT_EQ(holder.Scalar("SELECT int_value FROM prefs WHERE key = 'T__10'"), "3");
}

} // namespace
