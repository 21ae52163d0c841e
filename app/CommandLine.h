#pragma once
// The quarrix command line (docs/command-line.md).
#include <optional>
#include <string>
#include <vector>

namespace quarrix_app {

struct Options {
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<float> dt;
    std::string inputFile;
    std::string screenshot;
    std::string dataDir;
    std::string contentDir;
    std::optional<unsigned> seed;
    std::string logFile;
    std::string dumpPrefs;
    std::vector<std::string> debugActions;
    int width = 540;
    int height = 960;
    std::string scene;
    bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv, std::string& error);
std::string UsageText();

} // namespace quarrix_app
