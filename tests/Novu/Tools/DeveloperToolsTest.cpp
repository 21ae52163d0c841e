/*
 * Covers small developer aids: header and line attributes that resolve their defaults on
 * construction, a camera that spins while stepping through image effects, and a label that turns
 * with the main camera. The attribute tests need no frames. The component tests set public fields,
 * advance time with Frames and then read the transform or effect, so each expected angle or index
 * follows from the frames and calls before it.
 */
#include "EngineTest.h"

#include "Novu/Tools/LargeHeader.h"
#include "Novu/Tools/NovuHorizontalLine.h"
#include "Novu/Tools/O_CustomImageEffect.h"
#include "Novu/Tools/O_ReviewCam.h"
#include "Novu/UI/WorldSpaceBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::Vector3;
using engine::testing::EngineTest;

class DeveloperToolsTest : public EngineTest {};

TEST_F(DeveloperToolsTest, HorizontalLineColours) {
    struct Case {
        const char* name;
        Color expected;
    };
    // Mixed case in the names shows that lookup ignores case. Yellow is not a pure mix of red and
    // green: its green is 235/255 and its blue 4/255.
    const Case cases[] = {{"white", Color::white()}, {"GREEN", Color::green()},
                          {"Cyan", Color::cyan()},   {"yellow", Color(1, 0.92156863f, 0.015686275f, 1)},
                          {"gray", Color::gray()},   {"magenta", Color::magenta()}};
    for (const auto& c : cases)
        EXPECT_EQ(NovuHorizontalLine("Settings", c.name).Color, c.expected) << c.name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    // An unknown name falls back to white and is quoted in one warning, while the other arguments
    // are kept.
    const NovuHorizontalLine unknown("References", "teal", true);
    EXPECT_EQ(unknown.Color, Color::white());
    EXPECT_TRUE(unknown.ColorizedField);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "teal"), 1u);

    const NovuHorizontalLine plain;
    EXPECT_EQ(plain.Title, "");
    EXPECT_EQ(plain.Color, Color::white());
    EXPECT_EQ(plain.Colors.size(), 9u);
    EXPECT_FALSE(NovuHorizontalLine("T").ColorizedField);
}

TEST_F(DeveloperToolsTest, LargeHeaderDefaults) {
    const LargeHeader a("Title");
    EXPECT_EQ(a.Color, "white");
    EXPECT_EQ(a.Style, "bold");
    const LargeHeader b("Title", "red");
    EXPECT_EQ(b.Color, "red");
    EXPECT_EQ(b.Style, "bold");
    EXPECT_EQ(LargeHeader("Title", "red", "italic").Style, "italic");
}

TEST_F(DeveloperToolsTest, ReviewCamSpinsAndStepsThroughEffects) {
    auto* go = engine::GameObject::Create("cam");
    auto* effect = go->AddComponent<O_CustomImageEffect>();
    auto* review = go->AddComponent<O_ReviewCam>();
    // This vector keeps the materials alive for the whole test, since the component is handed
    // plain pointers.
    std::vector<std::shared_ptr<engine::Material>> materials{engine::Material::Create("Unlit"),
                                                             engine::Material::Create("Unlit")};
    for (const auto& m : materials)
        review->mats.emplace_back(m.get());
    review->speed = 90.0f;
    review->customImageEffect = effect;

    Frames(1, 0.5f);
    EXPECT_EQ(effect->imageEffect.get(), materials[0].get());
    // 90 degrees per second over 0.5 s gives 45.
    EXPECT_NEAR(go->transform().eulerAngles().y, 45.0f, 1e-3f);

    // A new input frame is begun before the key changes, so the press belongs to the frame that
    // follows.
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::RightArrow, true);
    Frames(1, 0.01f);
    EXPECT_EQ(review->currIndx, 1);
    EXPECT_EQ(effect->imageEffect.get(), materials[1].get());
    engine::Input::BeginFrame();
    // Released so that the later frame does not carry the press on; the index is still 1 in the
    // next check.
    engine::Input::SetKey(engine::KeyCode::RightArrow, false);
    Frames(1, 0.01f);

    // At the end of the list a press changes nothing; below 0 neither.
    review->ActivateNewMat(2);
    // Two materials give the valid indices 0 and 1, so 2 is refused rather than wrapped to the
    // start.
    EXPECT_EQ(review->currIndx, 1);
    review->ActivateNewMat(0);
    review->ActivateNewMat(-1);
    // 0 is accepted and -1 then refused, so the index rests at 0.
    EXPECT_EQ(review->currIndx, 0);
    EXPECT_EQ(effect->imageEffect.get(), materials[0].get());

    // Without an effect to drive nothing happens.
    review->customImageEffect = nullptr;
    review->ActivateNewMat(1);
    // 1 is a valid index, so it is the missing effect that stops the change.
    EXPECT_EQ(review->currIndx, 0);
}

TEST_F(DeveloperToolsTest, BillboardFacesLikeTheCamera) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag and camera are in place before the billboard is added, because its camera reference
    // is checked straight after AddComponent, with no frame in between.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetEulerAngles({0, 90, 0}); // looking along +x
    auto* go = engine::GameObject::Create("label");
    go->transform().SetPosition({5, 0, 0});
    auto* billboard = go->AddComponent<Novu::UI::WorldSpaceBillboard>();
    EXPECT_EQ(billboard->m_CameraTransform.get(), &cameraObject->transform());

    using Axis = Novu::UI::WorldSpaceBillboard::Axis;
    struct Case {
        bool reverse;
        Axis axis;
        Vector3 forward, up;
    };
    // The camera's yaw of 90 degrees turns -x into +z.
    const Case cases[] = {{false, Axis::up, {-1, 0, 0}, {0, 1, 0}},
                          {true, Axis::up, {1, 0, 0}, {0, 1, 0}},
                          {false, Axis::down, {-1, 0, 0}, {0, -1, 0}},
                          {false, Axis::left, {-1, 0, 0}, {0, 0, 1}}};
    for (const auto& c : cases) {
        billboard->reverseFace = c.reverse;
        billboard->axis = c.axis;
        Frames(1);
        // A squared distance below 1e-8 allows an error of 1e-4 in length, enough for rounding in
        // the rotations.
        EXPECT_LT((go->transform().forward() - c.forward).sqrMagnitude(), 1e-8f) << go->transform().forward();
        EXPECT_LT((go->transform().up() - c.up).sqrMagnitude(), 1e-8f) << go->transform().up();
    }

    // A value outside the enum falls back to up.
    EXPECT_EQ(Novu::UI::WorldSpaceBillboard::AxisVector(static_cast<Novu::UI::WorldSpaceBillboard::Axis>(9)),
              Vector3::up());
    EXPECT_EQ(Novu::UI::WorldSpaceBillboard::AxisVector(Novu::UI::WorldSpaceBillboard::Axis::left), Vector3::left());
}

} // namespace
