#include "engine/prefs/PrefsCheckpointer.h"

#include <sqlite3.h>

namespace engine {

PrefsCheckpointer::PrefsCheckpointer(std::string path) : m_Path(std::move(path)) {
    m_Thread = std::thread([this] { Run(); });
}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    m_Thread.join();
}

void PrefsCheckpointer::Request() {
    {
        std::lock_guard lock(m_Mutex);
        m_Requested = true;
    }
    m_Wake.notify_all();
}

int PrefsCheckpointer::completed() const {
    std::lock_guard lock(m_Mutex);
    return m_Completed;
}

void PrefsCheckpointer::Run() {
    sqlite3* db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Requested || m_Stopping; });
            if (m_Stopping)
                break;
            m_Requested = false;
        }
        if (!db &&
            sqlite3_open_v2(m_Path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            // The main connection checkpoints at pause, quit and Save, and reports failures there.
            sqlite3_close(db);
            db = nullptr;
            continue;
        }
        // PASSIVE never waits for the writer; frames it cannot copy yet go with the next request.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        std::lock_guard lock(m_Mutex);
        ++m_Completed;
    }
    sqlite3_close(db);
}

} // namespace engine
