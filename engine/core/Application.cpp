/*
 * All application state sits in one function-local AppState that the static accessors read and
 * write without a lock. Folder paths are worked out on first use and the device id is cached from
 * a file in the engine data folder. Platform reports update the state, then tell the World's
 * components, then the event's handlers. Quitting is only a flag here until NotifyQuit delivers
 * the notifications.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

struct AppState {
    std::string persistentDataPath;
    std::string engineDataPath;
    std::string deviceId;
    bool batch = false;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool quitRequested = false;
    int exitCode = 0;
    bool quitNotified = false;
    bool focused = true;
    bool paused = false;
    float volume = 1.0f;
    Event<> quitting;
    Event<bool> pause;
    Event<bool> focus;
};

// Built on first call, so it can be used from another file's static initialisers.
AppState& S() {
    static AppState state;
    return state;
}

// An environment variable that is set but empty counts as unset. With only HOME=/home/u the root
// lies under /home/u/.local/share; with neither variable it falls back to the temporary directory.
std::string DefaultDataRoot() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/Quarrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/Quarrix";
    return (std::filesystem::temp_directory_path() / "Quarrix").string();
}

// The error_code overload keeps a failure from throwing: it is logged and the caller still gets
// its path.
void EnsureFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        Log::Error("Cannot create the folder " + path + ": " + ec.message());
}

} // namespace

const std::string& Application::persistentDataPath() {
    auto& s = S();
    if (s.persistentDataPath.empty())
        s.persistentDataPath = DefaultDataRoot() + "/files";
    // Runs on every call, not just the first, so a newly set path or a folder deleted meanwhile is
    // created again.
    EnsureFolder(s.persistentDataPath);
    return s.persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) { S().persistentDataPath = std::move(path); }

const std::string& Application::engineDataPath() {
    auto& s = S();
    if (s.engineDataPath.empty())
        s.engineDataPath = DefaultDataRoot() + "/engine";
    EnsureFolder(s.engineDataPath);
    return s.engineDataPath;
}
void Application::SetEngineDataPath(std::string path) {
    S().engineDataPath = std::move(path);
    // The id belongs to the folder, so the next request must read or create the one in the new
    // folder.
    S().deviceId.clear();
}

const std::string& Application::deviceUniqueIdentifier() {
    auto& s = S();
    if (!s.deviceId.empty())
        return s.deviceId;
    const std::string file = engineDataPath() + "/device-id";
    {
        std::ifstream in(file);
        std::string id;
        // Accepts only the length written below, four groups of eight hex digits; a shorter or
        // longer first line leads to a new id that overwrites the file.
        if (in && std::getline(in, id) && id.size() == 32) {
            s.deviceId = id;
            return s.deviceId;
        }
    }
    std::random_device rd;
    std::ostringstream out;
    for (int i = 0; i < 4; ++i) {
        // Eight digits plus the terminating null. The zero padding keeps the length fixed: 0x1a
        // becomes 0000001a.
        char buffer[9];
        std::snprintf(buffer, sizeof buffer, "%08x", rd());
        out << buffer;
    }
    s.deviceId = out.str();
    // If this write fails, the id still holds in memory but is not there for the next run.
    std::ofstream(file) << s.deviceId << '\n';
    return s.deviceId;
}

bool Application::isBatchMode() { return S().batch; }
void Application::SetBatchMode(bool batch) { S().batch = batch; }
const std::string& Application::version() {
    static const std::string v = "0.1.0";
    return v;
}

int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
int Application::vSyncCount() { return S().vSyncCount; }
// Negative counts become 0, so -1 is stored as 0.
void Application::SetVSyncCount(int count) { S().vSyncCount = count < 0 ? 0 : count; }

void Application::Quit(int exitCode) {
    S().quitRequested = true;
    S().exitCode = exitCode;
}
bool Application::isQuitRequested() { return S().quitRequested; }
int Application::exitCode() { return S().exitCode; }
void Application::ClearQuitRequest() {
    S().quitRequested = false;
    S().exitCode = 0;
    // Without this reset, NotifyQuit would do nothing for a later quit.
    S().quitNotified = false;
}

bool Application::isFocused() { return S().focused; }
bool Application::isPaused() { return S().paused; }

void Application::ReportPause(bool paused) {
    // Set before anyone is told, so handlers that ask isPaused() see the new value.
    S().paused = paused;
    World::Get().BroadcastPause(paused);
    S().pause.Invoke(paused);
}
void Application::ReportFocus(bool focused) {
    S().focused = focused;
    World::Get().BroadcastFocus(focused);
    S().focus.Invoke(focused);
}
void Application::NotifyQuit() {
    if (S().quitNotified)
        return;
    // Set before the handlers run, so a handler that calls NotifyQuit again returns at once.
    S().quitNotified = true;
    try {
        S().quitting.Invoke();
    } catch (const std::exception& e) {
        // A throwing handler ends the `quitting` event, but components still get their quit
        // broadcast below.
        Log::Exception(e);
    }
    World::Get().BroadcastQuit();
}

Event<>& Application::quitting() { return S().quitting; }
Event<bool>& Application::pauseChanged() { return S().pause; }
Event<bool>& Application::focusChanged() { return S().focus; }

float AudioListener::volume() { return S().volume; }
void AudioListener::SetVolume(float volume) { S().volume = volume; }

} // namespace engine
