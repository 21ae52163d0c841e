#pragma once
// Helpers shared by the runtime's tests: a private temporary folder and frames that let wall-clock waits of a
// millisecond come due.
#include "EngineTest.h"

#include "engine/core/FrameLoop.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace corvel_test {

// A fresh folder below the system's temporary folder, removed with everything in it (links are not followed).
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        m_Path = std::filesystem::temp_directory_path() /
                 ("corvel-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    std::string str() const { return m_Path.string(); }

private:
    std::filesystem::path m_Path;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// One frame after a pause longer than the waits' 1 ms polling delay, so each such delay is due at the next poll.
inline void SlowFrame(float dt = 1.0f / 90.0f) {
    std::this_thread::sleep_for(std::chrono::microseconds(1500));
    engine::FrameLoop::Step(dt);
}

} // namespace corvel_test
