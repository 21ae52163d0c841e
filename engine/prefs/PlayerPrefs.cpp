#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsDatabase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMemoryPath = ":memory:";

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// A key's value in memory. A deleted key stays as a tombstone (`present` false) until the commit that removes its
// row, so pending entries can be kept as plain pointers: nodes of an unordered_map never move.
struct Entry {
    PrefValue value;
    std::int64_t id = 0;
    bool present = true;
    bool pending = false;
};

struct Store {
    bool open = false;
    bool persistent = false;
    // The file could not be opened for writing, for a reason that says nothing about its contents (a full disk, a
    // lock, something in the way of its log): the file is left as it is, changes stay pending, and every commit
    // tries to open it again. Memory holds what the file held (or the file did not exist), so writing the pending
    // changes into it later loses nothing.
    bool waiting = false;
    std::string path;
    PrefsDatabase db;
    std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> values;
    // Entries set or deleted since the last commit; `clearAll` means every row goes first.
    std::vector<std::pair<const std::string*, Entry*>> pending;
    bool clearAll = false;
    bool failing = false;
    std::int64_t lastId = 0;

    bool HasChanges() const { return clearAll || !pending.empty(); }
    void ClearMemory() {
        values.clear();
        pending.clear();
        clearAll = false;
        lastId = 0;
    }
    ~Store();
};

Store& S() {
    static Store store;
    return store;
}

std::string DefaultPath() {
    return Application::engineDataPath() + "/prefs.sqlite";
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames the database and its WAL and shared-memory files out of the way; a stale WAL left beside a fresh
// database would be replayed into it. Returns the new name of the database, or "" when it could not be moved.
std::string MoveAside(const std::string& path) {
    std::string target = path + ".corrupt-" + Timestamp();
    for (int n = 2; PathExists(target); ++n)
        target = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("Cannot move the unreadable preference store " + path + " aside: " + ec.message());
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (PathExists(path + suffix)) {
            std::error_code sideError;
            fs::rename(path + suffix, target + suffix, sideError);
            if (sideError)
                fs::remove(path + suffix, sideError);
        }
    }
    return target;
}

bool OpenAndLoad(Store& s, const std::string& path, std::string& error) {
    s.ClearMemory();
    if (!s.db.Open(path, error))
        return false;
    int skipped = 0;
    const bool loaded = s.db.LoadAll(
        [&s](std::int64_t id, std::string key, PrefValue value) {
            Entry& entry = s.values[std::move(key)];
            entry.value = std::move(value);
            entry.id = id;
            s.lastId = std::max(s.lastId, id);
        },
        skipped, error);
    if (!loaded) {
        s.db.Close();
        s.ClearMemory();
        return false;
    }
    if (skipped > 0)
        Log::Warning("The preference store " + path + " held " + std::to_string(skipped) +
                     " unreadable value(s); they were ignored.");
    return true;
}

// Reads the values of a file that cannot be opened for writing, through a connection that writes nothing. The
// database file alone is complete when its write-ahead log holds nothing (missing, empty, or not a file at all),
// and is then read without locks or a shared-memory index, which a full disk cannot create.
bool LoadReadOnly(Store& s, const std::string& path, std::string& error) {
    s.ClearMemory();
    PrefsDatabase reader;
    bool opened = reader.Open(path, error, PrefsDatabase::Access::ReadOnly, 0);
    if (!opened) {
        std::error_code ec;
        const fs::path wal = path + "-wal";
        const fs::file_status status = fs::symlink_status(wal, ec);
        const bool walHoldsNothing = !fs::exists(status) || !fs::is_regular_file(status) || fs::file_size(wal, ec) == 0;
        std::string immutableError;
        if (walHoldsNothing)
            opened = reader.Open(path, immutableError, PrefsDatabase::Access::Immutable, 0);
        if (!opened)
            return false;
    }
    int skipped = 0;
    const bool loaded = reader.LoadAll(
        [&s](std::int64_t id, std::string key, PrefValue value) {
            Entry& entry = s.values[std::move(key)];
            entry.value = std::move(value);
            entry.id = id;
            s.lastId = std::max(s.lastId, id);
        },
        skipped, error);
    if (!loaded) {
        s.ClearMemory();
        return false;
    }
    if (skipped > 0)
        Log::Warning("The preference store " + path + " held " + std::to_string(skipped) +
                     " unreadable value(s); they were ignored.");
    return true;
}

// A regular file with something in it: a store that may hold saved values.
bool HoldsData(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return fs::is_regular_file(status) && fs::file_size(path, ec) > 0;
}

