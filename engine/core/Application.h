#pragma once
// The running application: its folders, identity, platform flags, frame pacing settings, quit, pause and focus.
#include "engine/core/Event.h"

#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
public:
    // The folder the app may write its own files to; created on first use.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The folder of the preference store and other engine-owned data, outside the persistent data folder.
    static const std::string& engineDataPath();
    static void SetEngineDataPath(std::string path);

    // Stable across runs of this machine and data folder.
    static const std::string& deviceUniqueIdentifier();

    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }
    static bool isBatchMode();
    static void SetBatchMode(bool batch);
    static bool isMobilePlatform() { return false; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static const std::string& version();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // Asks the loop to end after the current frame; `quitting` handlers and OnApplicationQuit run then.
    static void Quit(int exitCode = 0);
    static bool isQuitRequested();
    static int exitCode();
    static void ClearQuitRequest();

    static bool isFocused();
    static bool isPaused();
    // Reports from the platform (window events or scripted input): every report is delivered.
    static void ReportPause(bool paused);
    static void ReportFocus(bool focused);
    // Runs the quit notifications once: `quitting`, then every component's OnApplicationQuit.
    static void NotifyQuit();

    static Event<>& quitting();
    static Event<bool>& pauseChanged();
    static Event<bool>& focusChanged();
};

// The global listener volume (nothing is played; the value is kept for code that mutes and restores it).
class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);
};

} // namespace engine
