#pragma once
// Folds the preference store's write-ahead log back into the database file on a thread of its own, so the sync
// to disk that a checkpoint does never lands inside a frame. It uses its own connection to the file.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class PrefsCheckpointer {
public:
    explicit PrefsCheckpointer(std::string path);
    ~PrefsCheckpointer(); // waits for a checkpoint in progress, then closes its connection
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Asks for one checkpoint soon; requests made while one is pending merge into it. Never blocks.
    void Request();
    // How many checkpoints have completed (tests and diagnostics).
    int completed() const;

private:
    void Run();

    std::string m_Path;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_Requested = false;
    bool m_Stopping = false;
    int m_Completed = 0;
    std::thread m_Thread;
};

} // namespace engine