void OpenAt(Store& s, const std::string& path) {
    s.open = true;
    s.persistent = false;
    s.waiting = false;
    s.path = path;
    s.ClearMemory();
    s.failing = false;

    std::string error;
    if (path == kMemoryPath) {
        if (!OpenAndLoad(s, path, error))
            Log::Error("Cannot open an in-memory preference store: " + error);
        return;
    }

    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);

    // Only a file is ever moved aside; anything else in its place (a folder, a device) is not ours to touch.
    std::error_code statusError;
    const fs::file_status status = fs::symlink_status(path, statusError);
    const bool existed = fs::is_regular_file(status) || fs::is_symlink(status);
    if (OpenAndLoad(s, path, error)) {
        s.persistent = true;
        return;
    }
    if (existed && s.db.lastFailureWasCorruption()) {
        const std::string moved = MoveAside(path);
        if (!moved.empty())
            Log::Error("The preference store " + path + " could not be read (" + error + "); it was moved to " + moved +
                       " and a new store was started.");
        std::string freshError;
        if (OpenAndLoad(s, path, freshError)) {
            s.persistent = true;
            return;
        }
        if (moved.empty()) {
            // The damaged file is still in place: never write into it.
            Log::Error("Cannot create the preference store " + path + " (" + freshError +
                       "); preferences are kept in memory only for this run.");
            return;
        }
        s.waiting = true;
        Log::Error("Cannot create the preference store " + path + " (" + freshError +
                   "); preferences are kept in memory only until it can be written.");
        return;
    }
    // Not damage: the file stays exactly as it is.
    if (!HoldsData(path)) {
        s.waiting = true;
        Log::Error("Cannot create the preference store " + path + " (" + error +
                   "); preferences are kept in memory only until it can be written.");
        return;
    }
    std::string readError;
    if (LoadReadOnly(s, path, readError)) {
        s.waiting = true;
        Log::Error("Cannot open the preference store " + path + " for writing (" + error +
                   "); its values were read and the file was left as it is. Changes are kept in memory and written "
                   "to it once it opens.");
        return;
    }
    Log::Error("Cannot open the preference store " + path + " (" + error +
               "); the file was left as it is, and this run's preferences are kept in memory only.");
}

Store& Ensure() {
    Store& s = S();
    if (!s.open)
        OpenAt(s, DefaultPath());
    return s;
}

bool WriteChanges(Store& s, std::string& error) {
    std::vector<PrefsDatabase::Change> changes;
    changes.reserve(s.pending.size());
    for (const auto& [key, entry] : s.pending)
        changes.push_back({entry->id, key, entry->present ? &entry->value : nullptr});
    // Row order keeps the B-tree writes local.
    std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return s.db.Write(s.clearAll, changes, error);
}

void ForgetCommitted(Store& s) {
    for (const auto& [key, entry] : s.pending) {
        entry->pending = false;
        if (!entry->present)
            s.values.erase(s.values.find(*key));
    }
    s.pending.clear();
    s.clearAll = false;
}

// The next commit writes every value into an empty file.
void MarkEverythingPending(Store& s) {
    std::erase_if(s.values, [](const auto& item) { return !item.second.present; });
    s.pending.clear();
    for (auto& [key, entry] : s.values) {
        entry.pending = true;
        s.pending.emplace_back(&key, &entry);
    }
    s.clearAll = true;
}

// A file that is open again holds what memory started from, unless something else wrote it meanwhile: its rows
// are taken for every key this run did not change, and the pending keys take the row ids the file gives them.
bool Reattach(Store& s, std::string& error) {
    if (!s.db.Open(s.path, error, PrefsDatabase::Access::ReadWrite, 0))
        return false;
    std::unordered_map<std::string, std::pair<std::int64_t, PrefValue>, StringHash, std::equal_to<>> rows;
    int skipped = 0;
    std::int64_t lastId = s.lastId;
    if (!s.db.LoadAll(
            [&](std::int64_t id, std::string key, PrefValue value) {
                lastId = std::max(lastId, id);
                rows.emplace(std::move(key), std::make_pair(id, std::move(value)));
            },
            skipped, error)) {
        s.db.Close();
        return false;
    }
    if (s.clearAll) {
        // Every row goes with the next commit; the pending keys only need ids the file does not use yet.
        for (auto& [key, entry] : s.values)
            entry.id = ++lastId;
    } else {
        for (auto it = s.values.begin(); it != s.values.end();) {
            auto row = rows.find(it->first);
            Entry& entry = it->second;
            if (row != rows.end()) {
                entry.id = row->second.first;
                if (!entry.pending)
                    entry.value = std::move(row->second.second);
                rows.erase(row);
            } else if (entry.pending) {
                entry.id = ++lastId;
            } else {
                it = s.values.erase(it);
                continue;
            }
            ++it;
        }
        for (auto& [key, row] : rows) {
            Entry& entry = s.values[key];
            entry.id = row.first;
            entry.value = std::move(row.second);
        }
    }
    s.lastId = lastId;
    s.waiting = false;
    s.persistent = true;
    return true;
}

