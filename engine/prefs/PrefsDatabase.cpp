/*
 * Stores preferences as rows of one SQLite table, keyed by a row id that the caller supplies. Open
 * checks the file and prepares the write statements, LoadAll then hands the rows to a callback,
 * and Write applies a batch of changes in one transaction. Each commit to a logged file reaches
 * OnWalCommit, which wakes the background checkpointer once the log is long enough. LoadAll needs
 * an open connection, while Write and Checkpoint also handle a closed one. Failures come back as
 * false with an error text, and m_LastFailureCorrupt tells damage from trouble that may pass.
 */
#include "engine/prefs/PrefsDatabase.h"

#include "engine/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>
#include <mutex>

namespace engine {
namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs ("
                                     " id INTEGER PRIMARY KEY,"
                                     " key TEXT NOT NULL UNIQUE,"
                                     " type INTEGER NOT NULL,"
                                     " int_value INTEGER,"
                                     " real_value REAL,"
                                     " text_value TEXT)";

// Leaves this many WAL pages before the background checkpoint; SQLite's own default threshold.
constexpr int kCheckpointPages = 1000;

// Updating by row id instead of by key text halves the cost of a large commit: the seek compares integers and
// the key index is left alone.
std::string UpsertSql(int rows) {
    // The placeholders are numbered from left to right, six to a row, so two rows take parameters
    // 1 to 12. Upsert computes its bind positions from the same layout, and the two must change
    // together.
    std::string sql = "INSERT INTO prefs (id, key, type, int_value, real_value, text_value) VALUES ";
    for (int i = 0; i < rows; ++i)
        sql += i == 0 ? "(?,?,?,?,?,?)" : ",(?,?,?,?,?,?)";
    // The key is not in the update list, so an id that already exists keeps its stored key. Only a
    // clash on id turns into an update; a key already held by another id breaks the UNIQUE rule
    // and fails the write.
    sql += " ON CONFLICT (id) DO UPDATE SET type = excluded.type, int_value = excluded.int_value, "
           "real_value = excluded.real_value, text_value = excluded.text_value";
    return sql;
}

constexpr const char* kDelete = "DELETE FROM prefs WHERE id = ?1";

// LoadAll reads these columns by position, 0 for id to 5 for text_value, so a change of order here
// must be made there too.
constexpr const char* kSelectAll = "SELECT id, key, type, int_value, real_value, text_value FROM prefs";

// Comparing with zero is true for both 0.0 and -0.0, so the sign bit is what singles out -0.0.
bool NeedsBits(float value) {
    return std::isnan(value) || (value == 0.0f && std::signbit(value));
}

bool IsCorruption(int code) {
    // Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779
    // & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Binding with a null destructor tells SQLite the buffer outlives the statement step, which it does.
int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), nullptr, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is fetched before its size because fetching may convert the value, and the size
    // must count the converted UTF-8 bytes. Using the size instead of a terminator keeps zero
    // bytes inside a string.
    const auto* data = sqlite3_column_text(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (data == nullptr || size <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
}

// "file:" with the path percent-encoded where a URI would read it otherwise.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // Plain char may be signed, and a negative value would index kHex out of range below. The
        // byte 0xC3 becomes "%C3", while a slash or a space passes through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || byte < 0x20 || byte >= 0x7f) {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

// Memory statistics take a global mutex on every allocation, a sixth of a large commit; nothing reads them.
void ConfigureOnce() {
    static std::once_flag once;
    // SQLite accepts this setting only before the library is initialized, so Open calls it ahead
    // of sqlite3_open_v2. The result is ignored: if SQLite is already running, the setting simply
    // stays as it was.
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

PrefsDatabase::PrefsDatabase() = default;

PrefsDatabase::~PrefsDatabase() {
    Close();
}

// SQLite calls this on the committing thread after a commit to the log. `pages` is the current
// length of the log, not the size of this commit, so at 1000 pages or more each commit asks again
// until the log starts over.
int PrefsDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* db = static_cast<PrefsDatabase*>(self);
    if (pages >= kCheckpointPages && db->m_Checkpointer)
        db->m_Checkpointer->Request();
    return SQLITE_OK;
}

bool PrefsDatabase::Fail(std::string& error, const char* what) {
    // The code and message belong to the connection's latest call, so Fail must run before Close
    // or any other statement. Returning false lets callers report and leave in one line.
    const int code = m_Db ? sqlite3_extended_errcode(m_Db) : SQLITE_ERROR;
    m_LastFailureCorrupt = IsCorruption(code);
    error = std::string(what) + ": " + (m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(code));
    return false;
}

// The statements fail to compile against a `prefs` table that is not ours (other columns): the file holds
// something else, which counts as damage. A lock or a full disk while reading the schema does not.
bool PrefsDatabase::FailPrepare(std::string& error) {
    Fail(error, "prepare");
    // Fail has already set the flag from the error code; this only adds the generic error that SQL
    // naming an unknown column produces.
    if ((sqlite3_extended_errcode(m_Db) & 0xff) == SQLITE_ERROR)
        m_LastFailureCorrupt = true;
    return false;
}

bool PrefsDatabase::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    const int rc = sqlite3_exec(m_Db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK)
        return true;
    m_LastFailureCorrupt = IsCorruption(rc);
    error = std::string(sql) + ": " + (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    return false;
}

bool PrefsDatabase::Open(const std::string& path, std::string& error, Access access, int busyTimeoutMs) {
    // Closing first lets the same object switch files. Close leaves m_LastFailureCorrupt alone, so
    // the caller can still read it after a failed Open has closed the connection.
    Close();
    ConfigureOnce();
    m_LastFailureCorrupt = false;
    std::string name = path;
    // The connection carries no mutex of its own, so only one thread at a time may use it. The
    // checkpointer works through a separate connection.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (access) {
    case Access::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case Access::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Access::Immutable:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // An immutable file is read without locks or change detection, which lets it open where
        // lock or log files cannot be created.
        name = FileUri(path) + "?immutable=1";
        break;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &m_Db, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. Fail takes the message from
    // it, and Close then has to release it.
    if (rc != SQLITE_OK) {
        Fail(error, "open");
        Close();
        return false;
    }
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, busyTimeoutMs);

    // The first statement that reads the file is where a garbage file shows up ("file is not a database").
    std::string journal;
    {
        sqlite3_stmt* stmt = nullptr;
        const char* sql = access == Access::ReadWrite ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode";
        if (sqlite3_prepare_v2(m_Db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            Fail(error, "journal_mode");
            Close();
            return false;
        }
        const int step = sqlite3_step(stmt);
        if (step == SQLITE_ROW)
            journal = ColumnText(stmt, 0);
        // Finalizing a failed statement leaves its error on the connection, so Fail can still read
        // it afterwards.
        sqlite3_finalize(stmt);
        if (step != SQLITE_ROW) {
            Fail(error, "journal_mode");
            Close();
            return false;
        }
    }
    if (access == Access::ReadWrite) {
        // When SQLite cannot switch to WAL it may answer with the mode it kept, such as "delete",
        // instead of an error. A ":memory:" store answers "memory", which is fine because it has
        // no file to log for.
        if (journal != "wal" && journal != "memory") {
            error = "the database cannot use a write-ahead log (journal mode " + journal + ")";
            Close();
            return false;
        }
        // With a write-ahead log, NORMAL syncs at checkpoints and not at each commit. A power loss
        // may drop the latest commits but does not damage the file.
        if (!Exec("PRAGMA synchronous=NORMAL", error)) {
            Close();
            return false;
        }
    }

    // quick_check reads every page: damage that the header does not show is caught here, before any value is used.
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_Db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
            Fail(error, "quick_check");
            Close();
            return false;
        }
        std::string verdict;
        const int step = sqlite3_step(stmt);
        if (step == SQLITE_ROW)
            verdict = ColumnText(stmt, 0);
        sqlite3_finalize(stmt);
        if (step != SQLITE_ROW) {
            Fail(error, "quick_check");
            Close();
            return false;
        }
        if (verdict != "ok") {
            // The check itself runs without an SQLite error even when it finds damage, so the flag
            // has to be set by hand. Only the first problem found goes into the message.
            m_LastFailureCorrupt = true;
            error = "integrity check failed: " + verdict;
            Close();
            return false;
        }
    }
    // The reading modes end here with no table created and no write statements prepared, so they
    // serve LoadAll only.
    if (access != Access::ReadWrite)
        return true;

    if (!Exec(kCreateTable, error)) {
        Close();
        return false;
    }
    // A table of the same name with other columns (not ours) fails here.
    for (std::size_t i = 0; i < kChunkRows.size(); ++i) {
        const std::string sql = UpsertSql(kChunkRows[i]);
        // Slot i holds the statement for kChunkRows[i] rows, and Write picks the statement by that
        // same index.
        if (sqlite3_prepare_v3(m_Db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &m_Upserts[i], nullptr) != SQLITE_OK) {
            FailPrepare(error);
            Close();
            return false;
        }
    }
    if (sqlite3_prepare_v3(m_Db, kDelete, -1, SQLITE_PREPARE_PERSISTENT, &m_Delete, nullptr) != SQLITE_OK) {
        FailPrepare(error);
        Close();
        return false;
    }
    if (journal == "wal") {
        // Checkpoints run on their own thread; the frame only appends to the log.
        if (!Exec("PRAGMA wal_autocheckpoint=0", error) || !Exec("PRAGMA journal_size_limit=4194304", error)) {
            Close();
            return false;
        }
        m_Checkpointer = std::make_unique<PrefsCheckpointer>(path);
        // SQLite's automatic checkpoint uses this same single hook, so setting wal_autocheckpoint
        // after this line would remove it. The hook keeps `this`, so the object must stay at its
        // address while the connection is open.
        sqlite3_wal_hook(m_Db, &PrefsDatabase::OnWalCommit, this);
    }
    return true;
}

void PrefsDatabase::FinalizeStatements() {
    for (sqlite3_stmt*& stmt : m_Upserts) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
    sqlite3_finalize(m_Delete);
    m_Delete = nullptr;
}

void PrefsDatabase::Close() {
    // The checkpointer's connection goes first, so closing the last connection folds the log into the file.
    m_Checkpointer.reset();
    // sqlite3_close_v2 puts off the real close while statements remain, which would also put off
    // folding the log into the file.
    FinalizeStatements();
    if (m_Db) {
        sqlite3_close_v2(m_Db);
        m_Db = nullptr;
    }
}

// Rows with an unusable type or value are counted in `skipped` and stay in the file. If reading
// fails midway, the callback has already received the earlier rows, so false means a partial load.
bool PrefsDatabase::LoadAll(const std::function<void(std::int64_t id, std::string key, PrefValue value)>& row,
                            int& skipped, std::string& error) {
    skipped = 0;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_Db, kSelectAll, -1, &stmt, nullptr) != SQLITE_OK)
        return Fail(error, "select");
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const std::int64_t id = sqlite3_column_int64(stmt, 0);
        std::string key = ColumnText(stmt, 1);
        const auto type = sqlite3_column_int64(stmt, 2);
        PrefValue value;
        // SQLite columns can hold values of other types than declared, so the stored type is
        // checked before the value is trusted.
        bool valid = sqlite3_column_type(stmt, 2) == SQLITE_INTEGER;
        if (valid && type == static_cast<int>(PrefType::Int)) {
            // An integer outside 32 bits is skipped, not wrapped: 2147483648 would otherwise turn
            // into -2147483648.
            const auto stored = sqlite3_column_int64(stmt, 3);
            valid = sqlite3_column_type(stmt, 3) == SQLITE_INTEGER &&
                    stored >= std::numeric_limits<std::int32_t>::min() &&
                    stored <= std::numeric_limits<std::int32_t>::max();
            value.type = PrefType::Int;
            value.intValue = static_cast<std::int32_t>(stored);
        } else if (valid && type == static_cast<int>(PrefType::Float)) {
            value.type = PrefType::Float;
            const int column = sqlite3_column_type(stmt, 4);
            // Saved bits win over real_value. For -0.0 they are 0x80000000, or 2147483648, which
            // fits the unsigned range and casts back to -0.0. Without bits, a NULL real_value
            // reads as NaN.
            const auto bits = sqlite3_column_int64(stmt, 3);
            if (sqlite3_column_type(stmt, 3) == SQLITE_INTEGER && bits >= 0 &&
                bits <= std::numeric_limits<std::uint32_t>::max()) {
                value.floatValue = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            } else if (column == SQLITE_NULL) {
                value.floatValue = std::numeric_limits<float>::quiet_NaN();
            } else if (column == SQLITE_FLOAT || column == SQLITE_INTEGER) {
                value.floatValue = static_cast<float>(sqlite3_column_double(stmt, 4));
            } else {
                valid = false;
            }
        } else if (valid && type == static_cast<int>(PrefType::String)) {
            value.type = PrefType::String;
            const int column = sqlite3_column_type(stmt, 5);
            valid = column == SQLITE_TEXT || column == SQLITE_NULL;
            value.text = ColumnText(stmt, 5);
        } else {
            valid = false;
        }
        if (valid)
            row(id, std::move(key), std::move(value));
        else
            ++skipped;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return Fail(error, "select");
    return true;
}

