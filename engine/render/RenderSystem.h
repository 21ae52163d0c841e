#pragma once
// The display: a window with a GL context, an off-screen GL context for headless screenshots, or nothing
// (headless without pixels). The executable opens it once; the renderer draws in the frame's render stage.
#include <functional>
#include <string>

namespace engine {

struct DisplayOptions {
    int width = 540;
    int height = 960;
    bool headless = false;   // no window
    bool needPixels = false; // headless but screenshots are asked for: an off-screen GL context
    std::string title = "Quarrix";
};

class RenderSystem {
public:
    // Opens the display; false (with an error logged) when it cannot.
    static bool Open(const DisplayOptions& options);
    static void Close();
    static bool IsOpen();
    // Whether frames are drawn to pixels (a window or an off-screen context).
    static bool HasPixels();
    // Feeds window events to Input and Application (quit, focus, pause); nothing when headless.
    static void PumpEvents();
    // Writes the next rendered frame to `path` as PNG; false when no pixels are available.
    static bool RequestScreenshot(const std::string& path);
    // Screenshots requested and not yet written.
    static int pendingScreenshots();
};

} // namespace engine