// A database damaged while the game runs is replaced as at start-up, and everything in memory is written to the
// fresh one.
bool RecoverAndRewrite(Store& s, bool report) {
    s.db.Close();
    const std::string moved = MoveAside(s.path);
    s.persistent = false;
    if (moved.empty()) {
        // The damaged file is still in place: it is never written again.
        s.waiting = false;
        if (report)
            Log::Error("The preference store " + s.path +
                       " is damaged and stays in place; preferences are kept in memory only for this run.");
        return false;
    }
    std::string error;
    if (!s.db.Open(s.path, error)) {
        // With the damaged file out of the way nothing is lost by writing a new one later.
        s.waiting = true;
        MarkEverythingPending(s);
        if (report)
            Log::Error("The preference store " + s.path + " was damaged and moved to " + moved +
                       ", but a new store cannot be created (" + error +
                       "); preferences are kept in memory only until it can be written.");
        return false;
    }
    s.persistent = true;
    s.waiting = false;
    if (report)
        Log::Error("The preference store " + s.path + " was damaged; it was moved to " + moved +
                   " and every preference was written to a new store.");
    MarkEverythingPending(s);
    return WriteChanges(s, error);
}

bool CommitStore(Store& s, bool report) {
    if (!s.open || !s.HasChanges())
        return true;
    std::string error;
    if (s.waiting) {
        // Retried at every commit that has something to write; a failed attempt costs a failed open, no wait.
        const std::size_t changes = s.pending.size();
        if (!Reattach(s, error)) {
            // Memory holds everything the file held, so a file found damaged now is replaced like one damaged
            // while the game runs.
            if (!report || !HoldsData(s.path) || !s.db.lastFailureWasCorruption() || !RecoverAndRewrite(s, report))
                return false;
            ForgetCommitted(s);
            s.failing = false;
            return true;
        }
        if (report)
            Log::Info("The preference store " + s.path + " is open again; " + std::to_string(changes) +
                      " change(s) kept in memory are written to it.");
    }
    if (!s.db.isOpen()) {
        // In memory only: nothing to write to; the failure was reported when the store opened.
        ForgetCommitted(s);
        return false;
    }
    bool ok = WriteChanges(s, error);
    // Not from the exit-time commit: recovery logs, and the log may be gone by then.
    if (!ok && report && s.persistent && s.db.lastFailureWasCorruption())
        ok = RecoverAndRewrite(s, report);
    if (ok) {
        ForgetCommitted(s);
        s.failing = false;
        return true;
    }
    // A failed recovery has already said what became of the changes.
    if (report && !s.failing && s.db.isOpen())
        Log::Error("Cannot write the preference store " + s.path + ": " + error +
                   " (the changes are kept and retried)");
    s.failing = true;
    return false;
}

void Flush() {
    Store& s = S();
    if (!s.open)
        return;
    CommitStore(s, true);
    std::string error;
    if (s.db.isOpen() && !s.db.Checkpoint(error))
        Log::Error("Cannot checkpoint the preference store " + s.path + ": " + error);
}

// At process exit the log may already be gone: commit quietly.
Store::~Store() {
    if (open)
        CommitStore(*this, false);
}

void MarkPending(Store& s, const std::string& key, Entry& entry) {
    if (entry.pending)
        return;
    entry.pending = true;
    s.pending.emplace_back(&key, &entry);
}

void Put(std::string_view key, PrefValue&& value) {
    Store& s = Ensure();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        it = s.values.emplace(std::string(key), Entry{}).first;
        it->second.id = ++s.lastId;
    } else if (it->second.present) {
        const PrefValue& old = it->second.value;
        const bool same = old.type == value.type && old.intValue == value.intValue &&
                          std::memcmp(&old.floatValue, &value.floatValue, sizeof(float)) == 0 && old.text == value.text;
        // Memory always equals what the next commit leaves in the file, so an unchanged value needs no write.
        if (same)
            return;
    }
    Entry& entry = it->second;
    entry.value = std::move(value);
    entry.present = true;
    MarkPending(s, it->first, entry);
}