bool PrefsDatabase::Upsert(const Change* changes, int count, std::size_t chunk, std::string& error) {
    // `count` must equal the row count this statement was built for. Resetting does not clear
    // bindings, so every row binds all six parameters, nulls included, or values from an earlier
    // batch would be written again.
    sqlite3_stmt* s = m_Upserts[chunk];
    for (int row = 0; row < count; ++row) {
        const PrefValue& v = *changes[row].value;
        // Parameters start at 1, so row 0 uses 1 to 6 and row 2, with base 12, uses 13 to 18.
        const int base = row * 6;
        sqlite3_bind_int64(s, base + 1, changes[row].id);
        BindText(s, base + 2, *changes[row].key);
        sqlite3_bind_int(s, base + 3, static_cast<int>(v.type));
        switch (v.type) {
        case PrefType::Int:
            sqlite3_bind_int(s, base + 4, v.intValue);
            sqlite3_bind_null(s, base + 5);
            sqlite3_bind_null(s, base + 6);
            break;
        case PrefType::Float:
            // A float widened to double is exact, so narrowing it back gives the same bits, except where SQLite
            // itself changes the value: -0.0 is stored as the integer 0 and a NaN as NULL. Those keep their bits
            // in int_value, which a reader prefers when present.
            if (NeedsBits(v.floatValue))
                sqlite3_bind_int64(s, base + 4, std::bit_cast<std::uint32_t>(v.floatValue));
            else
                sqlite3_bind_null(s, base + 4);
            sqlite3_bind_double(s, base + 5, static_cast<double>(v.floatValue));
            sqlite3_bind_null(s, base + 6);
            break;
        case PrefType::String:
            sqlite3_bind_null(s, base + 4);
            sqlite3_bind_null(s, base + 5);
            BindText(s, base + 6, v.text);
            break;
        }
    }
    const int rc = sqlite3_step(s);
    // The reset makes the statement ready for the next batch and, after a failed step, keeps the
    // error in place for Fail.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        return Fail(error, "write");
    return true;
}

