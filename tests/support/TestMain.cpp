// The main of every test executable: quiet console, a private data folder per process.
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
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