const PrefValue* Find(std::string_view key, PrefType type) {
    Store& s = Ensure();
    auto it = s.values.find(key);
    if (it == s.values.end() || !it->second.present || it->second.value.type != type)
        return nullptr;
    return &it->second.value;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendJsonFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += text;
    // The shortest form of 5.0f is "5", which a reader would take for an int.
    if (text.find_first_of(".e") == std::string_view::npos)
        out += ".0";
}

void OnEndOfFrame() {
    Store& s = S();
    if (s.open)
        CommitStore(s, true);
}

void OnPauseChanged(bool paused) {
    if (paused)
        Flush();
}

void OnQuitting() {
    Flush();
}

// Late in the end-of-frame stage, so writes from other end-of-frame hooks land in the same commit.
constexpr int kCommitOrder = 1'000'000;
const int kCommitHook = AddFrameHook(FrameStage::EndOfFrame, kCommitOrder, &OnEndOfFrame);
const bool kAppHooks = [] {
    Application::pauseChanged().Add(&OnPauseChanged);
    Application::quitting().Add(&OnQuitting);
    return true;
}();

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    PrefValue v;
    v.type = PrefType::Int;
    v.intValue = value;
    Put(key, std::move(v));
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    PrefValue v;
    v.type = PrefType::Float;
    v.floatValue = value;
    Put(key, std::move(v));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PrefValue v;
    v.type = PrefType::String;
    v.text = std::string(value);
    Put(key, std::move(v));
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const PrefValue* v = Find(key, PrefType::Int);
    return v ? v->intValue : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const PrefValue* v = Find(key, PrefType::Float);
    return v ? v->floatValue : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const PrefValue* v = Find(key, PrefType::String);
    return v ? v->text : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = Ensure();
    auto it = s.values.find(key);
    return it != s.values.end() && it->second.present;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = Ensure();
    auto it = s.values.find(key);
    if (it == s.values.end() || !it->second.present)
        return;
    it->second.present = false;
    it->second.value = PrefValue{};
    MarkPending(s, it->first, it->second);
}

void PlayerPrefs::DeleteAll() {
    Store& s = Ensure();
    // Row ids keep growing: rows of the old ids are deleted by the same commit.
    const std::int64_t lastId = s.lastId;
    s.ClearMemory();
    s.lastId = lastId;
    s.clearAll = true;
}

void PlayerPrefs::Save() {
    Ensure();
    Flush();
}

void PlayerPrefs::Open(const std::string& path) {
    Close();
    OpenAt(S(), path);
}

void PlayerPrefs::Close() {
    Store& s = S();
    if (!s.open)
        return;
    CommitStore(s, true);
    if (s.waiting && s.HasChanges())
        Log::Error("The preference store " + s.path + " could not be opened again; " +
                   std::to_string(s.pending.size()) + " change(s) of this run were not written to it.");
    s.db.Close();
    s.ClearMemory();
    s.open = false;
    s.persistent = false;
    s.waiting = false;
}

bool PlayerPrefs::Commit() {
    Store& s = S();
    return CommitStore(s, true);
}

std::string PlayerPrefs::DumpJson() {
    Store& s = Ensure();
    std::vector<const std::pair<const std::string, Entry>*> entries;
    entries.reserve(s.values.size());
    for (const auto& entry : s.values)
        if (entry.second.present)
            entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string out = "{";
    bool first = true;
    for (const auto* entry : entries) {
        if (!first)
            out += ',';
        first = false;
        AppendJsonString(out, entry->first);
        out += ':';
        const PrefValue& v = entry->second.value;
        switch (v.type) {
        case PrefType::Int:
            out += std::to_string(v.intValue);
            break;
        case PrefType::Float:
            AppendJsonFloat(out, v.floatValue);
            break;
        case PrefType::String:
            AppendJsonString(out, v.text);
            break;
        }
    }
    out += '}';
    return out;
}

std::string PlayerPrefs::DatabasePath() {
    const Store& s = S();
    return s.open ? s.path : DefaultPath();
}

bool PlayerPrefs::isOpen() {
    return S().open;
}
bool PlayerPrefs::isPersistent() {
    return S().open && S().persistent;
}
bool PlayerPrefs::hasPendingChanges() {
    return S().HasChanges();
}

} // namespace engine
