// quarrix: loads the content, runs the start-up stages and the frame loop, windowed or headless.
#include "CommandLine.h"
#include "ScriptedInput.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/di/ResolveError.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include <stb_image_write.h>

#include "OutputFile.h"
#include "Prefs.h"

#include "Novu/MyGrid/GridExport.h"

// Sanitized builds of the executable: Mesa's GL teardown leaves small leaks that no suppression matches.
extern "C" const char* __asan_default_options() {
    // The address sanitizer's runtime calls this function at start-up for its default options; the
    // ASAN_OPTIONS variable can still override them. Other builds have no caller for it.
    return "detect_leaks=0";
}

namespace {

// A signal handler may do very little, so it only sets this flag of the type the language allows
// for that. The frame loop reads it between frames, and the normal shutdown then runs.
volatile std::sig_atomic_t g_Signalled = 0;
void OnSignal(int) {
    g_Signalled = 1;
}

// Looks only at the environment and opens no connection. A variable that is set but empty counts
// as no display.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// The environment variable wins over the path built into the program, and an empty one is ignored.
// A content folder given on the command line comes before both.
std::string DefaultContentRoot() {
    if (const char* env = std::getenv("QUARRIX_CONTENT"); env && *env)
        return env;
    return QUARRIX_DEFAULT_CONTENT;
}

std::string DefaultScene(const std::string& root) {
    // The file is tested with its extension, while the scene is named without it.
    if (std::filesystem::exists(std::filesystem::path(root) / "scenes" / "Base.json"))
        return "scenes/Base";
    return "scenes/Placeholder";
}

// The runtime's settings are read after the scene has started, where a broken file could only be logged: they are
// read before the scene instead, so a broken one ends the start like any other content error. A missing one is
// the runtime's to report.
constexpr const char* kRuntimeSettings = "Corvel/CorvelSettings";

// One line on stderr naming the file, the JSON pointer and the problem; the log file gets it too.
int ReportContentError(const engine::ContentError& e) {
    // The echo is off for this one entry so the problem does not show up twice on the console.
    engine::Log::SetConsoleEcho(false);
    engine::Log::Error(std::string("Content error: ") + e.what());
    engine::Log::SetConsoleEcho(true);
    std::cerr << "quarrix: content error: " << e.what() << "\n";
    return 2;
}

// The run's last frame, drawn once more, as a PNG file.
bool WriteScreenshot(const std::string& path, float dt, std::string& error) {
    // On failure the reason goes into error and the caller prints it.
    if (!engine::RenderSystem::HasPixels()) {
        error = "cannot write " + path + ": this run draws no pixels";
        return false;
    }
    // The capture has to be requested before the frame is drawn. The step is a full one: the input
    // hook runs again, the game moves on by dt, and the frame is not included in the count logged
    // at the end.
    engine::RenderSystem::RequestCapture();
    engine::FrameLoop::Step(dt);
    const engine::FrameImage* frame = engine::RenderSystem::capturedFrame();
    if (!frame || frame->width <= 0 || frame->height <= 0) {
        error = "cannot write " + path + ": no frame was drawn";
        return false;
    }
    std::string png;
    // The pixels are four bytes each without padding, so a row of an 800 pixel wide frame is 3200
    // bytes. The callback appends the encoded bytes to the string, and nothing touches the disk
    // until encoding has succeeded.
    const int encoded = stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &png, frame->width, frame->height, 4, frame->rgba.data(), frame->width * 4);
    if (!encoded) {
        error = "cannot write " + path + ": the image could not be encoded";
        return false;
    }
    // A failure to create the folders is not reported here, because writing the file then fails
    // with its own message. A bare file name has no parent to create.
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    if (!quarrix_app::WriteOutputFile(path, png, error))
        return false;
    engine::Log::Info("Screenshot written to " + path);
    return true;
}