// Applies the whole batch or nothing. The order is fixed: clear the table, delete single rows,
// then upsert, whatever the order in `changes`. A key deleted under one id can therefore be added
// under another in the same batch.
bool PrefsDatabase::Write(bool deleteAll, const std::vector<Change>& changes, std::string& error) {
    m_LastFailureCorrupt = false;
    if (!m_Db) {
        error = "the database is not open";
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so a wait for another writer happens here,
    // before anything has changed.
    if (!Exec("BEGIN IMMEDIATE", error))
        return false;
    auto abort = [&](const char* what) {
        // The error is recorded before ROLLBACK replaces it. Some failures, such as a full disk,
        // can make SQLite roll back by itself; autocommit is then on again and there is nothing
        // left to undo.
        Fail(error, what);
        if (!sqlite3_get_autocommit(m_Db))
            sqlite3_exec(m_Db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (deleteAll && sqlite3_exec(m_Db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return abort("delete all");
    std::vector<Change> upserts;
    upserts.reserve(changes.size());
    for (const Change& change : changes) {
        // A change without a value is a deletion. Deleting an id that has no row succeeds and does
        // nothing.
        if (change.value) {
            upserts.push_back(change);
            continue;
        }
        sqlite3_bind_int64(m_Delete, 1, change.id);
        const int rc = sqlite3_step(m_Delete);
        sqlite3_reset(m_Delete);
        if (rc != SQLITE_DONE)
            return abort("delete");
    }
    std::size_t done = 0;
    // Larger statements go first and smaller ones take the rest: with sizes 10 and 1, 23 rows
    // would go as 10, 10, 1, 1, 1. The sizes must fall and end in 1, or leftover rows would not be
    // written.
    for (std::size_t chunk = 0; chunk < kChunkRows.size(); ++chunk) {
        const auto rows = static_cast<std::size_t>(kChunkRows[chunk]);
        while (upserts.size() - done >= rows) {
            if (!Upsert(upserts.data() + done, static_cast<int>(rows), chunk, error))
                return abort("write");
            done += rows;
        }
    }
    if (sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return abort("commit");
    return true;
}

bool PrefsDatabase::Checkpoint(std::string& error) {
    if (!m_Db)
        return true;
    // PASSIVE copies what it can without waiting for readers or writers. Busy counts as success
    // because the remaining pages stay in the log for a later checkpoint.
    const int rc = sqlite3_wal_checkpoint_v2(m_Db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        return Fail(error, "checkpoint");
    return true;
}

} // namespace engine
