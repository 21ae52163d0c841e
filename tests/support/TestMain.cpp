// The main of every test executable: headless off-screen rendering, a quiet console, a private data folder per
// process.
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <stdlib.h>
#include <unistd.h>

// GL tests report small leaks inside Mesa's teardown that no suppression matches; memory errors are still caught.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never open a window; a caller's own settings win.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("LP_NUM_THREADS", "4", 0);
#ifdef QUARRIX_CONTENT_DIR
    ::setenv("QUARRIX_CONTENT", QUARRIX_CONTENT_DIR, 0);
#endif
    engine::Log::SetConsoleEcho(std::getenv("QUARRIX_TEST_LOG") != nullptr);
    const auto root = std::filesystem::temp_directory_path() / ("quarrix-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    engine::Application::SetPersistentDataPath((root / "files").string());
    engine::Application::SetEngineDataPath((root / "engine").string());
    engine::Application::SetBatchMode(true);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    return result;
}
