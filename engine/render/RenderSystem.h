#pragma once
// The display: a window with a GL context, an off-screen GL context for headless screenshots, or nothing
// (headless without pixels). The executable opens it once; the renderer draws in the frame's render stage.
#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct DisplayOptions {
    int width = 540;
    int height = 960;
    bool headless = false;   // no window
    bool needPixels = false; // headless but screenshots are asked for: an off-screen GL context
    std::string title = "Quarrix";
};

// A rendered frame read back from the GPU: RGBA8 rows from the top row down.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at (x, y) with the origin bottom-left, like screen coordinates.
    Color32 GetPixel(int x, int y) const;
    // True when every pixel has the same colour (an empty or failed frame).
    bool IsUniform() const;
};

class RenderSystem {
public:
    // Opens the display; false (with an error logged) when it cannot.
    static bool Open(const DisplayOptions& options);
    static void Close();
    static bool IsOpen();
    // Whether frames are drawn to pixels (a window or an off-screen context).
    static bool HasPixels();
    // Feeds window events to Input and Application (quit, focus, pause); nothing when headless. The caller clears
    // the per-frame input flags (Input::BeginFrame) before.
    static void PumpEvents();
    // Writes the next rendered frame to `path` as PNG; false when no pixels are available.
    static bool RequestScreenshot(const std::string& path);
    // Screenshots requested and not yet written.
    static int pendingScreenshots();

    // Draws one frame now: what the frame loop's render stage does (nothing without pixels). Returns whether a
    // frame was drawn.
    static bool RenderFrame();
    // Keeps the next rendered frame in memory (tests look at its pixels through capturedFrame()).
    static void RequestCapture();
    // The last frame kept by RequestCapture, or nullptr.
    static const FrameImage* capturedFrame();

    // Registers a function that draws 2D on top of the 3D pass, called inside the ImGui frame (by ascending order,
    // then registration order) only when frames are drawn. Drawers use ImGui themselves, e.g. its background
    // draw list. Returns an id for RemoveOverlayDrawer.
    static int AddOverlayDrawer(int order, std::function<void()> draw);
    static void RemoveOverlayDrawer(int id);
};

} // namespace engine
