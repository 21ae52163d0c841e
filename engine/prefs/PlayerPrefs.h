#pragma once
// The key-value preference store: typed int, float and string values read from memory and kept in an SQLite file
// outside the persistent data folder. Changes are committed once per frame that made any, on pause, on quit and on
// Save(). Main thread only. The file format is described in docs/saves.md.
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
public:
    // Writes are visible to reads at once. A key holds one type at a time: setting another type replaces it.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // A missing key, or a key that holds another type, reads as `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Commits pending changes and checkpoints the write-ahead log, so they survive a power loss as well as a crash.
    static void Save();

    // Engine side. The store opens lazily on first use at DatabasePath(); Open switches to another file (":memory:"
    // for a private store that is never written to disk). A damaged file (not a database, failing the integrity
    // check) is moved aside as "<file>.corrupt-<timestamp>", logged as an error, and replaced by a fresh store. A
    // file that merely cannot be opened now (a full disk, a lock, a folder in the way of its log) is left as it is:
    // its values are read without writing, the changes stay pending and each commit tries to open it again; when
    // not even a read gets through, the run keeps its preferences in memory only and never writes the file.
    static void Open(const std::string& path);
    // Commits and closes; the next use opens the default file again.
    static void Close();
    // Writes the changes made since the last commit in one transaction. Returns false when they could not be
    // written (logged once per failing streak; they stay pending and are retried at the next commit).
    static bool Commit();

    // Every preference as one JSON object, keys sorted: ints as integers, floats as numbers that always carry a
    // decimal point or exponent (NaN and infinities as null), strings as strings.
    static std::string DumpJson();

    // The open store's file, or the file it would open: Application::engineDataPath() + "/prefs.sqlite".
    static std::string DatabasePath();
    static bool isOpen();
    // False while the store runs in memory only (its file could not be created) or is ":memory:".
    static bool isPersistent();
    // Whether changes are waiting for the next commit.
    static bool hasPendingChanges();
};

} // namespace engine