// Returns the exit code: 1 for a set-up or output problem, 2 for broken content, 3 for a failed
// script, otherwise what the game asked for or 0.
int Run(const quarrix_app::Options& options) {
    if (!options.logFile.empty() && !engine::Log::SetFile(options.logFile)) {
        std::cerr << "quarrix: cannot write the log file " << options.logFile << "\n";
        return 1;
    }
    if (!options.dataDir.empty()) {
        // Made absolute so that the two folders do not depend on the working directory later on.
        const std::filesystem::path dir = std::filesystem::absolute(options.dataDir);
        engine::Application::SetPersistentDataPath((dir / "files").string());
        engine::Application::SetEngineDataPath((dir / "engine").string());
    }
    // Seeded before the start-up stages and the scene load, so random draws made there repeat as
    // well.
    if (options.seed)
        engine::Random::InitState(*options.seed);
    const bool headless = options.headless || !HasDisplay();
    engine::Application::SetBatchMode(headless);

    std::unique_ptr<quarrix_app::ScriptedInput> script;
    // The script is loaded before the display is opened because its screenshot steps help decide
    // whether pixels are needed.
    if (!options.inputFile.empty()) {
        try {
            script = quarrix_app::ScriptedInput::Load(options.inputFile);
        } catch (const quarrix_app::ScriptError& e) {
            std::cerr << "quarrix: " << e.what() << "\n";
            return 1;
        }
    }

    engine::DisplayOptions display;
    display.width = options.width;
    display.height = options.height;
    display.headless = headless;
    display.needPixels = !options.screenshot.empty() || (script && script->hasScreenshots());
    if (!engine::RenderSystem::Open(display)) {
        std::cerr << "quarrix: cannot open the display\n";
        return 1;
    }

    const std::string contentRoot = options.contentDir.empty() ? DefaultContentRoot() : options.contentDir;
    engine::AssetDatabase::SetRoot(contentRoot);

    // Input stage: per-frame flags are cleared first, then the window or the script feeds this frame's input.
    engine::AddFrameHook(engine::FrameStage::Input, -100, [] { engine::Input::BeginFrame(); });
    // The hook refers to the local variable, so frames may run only while this function is active.
    // Once the script has been reset, the null test skips it.
    engine::AddFrameHook(engine::FrameStage::Input, 0, [&script] {
        engine::RenderSystem::PumpEvents();
        if (script)
            script->Advance();
    });

    using engine::StartupStage;
    engine::RunStartupStage(StartupStage::SubsystemRegistration);
    engine::RunStartupStage(StartupStage::AfterAssembliesLoaded);
    engine::RunStartupStage(StartupStage::BeforeSplashScreen);
    engine::RunStartupStage(StartupStage::BeforeSceneLoad);
    const std::string scene = options.scene.empty() ? DefaultScene(contentRoot) : options.scene;
    try {
        // Two nested blocks are needed: an exception thrown from a handler is not caught by
        // another handler of the same try, so the converted error has to leave the inner block to
        // reach the outer one.
        try {
            engine::AssetDatabase::TryLoadObject(kRuntimeSettings);
            engine::AssetDatabase::LoadScene(scene);
        } catch (const engine::di::ResolveError& e) {
            // The scene's objects are there but cannot be wired together: something the scene needs is not set.
            throw engine::ContentError(scene + ".json", "", std::string("setting up the scene failed: ") + e.what());
        }
    } catch (const engine::ContentError& e) {
        // This return skips the shutdown at the end of the function, so the world and the display
        // are closed here.
        const int code = ReportContentError(e);
        engine::World::Get().Shutdown();
        engine::RenderSystem::Close();
        return code;
    }
    engine::RunStartupStage(StartupStage::AfterSceneLoad);

    // Until this point an interrupt has its default effect and ends the process; from here on it
    // only ends the loop.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Headless frames use this step whatever the real time is, so a run goes as fast as it can
    // with equal steps. A windowed run uses it only for the closing screenshot.
    const float fixedDt = options.dt.value_or(1.0f / 90.0f);
    auto last = std::chrono::steady_clock::now();
    double elapsed = 0.0;
    int frames = 0;
    int status = 0;
    while (!engine::Application::isQuitRequested() && !g_Signalled) {
        float dt = fixedDt;
        if (!headless) {
            const auto now = std::chrono::steady_clock::now();
            // The cap keeps a long stall from becoming one huge step: after a pause of 2 seconds
            // the game advances by 0.1.
            dt = std::min(0.1f, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        engine::FrameLoop::Step(dt);
        ++frames;
        elapsed += static_cast<double>(dt);
        // Debug actions wait until one full frame has run. An unknown name sets the exit code to 1
        // but does not stop the run.
        if (frames == 1)
            for (const auto& action : options.debugActions)
                if (!quarrix_app::RunDebugAction(action))
                    status = 1;
        if (script && script->failed()) {
            std::cerr << "quarrix: " << script->failure() << "\n";
            status = 3;
            break;
        }
        if (options.frames && frames >= *options.frames)
            break;
        // With the default step, one second is reached after 90 frames. The margin covers rounding
        // in the sum.
        if (options.seconds && elapsed + 1e-9 >= *options.seconds)
            break;
        // Without explicit limits a headless run ends with its script, while a window stays open.
        // A headless run with neither script nor limits goes on until a quit request or a signal.
        if (headless && script && script->finished() && !options.frames && !options.seconds)
            break;
        if (!headless) {
            const int fps = engine::Application::targetFrameRate();
            // A rate of zero or less falls back to 60, a budget of about 16.7 ms. A frame that
            // took 5 ms then sleeps for about 11.7 ms.
            const double budget = 1.0 / (fps > 0 ? fps : 60);
            const auto spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - last).count();
            if (spent < budget)
                std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
        }
    }
    // A failure found during the loop keeps its own code and is not replaced by the game's.
    if (status == 0 && engine::Application::isQuitRequested())
        status = engine::Application::exitCode();

    // Taken while the scene still exists, since it has to draw another frame.
    if (!options.screenshot.empty()) {
        std::string error;
        if (!WriteScreenshot(options.screenshot, fixedDt, error)) {
            std::cerr << "quarrix: --screenshot: " << error << "\n";
            // An earlier failure code is kept: after a failed script the result stays 3.
            status = status ? status : 1;
        }
    }

    engine::Application::NotifyQuit();
    quarrix_app::CommitPrefs();
    // Removes the script's log sink before the teardown, so lines logged from there on are no
    // longer collected.
    script.reset();
    // The scene's teardown saves as well (the economy writes its balances there): the dump comes after it.
    engine::World::Get().Shutdown();
    if (!options.dumpPrefs.empty()) {
        std::string error;
        if (!quarrix_app::DumpPrefs(options.dumpPrefs, error)) {
            std::cerr << "quarrix: --dump-prefs: " << error << "\n";
            status = status ? status : 1;
        }
    }
    // The preferences have to stay open through the teardown and the dump, which both still use
    // them.
    quarrix_app::ClosePrefs();
    engine::RenderSystem::Close();
    engine::Log::Info("quarrix ended after " + std::to_string(frames) + " frames");
    return status;
}

// `quarrix grid CREATOR OUT [--content DIR]`: builds the board of a grid-creator template and writes it as a
// template file.
int RunGridCommand(int argc, char** argv) {
    // Arguments start at index 2, after the command word. A trailing --content without a value
    // counts as positional, so "grid A B --content" has three and prints the usage.
    std::vector<std::string> positional;
    std::string content = DefaultContentRoot();
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc)
            content = argv[++i];
        else
            positional.push_back(arg);
    }
    if (positional.size() != 2) {
        std::cerr << "usage: quarrix grid CREATOR.json OUT.json [--content DIR]\n";
        return 1;
    }
    engine::Log::SetConsoleEcho(false);
    engine::AssetDatabase::SetRoot(content);
    std::string error;
    const bool ok = MyGrid::BuildGridTemplate(positional[0], positional[1], error);
    // Runs before the result is examined, so the world is emptied on success and on failure alike.
    engine::World::Get().Shutdown();
    if (!ok) {
        std::cerr << "quarrix grid: " << error << "\n";
        return 2;
    }
    std::cout << "wrote " << positional[1] << "\n";
    return 0;
}

} // namespace

// Chooses between the grid command and a normal run, and turns their outcome into the process exit
// code. The command word is tested first, so its arguments never reach the option parser. Parse
// errors print the usage and give 1, a help request gives 0, and exceptions that escape the run
// are reported as a single message.
int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "grid")
        return RunGridCommand(argc, argv);
    std::string error;
    auto options = quarrix_app::ParseCommandLine(argc, argv, error);
    if (!options) {
        std::cerr << "quarrix: " << error << "\n" << quarrix_app::UsageText();
        return 1;
    }
    if (options->help) {
        std::cout << quarrix_app::UsageText();
        return 0;
    }
    // Content errors thrown outside the scene load, for instance during a frame, arrive here and
    // still give code 2. The more specific handler has to stand before the general one.
    try {
        return Run(*options);
    } catch (const engine::ContentError& e) {
        return ReportContentError(e);
    } catch (const std::exception& e) {
        std::cerr << "quarrix: " << e.what() << "\n";
        return 1;
    }
}
