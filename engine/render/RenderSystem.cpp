// The display on SDL2: a window with a desktop GL 3.3 core context, the same on SDL's off-screen driver for
// headless screenshots, or no GL at all. Each drawn frame is the 3D pass of every camera, then one ImGui frame
// (overlay drawers, the debug panel), then screenshot read-back and the swap.
#include "engine/render/RenderSystem.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DebugPanelWindow.h"
#include "engine/render/Fonts.h"
#include "engine/render/PointerTracker.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/SceneRenderer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace engine {
namespace {

// One overlay callback. The list in Display stays sorted by order, and id is the handle that
// RemoveOverlayDrawer looks for.
struct Drawer {
    int id;
    int order;
    std::function<void()> draw;
};

// All state of the one display. The combination of open and context tells the modes apart: open
// without a context is headless without pixels, and open with a context draws frames.
struct Display {
    bool open = false;
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ImGuiContext* imgui = nullptr;
    // Set by a minimize event and cleared by the restore that follows, so that pause and resume
    // reports stay paired.
    bool minimized = false;
    // Wheel steps summed over all events since the last drawn frame; FeedImGui hands the sum to
    // ImGui and sets it back to zero.
    float wheel = 0.0f;
    PointerTracker pointer;
    std::vector<std::string> screenshots;
    bool captureRequested = false;
    std::optional<FrameImage> captured;
    std::vector<Drawer> drawers;
    // Ids count up from 1 and are not reused, so an old id cannot remove a drawer registered
    // later.
    int nextDrawer = 1;
};

// The state is built on the first call, so code that runs during static initialization, in
// whatever order, can already register drawers.
Display& D() {
    static Display display;
    return display;
}

// Tests the context and not the open flag, because a headless display without pixels is open too
// but has nothing to draw with.
bool Pixels() {
    return D().context != nullptr;
}

// The size in pixels, which on a high-DPI screen is larger than the window size in points. If SDL
// reports an empty drawable, the window size stands in for it.
void DrawableSize(int& w, int& h) {
    SDL_GL_GetDrawableSize(D().window, &w, &h);
    if (w <= 0 || h <= 0)
        SDL_GetWindowSize(D().window, &w, &h);
}

void UpdateScreenSize() {
    int w = 0;
    int h = 0;
    DrawableSize(w, h);
    Screen::SetSize(w, h);
}

// Window points (origin top-left) to pixels with the origin bottom-left.
Vector2 FromWindow(int x, int y) {
    // The two scales are drawable over window size. With a 540x960 window on a 1080x1920 drawable
    // both are 2, so the point (100, 200) becomes x = 200 and y = 1920 - 400 = 1520. The max with
    // 1 keeps an empty window from dividing by zero.
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(D().window, &ww, &wh);
    int dw = 0;
    int dh = 0;
    DrawableSize(dw, dh);
    const float sx = static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
    return {static_cast<float>(x) * sx, static_cast<float>(dh) - static_cast<float>(y) * sy};
}

// Touch positions are 0..1 across the window, origin top-left.
Vector2 FromTouch(float x, float y) {
    // On a 1080x1920 drawable a touch at (0.25, 0.25) becomes (270, 1440): y is flipped before it
    // is scaled.
    int dw = 0;
    int dh = 0;
    DrawableSize(dw, dh);
    return {x * static_cast<float>(dw), (1.0f - y) * static_cast<float>(dh)};
}

// Letters, digits and F1 to F12 are mapped by their offset from the first of the range, so C is
// KeyCode::A + 2. This holds only while KeyCode lists each of these ranges consecutively and in
// the same order as SDL. Keys without a mapping give nullopt and are ignored by HandleEvent.
std::optional<KeyCode> MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // the phone's back button
        return KeyCode::Escape;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    default:
        return std::nullopt;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit(0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::ReportFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Pointer tracking restarts here, because the release of a button still held may go to
        // another window once focus is gone.
        D().pointer.Reset();
        Application::ReportFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        D().minimized = true;
        Application::ReportPause(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // Restored also ends a maximize; only the end of a minimize is a resume.
        if (D().minimized) {
            D().minimized = false;
            Application::ReportPause(false);
        }
        break;
    // SDL sends both events for a resize by the user; handling them twice is harmless, since the
    // size is simply read again.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        UpdateScreenSize();
        break;
    default:
        break;
    }
}

void HandleEvent(const SDL_Event& e) {
    Display& d = D();
    switch (e.type) {
    case SDL_QUIT:
        Application::Quit(0);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Application::ReportPause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Application::ReportPause(false);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Key repeats from the system are dropped, so holding a key down reports a single press to
        // Input.
        if (e.key.repeat == 0)
            if (auto key = MapKey(e.key.keysym.sym))
                Input::SetKey(*key, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes out of touches carry SDL_TOUCH_MOUSEID. Skipping them keeps
        // one finger from arriving both here and through the finger events below.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            d.pointer.MouseButton(e.type == SDL_MOUSEBUTTONDOWN, FromWindow(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            d.pointer.MouseMove(FromWindow(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // Added up rather than assigned, because several wheel events can arrive before the next
        // frame is drawn.
        d.wheel += static_cast<float>(e.wheel.y);
        break;
    case SDL_FINGERDOWN:
        d.pointer.FingerDown(e.tfinger.fingerId, FromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        d.pointer.FingerMove(e.tfinger.fingerId, FromTouch(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        d.pointer.FingerUp(e.tfinger.fingerId, FromTouch(e.tfinger.x, e.tfinger.y));
        break;
    default:
        break;
    }
}

// Creates the window, then the context, then the ImGui context. Each failure before ImGui exists
// undoes the earlier steps and nulls the handles, so the caller has only the SDL subsystem left to
// shut down and Pixels() stays false.
bool CreateGl(const DisplayOptions& options) {
    Display& d = D();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // GL needs a window even when nobody looks at it, so the headless one is created hidden.
    if (options.headless)
        flags |= SDL_WINDOW_HIDDEN;
    d.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.width), std::max(1, options.height), flags);
    if (!d.window) {
        Log::Error(std::string("Cannot open the display: no window (") + SDL_GetError() + ")");
        return false;
    }
    d.context = SDL_GL_CreateContext(d.window);
    if (!d.context) {
        Log::Error(std::string("Cannot open the display: no OpenGL 3.3 core context (") + SDL_GetError() + ")");
        SDL_DestroyWindow(d.window);
        d.window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(d.window, d.context);
    // epoxy encodes the version as major * 10 + minor, so 3.3 is 33 and 21 is reported as 2.1. The
    // test covers desktop GL only: GL ES 3.0 reports 30 and would fail it, though it is accepted
    // here with its own shader version below.
    if (epoxy_is_desktop_gl() && epoxy_gl_version() < 33) {
        Log::Error("Cannot open the display: OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." +
                   std::to_string(epoxy_gl_version() % 10) + " is older than 3.3");
        SDL_GL_DeleteContext(d.context);
        SDL_DestroyWindow(d.window);
        d.context = nullptr;
        d.window = nullptr;
        return false;
    }
    // Headless frames do not wait for a display refresh. With a window, a vSyncCount above 1 is
    // cut to 1, so 2 still waits for one refresh per swap.
    SDL_GL_SetSwapInterval(options.headless ? 0 : std::min(Application::vSyncCount(), 1));
    gl::ContextCreated();

    // ImGui does not own an atlas passed in from outside, so the fonts outlive this ImGui context.
    // CreateContext makes the new context current only when there is none yet, hence the explicit
    // call after it.
    d.imgui = ImGui::CreateContext(Fonts::atlas());
    ImGui::SetCurrentContext(d.imgui);
    ImGuiIO& io = ImGui::GetIO();
    // With both names null ImGui writes no settings or log file to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.FontDefault = Fonts::Panel();
    ImGui::StyleColorsDark();
    // The shader header has to match the kind of context, since desktop core and ES shaders
    // declare different versions.
    ImGui_ImplOpenGL3_Init(epoxy_is_desktop_gl() ? "#version 330 core" : "#version 300 es");
    UpdateScreenSize();
    return true;
}

// Teardown runs in the reverse order of CreateGl. The GL context is made current first and deleted
// last, because the ImGui backend and the scene resources delete GL objects on the way.
void DestroyGl() {
    Display& d = D();
    if (!d.context)
        return;
    SDL_GL_MakeCurrent(d.window, d.context);
    if (d.imgui) {
        ImGui::SetCurrentContext(d.imgui);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext(d.imgui);
        d.imgui = nullptr;
    }
    gl::ReleaseSceneResources();
    gl::ContextDestroying();
    SDL_GL_DeleteContext(d.context);
    SDL_DestroyWindow(d.window);
    d.context = nullptr;
    d.window = nullptr;
}

// Feeds ImGui from the engine's input rather than from SDL, so scripted pointers reach developer windows too.
void FeedImGui(int width, int height) {
    ImGuiIO& io = ImGui::GetIO();
    // The display size is given in pixels already, so the framebuffer scale stays 1 even on a
    // high-DPI screen.
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui requires a time step above zero, but the engine's can be 0, for instance when a frame
    // is drawn before time has advanced.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    const Vector3 mouse = Input::mousePosition();
    // ImGui counts y from the top and the engine from the bottom: with a height of 960, a mouse y
    // of 900 becomes 60.
    io.MousePos = ImVec2(mouse.x, static_cast<float>(height) - mouse.y);
    // A press and release within one frame still shows ImGui one frame of "down".
    io.MouseDown[0] = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    io.MouseWheel = D().wheel;
    D().wheel = 0.0f;
}

// Reads the window's framebuffer into an image whose first row is the top one. It needs the
// context current and must run before the swap, after which the back buffer's content is
// undefined.
FrameImage ReadBack(int width, int height) {
    FrameImage image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::vector<std::uint8_t> bottomUp(image.rgba.size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL delivers the bottom row first, so the rows are copied in reverse: with height 3, output
    // row 0 comes from row 2, row 1 from row 1 and row 2 from row 0.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - y) * row, row,
                    image.rgba.data() + static_cast<std::size_t>(y) * row);
    // The window is opaque whatever alpha the blending left behind.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

// Creates the parent directories if the path has any. An error there is not reported by itself,
// since the write that follows then fails and logs the path.
void WriteScreenshot(const std::string& path, const FrameImage& image) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        Log::Error("Screenshot: cannot write " + path);
    else
        Log::Info("Screenshot written to " + path);
}

// Headless, nobody sees a frame: it is drawn only when a screenshot or a capture waits for it (scripted runs then
// cost no drawing between their screenshots, and the off-screen driver keeps no buffers of unseen frames).
[[maybe_unused]] const int kRenderHook = AddFrameHook(FrameStage::Render, 0, [] {
    const Display& d = D();
    if (d.headless && d.screenshots.empty() && !d.captureRequested)
        return;
    RenderSystem::RenderFrame();
});

} // namespace

// Opening an open display closes it first, so options can be changed by calling Open again. The
// open flag is set only once every step has succeeded.
bool RenderSystem::Open(const DisplayOptions& options) {
    Display& d = D();
    if (d.open)
        Close();
    d.headless = options.headless;
    d.minimized = false;
    // Without pixels SDL is not started at all; only the screen size is set, so that code
    // depending on it still works. Close recognizes this mode by the null context.
    if (options.headless && !options.needPixels) {
        Screen::SetSize(options.width, options.height);
        d.open = true;
        return true;
    }
    // The driver has to be chosen before SDL starts its video subsystem. The last argument 0 keeps
    // a value that the environment already sets.
    if (options.headless)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Fingers are handled as fingers; SDL must not also turn them into mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot open the display: ") + SDL_GetError());
        return false;
    }
    if (!CreateGl(options)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    d.open = true;
    return true;
}

// Does nothing on a closed display, so it can be called twice. SDL is shut down only if a context
// exists, which matches the init call in Open. Pending screenshots are dropped unwritten, while
// overlay drawers stay registered for the next Open.
void RenderSystem::Close() {
    Display& d = D();
    if (!d.open)
        return;
    if (d.context) {
        DestroyGl();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    d.pointer.Reset();
    d.screenshots.clear();
    d.captureRequested = false;
    d.open = false;
}

bool RenderSystem::IsOpen() {
    return D().open;
}
bool RenderSystem::HasPixels() {
    return Pixels();
}

void RenderSystem::PumpEvents() {
    if (!D().window)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
}

// Several paths may wait at once; the next drawn frame is written to each of them. Without pixels
// the request is refused, because no frame would ever come to serve it.
bool RenderSystem::RequestScreenshot(const std::string& path) {
    if (!Pixels() || path.empty())
        return false;
    D().screenshots.push_back(path);
    return true;
}

int RenderSystem::pendingScreenshots() {
    return static_cast<int>(D().screenshots.size());
}

void RenderSystem::RequestCapture() {
    if (Pixels())
        D().captureRequested = true;
}

// The pointer refers to storage that the next capture overwrites, so copy the image to keep it
// longer.
const FrameImage* RenderSystem::capturedFrame() {
    return D().captured ? &*D().captured : nullptr;
}

// The order matters: the cameras draw first, ImGui goes on top of them, the read-back sees both,
// and the swap comes last. The screen size is refreshed before any drawing, so cameras and
// overlays work with the size of this very frame.
bool RenderSystem::RenderFrame() {
    Display& d = D();
    if (!Pixels())
        return false;
    SDL_GL_MakeCurrent(d.window, d.context);
    int width = 0;
    int height = 0;
    DrawableSize(width, height);
    Screen::SetSize(width, height);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box and the write masks, so whatever earlier drawing left set
    // would otherwise keep parts of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    gl::RenderCameras(width, height);

    ImGui::SetCurrentContext(d.imgui);
    FeedImGui(width, height);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Additions and removals made while drawing take effect from the next frame, since the loop
    // runs over the copy.
    const auto drawers = d.drawers; // a drawer may add or remove drawers
    for (const auto& drawer : drawers) {
        // An exception is caught per drawer, so the others still draw and the ImGui frame begun
        // above still reaches ImGui::Render.
        try {
            drawer.draw();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    try {
        DebugPanelWindow::Draw();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    ImGui::Render();
    // The window's framebuffer and viewport are set again, because the drawing in between may have
    // bound others.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    // One read-back serves all waiting screenshots and the capture. The image is moved into
    // captured last, after the files have been written from it.
    if (!d.screenshots.empty() || d.captureRequested) {
        FrameImage image = ReadBack(width, height);
        const auto paths = std::move(d.screenshots);
        d.screenshots.clear();
        for (const auto& path : paths)
            WriteScreenshot(path, image);
        if (d.captureRequested) {
            d.captureRequested = false;
            d.captured = std::move(image);
        }
    }
    SDL_GL_SwapWindow(d.window);
    return true;
}

// upper_bound finds the place behind all drawers of the same order, so equal orders keep their
// registration sequence: adding order 10 to 0, 10, 10, 20 inserts at index 3, before the 20.
int RenderSystem::AddOverlayDrawer(int order, std::function<void()> draw) {
    auto& list = D().drawers;
    auto pos = std::upper_bound(list.begin(), list.end(), order, [](int o, const Drawer& e) { return o < e.order; });
    const int id = D().nextDrawer++;
    list.insert(pos, Drawer{id, order, std::move(draw)});
    return id;
}

// An id that is not in the list removes nothing.
void RenderSystem::RemoveOverlayDrawer(int id) {
    auto& list = D().drawers;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Drawer& e) { return e.id == id; }), list.end());
}

// The rows are stored from the top, so y is flipped: in a 4x3 image pixel (1, 0) lies in row 2 and
// starts at byte (2 * 4 + 1) * 4 = 36. Coordinates outside the image give a value-initialized
// colour instead of reading past the data.
Color32 FrameImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const std::size_t i =
        (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

// Compares every later pixel with the first one, all four bytes each. An image with no pixels or
// just one counts as uniform.
bool FrameImage::IsUniform() const {
    for (std::size_t i = 4; i + 3 < rgba.size(); i += 4)
        if (!std::equal(rgba.begin() + static_cast<std::ptrdiff_t>(i),
                        rgba.begin() + static_cast<std::ptrdiff_t>(i + 4), rgba.begin()))
            return false;
    return true;
}

} // namespace engine
