#pragma once
// A headless UI scene for tests: a 1080x1920 screen (the canvas reference size, so one canvas unit is one pixel),
// helpers that build rectangles under a canvas, and pointer frames fed like the platform does.
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <string>

namespace engine::testing {

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::SetSize(540, 960);
    }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        Canvas* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<CanvasScaler>();
        return canvas;
    }

    // A rectangle under `parent` with anchors at `anchor` (both), its pivot, position and size.
    RectTransform* MakeRect(const std::string& name, Component& parent, Vector2 anchor = {0.5f, 0.5f},
                            Vector2 pivot = {0.5f, 0.5f}, Vector2 position = {}, Vector2 size = {100.0f, 100.0f}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent.transform(), false);
        RectTransform* rect = go->AddComponent<RectTransform>();
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    template <class T>
    T* MakeUI(const std::string& name, Component& parent, Vector2 position = {}, Vector2 size = {100.0f, 100.0f}) {
        RectTransform* rect = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect->gameObject().AddComponent<T>();
    }

    // One frame with the pointer held (or not) at `position` in screen pixels.
    void PointerFrame(bool down, Vector2 position) {
        Input::BeginFrame();
        Input::SetPointer(down, position);
        FrameLoop::Step(1.0f / 90.0f);
    }
    void Click(Vector2 position) {
        PointerFrame(true, position);
        PointerFrame(false, position);
    }
    // The screen centre (the canvas origin).
    static Vector2 Centre() { return {540.0f, 960.0f}; }
};

} // namespace engine::testing
