#pragma once
// The SQLite file behind the preference store: opens and checks it, reads every row, and writes a batch of changes
// in one transaction. The store's policy (when to commit, how to recover) lives in PlayerPrefs.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Stored in the `type` column; the numbers are part of the file format (docs/saves.md).
enum class PrefType : int { Int = 0, Float = 1, String = 2 };

struct PrefValue {
    PrefType type = PrefType::Int;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string text;
};

class PrefsCheckpointer;

class PrefsDatabase {
public:
    // One change of a commit: `value` null deletes the row. Rows of one commit are distinct. The row id stays
    // with a key while it exists, so rewriting a value never touches the key index.
    struct Change {
        std::int64_t id;
        const std::string* key;
        const PrefValue* value;
    };

    // How Open reaches the file. ReadOnly and Immutable only serve LoadAll (no table is created, nothing is
    // written); Immutable reads the database file alone, without locks or its write-ahead log, so it is only right
    // while that log holds nothing.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    PrefsDatabase();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Opens or creates the database at `path` (":memory:" for a private in-memory one), switches it to WAL, checks
    // it and creates the table. Returns false with `error` set and the database closed on any failure. A locked
    // file is waited for up to `busyTimeoutMs`.
    bool Open(const std::string& path, std::string& error, Access access = Access::ReadWrite, int busyTimeoutMs = 2000);
    void Close();
    bool isOpen() const { return m_Db != nullptr; }

    // Calls `row` for every stored value. A row that holds no valid value is skipped and counted in `skipped`.
    bool LoadAll(const std::function<void(std::int64_t id, std::string key, PrefValue value)>& row, int& skipped,
                 std::string& error);

    // One transaction: optionally deletes every row first, then applies `changes`.
    bool Write(bool deleteAll, const std::vector<Change>& changes, std::string& error);

    // Copies the WAL into the database file now; with synchronous=NORMAL this syncs both files to the disk.
    bool Checkpoint(std::string& error);

    // Whether the last failure says the file is damaged, is not a database at all, failed the integrity check or
    // holds a `prefs` table of another shape. Any other failure (a full disk, a lock, a file that cannot be
    // opened) says nothing about the file's contents.
    bool lastFailureWasCorruption() const { return m_LastFailureCorrupt; }

private:
    // Upserts go in statements of several rows each: one row per statement costs nearly twice as much.
    static constexpr std::array<int, 4> kChunkRows = {64, 16, 4, 1};

    bool Exec(const char* sql, std::string& error);
    bool Fail(std::string& error, const char* what);
    bool FailPrepare(std::string& error);
    bool Upsert(const Change* changes, int count, std::size_t chunk, std::string& error);
    void FinalizeStatements();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* m_Db = nullptr;
    std::array<sqlite3_stmt*, kChunkRows.size()> m_Upserts{};
    sqlite3_stmt* m_Delete = nullptr;
    bool m_LastFailureCorrupt = false;
    std::unique_ptr<PrefsCheckpointer> m_Checkpointer;
};

} // namespace engine
