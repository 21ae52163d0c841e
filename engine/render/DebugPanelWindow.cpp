/*
 * Draws an ImGui window with a button for each registered debug action and runs the pressed ones
 * later. Draw records the button rectangles and queues pressed names in one shared state; Poll,
 * hooked into the input stage, takes the queue and invokes the actions through DebugOptions. Poll
 * also toggles the window on F1 or a three-finger tap.
 */
#include "engine/render/DebugPanelWindow.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Fonts.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

struct PanelState {
    bool open = false;
    bool pointerOver = false;
    ThreeFingerTap tap;
    // Buttons drawn in the last frame: qualified name and rectangle (origin bottom-left).
    std::vector<std::pair<std::string, Rect>> buttons;
    // Buttons pressed while drawing run at the start of the next frame, outside the render stage.
    std::vector<std::string> pressed;
};

// Built on first use, so it is ready whichever static initializer or hook reaches it first.
PanelState& P() {
    static PanelState state;
    return state;
}

void Poll() {
    PanelState& p = P();
    // The queue is moved out before anything runs, so an action that alters it cannot disturb this
    // loop. The clear afterwards is there because a moved-from vector has no guaranteed content.
    const auto pressed = std::move(p.pressed);
    p.pressed.clear();
    for (const auto& name : pressed)
        DebugOptions::Invoke(name);
    if (Input::GetKeyDown(KeyCode::F1))
        DebugPanelWindow::Toggle();
    // Called on every poll, open or closed, because the detector has to see the fingers land and
    // lift.
    if (p.tap.Update(Input::touchCount(), Time::unscaledTime()))
        DebugPanelWindow::Toggle();
}

// After the window's events and the scripted input (order 0), before the UI's raycast (order 100).
[[maybe_unused]] const int kPollHook = AddFrameHook(FrameStage::Input, 50, &Poll);
// Queued presses are dropped so that they do not run after the shutdown. The open flag is left as
// it was.
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] {
    P().pressed.clear();
    P().buttons.clear();
    P().pointerOver = false;
});

} // namespace

bool DebugPanelWindow::isOpen() {
    return P().open;
}
void DebugPanelWindow::SetOpen(bool open) {
    P().open = open;
    // Draw is what normally refreshes this flag; clearing it here keeps it from staying true until
    // the next draw.
    if (!open)
        P().pointerOver = false;
}
void DebugPanelWindow::Toggle() {
    SetOpen(!P().open);
}
bool DebugPanelWindow::pointerOverPanel() {
    return P().pointerOver;
}

// Answers from the last Draw, so a button under a collapsed header has no rectangle. If two
// buttons share a qualified name, the first one drawn is returned.
std::optional<Rect> DebugPanelWindow::buttonRect(std::string_view qualifiedName) {
    for (const auto& [name, rect] : P().buttons)
        if (name == qualifiedName)
            return rect;
    return std::nullopt;
}

void DebugPanelWindow::Draw() {
    PanelState& p = P();
    // Cleared before the open check, so drawing a closed panel also forgets its old rectangles.
    p.buttons.clear();
    if (!p.open) {
        p.pointerOver = false;
        return;
    }
    const ImGuiIO& io = ImGui::GetIO();
    // 18-pixel text at the 540x960 reference; bigger screens (a phone's 1080x1920) scale the large baked font down
    // rather than the small one up.
    const float scale = std::max(1.0f, std::min(io.DisplaySize.x / 540.0f, io.DisplaySize.y / 960.0f));
    ImGui::PushFont(scale > 1.01f ? Fonts::Get(FontStyle::Regular) : Fonts::Panel());
    // Applied only when the window appears, so the user can move and resize it afterwards. At
    // 540x960 it starts at (27, 48) with a size of 486x576.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.05f, io.DisplaySize.y * 0.05f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.9f, io.DisplaySize.y * 0.6f), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin("Debug options", &open, ImGuiWindowFlags_NoCollapse)) {
        // At 1080x1920 the scale is 2, so the text should be 36 pixels high and the factor is 36
        // divided by the baked size.
        if (scale > 1.01f)
            ImGui::SetWindowFontScale(18.0f * scale / Fonts::bakedSize());
        const auto containers = DebugOptions::Containers();
        if (containers.empty())
            ImGui::TextDisabled("No debug options are registered.");
        for (const auto& container : containers) {
            if (!container)
                continue;
            // The container's address goes into the ImGui ID, so containers with equal names keep
            // separate headers and buttons.
            ImGui::PushID(container.get());
            if (ImGui::CollapsingHeader(container->name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
                // Grouped by category in the order categories first appear.
                std::vector<std::string> categories;
                for (const auto& action : container->actions())
                    if (std::find(categories.begin(), categories.end(), action.category) == categories.end())
                        categories.push_back(action.category);
                for (const auto& category : categories) {
                    if (!category.empty())
                        ImGui::TextDisabled("%s", category.c_str());
                    for (const auto& action : container->actions()) {
                        if (action.category != category)
                            continue;
                        // The name that Invoke and buttonRect work with: category "Time" and
                        // action "Pause" give "Time/Pause", and an action without a category keeps
                        // its bare name.
                        const std::string qualified =
                            action.category.empty() ? action.name : action.category + "/" + action.name;
                        ImGui::PushID(action.name.c_str());
                        if (ImGui::Button(action.name.c_str(), ImVec2(-1.0f, 0.0f)))
                            p.pressed.push_back(qualified);
                        const ImVec2 lo = ImGui::GetItemRectMin();
                        const ImVec2 hi = ImGui::GetItemRectMax();
                        // ImGui measures y downwards from the top, so the bottom edge is flipped:
                        // on a 960-pixel display a button from y = 60 to 100 is stored with y =
                        // 860 and height 40.
                        p.buttons.emplace_back(qualified,
                                               Rect(lo.x, io.DisplaySize.y - hi.y, hi.x - lo.x, hi.y - lo.y));
                        ImGui::PopID();
                    }
                }
            }
            ImGui::PopID();
        }
    }
    // Has to be asked before End, while this window is still the current one. The second flag
    // keeps the answer true while a button is held down.
    p.pointerOver =
        ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    // Begin needs its End even when it returned false for a collapsed window, so this stands
    // outside the if.
    ImGui::End();
    ImGui::PopFont();
    // The title bar's close button only clears the local flag. Acting on it last lets SetOpen also
    // reset the hover result stored just above.
    if (!open)
        SetOpen(false);
}

bool ThreeFingerTap::Update(int touchCount, float time) {
    // Expired blocks arming again while fingers from a long hold are still down.
    if (touchCount >= 3 && !m_Armed && !m_Expired) {
        m_Armed = true;
        m_Since = time;
    }
    if (m_Armed && time - m_Since > m_MaxSeconds) {
        // Held too long: a hold, not a tap; wait for every finger to lift before arming again.
        m_Armed = false;
        m_Expired = true;
    }
    // The time check above comes first, so a lift that arrives too late is not a tap. Three
    // fingers landing at 1.0 s and all gone at 1.2 s count if m_MaxSeconds is, say, 0.5; passing
    // through two or one finger on the way changes nothing.
    if (touchCount == 0) {
        const bool tapped = m_Armed;
        m_Armed = false;
        m_Expired = false;
        return tapped;
    }
    return false;
}

} // namespace engine
