// What a player sees of the base scene, checked by numbers on the loaded scene: where pop-ups are drawn, how the HUD
// scales with the screen, the ground under the walkable area, the mine kept out of the base camera's view, and the
// mining camera's framing of the mine on a portrait screen.
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Core/GameSettings.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Upgrades/PlayerSettings.h"

#include "Novu/Core/Utils.h"
#include "Novu/UI/TextPopUp.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIOverlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Project::Quarrix {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kPhoneSizes[] = {{540, 960}, {1080, 1920}, {1280, 720}};

GameObject& Find(const char* path) {
    GameObject* go = GameObject::Find(path);
    if (!go)
        throw std::runtime_error(std::string("the base scene has no ") + path);
    return *go;
}

// Screen-pixel rectangle of drawn vertices.
struct PixelRect {
    float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
    int vertices = 0;
    void Add(const Vector2& p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        ++vertices;
    }
    Vector2 centre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
    bool Contains(const Vector2& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

bool Under(const engine::Graphic& graphic, const GameObject& root) {
    return graphic.transform().IsChildOf(&root.transform());
}

// Whether the segment from `a` to `b` passes through the box.
bool SegmentHitsBox(const Vector3& a, const Vector3& b, const engine::Bounds& box) {
    float t0 = 0.0f;
    float t1 = 1.0f;
    const Vector3 d = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = box.min()[axis];
        const float hi = box.max()[axis];
        if (std::fabs(d[axis]) < 1e-9f) {
            if (a[axis] < lo || a[axis] > hi)
                return false;
            continue;
        }
        float ta = (lo - a[axis]) / d[axis];
        float tb = (hi - a[axis]) / d[axis];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Contrast ratio of two opaque colours as the web's accessibility guidelines define it (4.5 for body text).
float Contrast(const engine::Color& a, const engine::Color& b) {
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const auto luminance = [&](const engine::Color& c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class BaseSceneLookTest : public Testing::QuarrixTest {
protected:
    void SetUp() override {
        QuarrixTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::AssetDatabase::LoadScene("scenes/Base");
        Frames(3);
        camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
    }

    // The main camera as a virtual camera would place it following `target` (position only, rotation as authored).
    void PlaceLike(const engine::VirtualCamera& shot, const Vector3& target) {
        camera->transform().SetPosition(target + shot.followOffset());
        camera->transform().SetRotation(shot.transform().rotation());
        camera->SetFieldOfView(shot.lens().fieldOfView);
        camera->SetFarClipPlane(shot.lens().farClipPlane);
        camera->SetNearClipPlane(shot.lens().nearClipPlane);
    }

    bool OnScreen(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return p.z > camera->nearClipPlane() && p.z < camera->farClipPlane() && p.x >= 0.0f &&
               p.x <= static_cast<float>(engine::Screen::width()) && p.y >= 0.0f &&
               p.y <= static_cast<float>(engine::Screen::height());
    }

    static PixelRect Drawn(const std::vector<engine::UIDrawItem>& frame, const GameObject& root) {
        PixelRect rect;
        for (const auto& item : frame)
            if (Under(*item.graphic, root))
                for (const auto& v : item.batch.vertices)
                    rect.Add(v.position);
        return rect;
    }

    engine::Camera* camera = nullptr;
};

// The sale's "+17" and the upgrade zone's "is not enough!" are asked for at world points; they must be drawn there
// at every phone size, facing the camera, and not at the screen's corner.
TEST_F(BaseSceneLookTest, WorldPopUpsAreDrawnAtTheProjectionOfTheirPoint) {
    for (const ScreenSize size : kPhoneSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetSize(size.width, size.height);
        const Vector3 point = Find("SellZone/CollectPoint").transform().position() + Vector3(0, 2.0f, 0);
        Novu::Utils::ThrowWorldTextPopUp("+17", point);
        Frames(1);
        const Vector3 expected = camera->WorldToScreenPoint(point);
        ASSERT_GT(expected.z, 0.0f);
        ASSERT_TRUE(OnScreen(point));

        const auto frame = engine::UIOverlay::BuildFrame();
        const Novu::TextPopUp* popUp = nullptr;
        for (const auto& item : frame)
            if (const auto* owner = item.graphic->GetComponentInParent<Novu::TextPopUp>(); owner && owner->m_TextMesh)
                if (owner->m_TextMesh->text() == "+17" && owner->gameObject().activeInHierarchy())
                    popUp = owner;
        ASSERT_NE(popUp, nullptr) << "the world pop-up is not drawn";
        const PixelRect label = Drawn(frame, popUp->m_TextMesh->gameObject());
        ASSERT_GT(label.vertices, 0);
        // The label is centred on the point; it rose for one frame, which moves it a little up the screen.
        EXPECT_NEAR(label.centre().x, expected.x, 0.02f * static_cast<float>(size.width));
        EXPECT_NEAR(label.centre().y, expected.y, 0.03f * static_cast<float>(size.height));
        EXPECT_GT(label.minX, 0.0f);
        EXPECT_GT(label.minY, 0.0f);
        // Turned towards the camera: the glyph row is level on the screen, not sheared by the view's tilt.
        const PixelRect whole = Drawn(frame, popUp->gameObject());
        EXPECT_LT(whole.maxY - whole.minY, whole.maxX - whole.minX);
        Frames(250); // back to the pool before the next size
    }
}

// A canvas pop-up ("Out of fuel!") is drawn in the pop-ups' layer: under the results card authored after it.
TEST_F(BaseSceneLookTest, CanvasPopUpsStayUnderTheResultsCard) {
    GameObject& card = Find("HUD/ResultsPanel");
    Novu::Utils::ThrowCanvasTextPopup("Out of fuel!");
    Novu::Utils::ThrowCanvasTextPopup("+1");
    Frames(3);
    const auto& hud = Find("HUD").transform();
    const int cardIndex = card.transform().GetSiblingIndex();
    int shown = 0;
    for (int i = 0; i < hud.childCount(); ++i)
        if (const auto* popUp = hud.GetChild(i)->GetComponent<Novu::TextPopUp>();
            popUp && popUp->gameObject().activeSelf()) {
            EXPECT_LT(i, cardIndex) << popUp->m_TextMesh->text();
            ++shown;
        }
    EXPECT_EQ(shown, 2);
    // The newer pop-up is drawn over the older one.
    std::vector<std::string> order;
    for (int i = 0; i < hud.childCount(); ++i)
        if (const auto* popUp = hud.GetChild(i)->GetComponent<Novu::TextPopUp>();
            popUp && popUp->gameObject().activeSelf())
            order.push_back(popUp->m_TextMesh->text());
    EXPECT_EQ(order, (std::vector<std::string>{"Out of fuel!", "+1"}));
}

// The HUD scales by the screen's short side: a landscape screen shows it at the size a portrait one of the same
// short side does, and it leaves the mine's sign in view.
TEST_F(BaseSceneLookTest, TheHudScalesByTheShortSideAndLeavesTheMineSignInView) {
    const auto* hud = Find("HUD").GetComponent<engine::Canvas>();
    struct Case {
        ScreenSize size;
        float scale;
    };
    for (const Case c : {Case{{540, 960}, 0.5f}, Case{{1080, 1920}, 1.0f}, Case{{1280, 720}, 720.0f / 1080.0f},
                         Case{{1920, 1080}, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.size.width) + "x" + std::to_string(c.size.height));
        engine::Screen::SetSize(c.size.width, c.size.height);
        Frames(1);
        EXPECT_NEAR(hud->scaleFactor(), c.scale, 1e-4f);
        const auto frame = engine::UIOverlay::BuildFrame();
        const PixelRect gauge = Drawn(frame, Find("HUD/FuelGauge"));
        ASSERT_GT(gauge.vertices, 0);
        // Its tallest part, the 100-unit oil icon, in screen pixels.
        EXPECT_NEAR(gauge.maxY - gauge.minY, 100.0f * c.scale, 1.0f);
        const Vector3 sign = camera->WorldToScreenPoint(Find("MineEntrance/Label").transform().position());
        ASSERT_TRUE(OnScreen(Find("MineEntrance/Label").transform().position()));
        for (const auto& item : frame) {
            // Only what stays up at the base: the full-screen fade and hidden panels draw nothing (alpha 0).
            if (item.graphic->transform().IsChildOf(&Find("HUD/ResultsPanel").transform()))
                continue;
            PixelRect one;
            for (const auto& v : item.batch.vertices)
                one.Add(v.position);
            EXPECT_FALSE(one.Contains({sign.x, sign.y})) << item.graphic->gameObject().name() << " covers the sign";
        }
    }
}

TEST_F(BaseSceneLookTest, TheWalkableAreaLiesOnTheGroundCornersIncluded) {
    GameObject& ground = Find("Base/Ground");
    // A box, square-cornered: a stretched rounded sprite would leave its corners in the air.
    EXPECT_EQ(ground.GetComponent<engine::SpriteRenderer>(), nullptr);
    const auto* renderer = ground.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Bounds top = renderer->bounds();
    EXPECT_NEAR(top.max().y, 0.0f, 1e-4f);
    const engine::Bounds floor = Find("Base/Floor").GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_NEAR(floor.max().y, 0.0f, 1e-4f);
    const engine::Bounds walkable = Find("Base/Walkable").GetComponent<engine::NavMeshArea>()->worldBounds();
    // Other groups place their zones out to these lines: the areas never shrink below them.
    EXPECT_LE(walkable.min().x, -19.5f);
    EXPECT_GE(walkable.max().x, 19.5f);
    EXPECT_LE(walkable.min().z, -79.5f);
    // North, the area reaches the mine entrance's walk-in point and stops in front of the mine's hill: the player
    // never walks through the mine building or behind it.
    EXPECT_GE(walkable.max().z, Find("MineEntrance/Entrance").transform().position().z - 1e-3f);
    EXPECT_LE(walkable.max().z, Find("Base/Hill").GetComponent<engine::MeshRenderer>()->bounds().min().z);
    // A player pushed into the tunnel's mouth still touches the entrance's zone (its sphere has a radius of 0.5),
    // so letting go there lets them in; the zone floats just above the floor, as triggers must.
    const engine::Bounds entrance = Find("MineEntrance").GetComponent<engine::BoxCollider>()->bounds();
    EXPECT_GE(entrance.max().z, walkable.max().z - 0.5f);
    EXPECT_GE(entrance.min().y, 0.05f - 1e-4f);
    for (const float x : {walkable.min().x, walkable.max().x})
        for (const float z : {walkable.min().z, walkable.max().z}) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
            EXPECT_TRUE(top.min().x <= x && x <= top.max().x && top.min().z <= z && z <= top.max().z);
            EXPECT_TRUE(floor.min().x <= x && x <= floor.max().x && floor.min().z <= z && z <= floor.max().z);
        }
}

// Walking anywhere on the base, in portrait and landscape, no point of the mine (terrain, walls, pickups, the
// drill's anchor) is seen: each one in the frustum is hidden behind the ridge or under the ground.
TEST_F(BaseSceneLookTest, TheMineStaysOutOfTheBaseCamerasView) {
    const auto& shot = *Find("Cameras/BaseCam").GetComponent<engine::VirtualCamera>();
    std::vector<engine::Bounds> occluders;
    for (const char* path : {"Base/Ridge", "Base/Ground", "Base/Field"})
        occluders.push_back(Find(path).GetComponent<engine::MeshRenderer>()->bounds());
    const engine::Bounds walkable = Find("Base/Walkable").GetComponent<engine::NavMeshArea>()->worldBounds();

    // The mine's front: its top edge and the faces below it, from the wall's outer edges in, down to the bedrock.
    std::vector<Vector3> mine;
    for (float x = -50.0f; x <= 50.0f; x += 2.5f)
        for (const float y : {2.0f, 1.5f, 0.0f, -2.0f, -6.0f, -15.0f, -40.0f, -100.0f, -300.0f, -620.0f})
            for (const float z : {-0.6f, 0.0f, 3.0f})
                mine.push_back({x, y, z});

    int checked = 0;
    for (const ScreenSize size : {ScreenSize{540, 960}, ScreenSize{1280, 720}}) {
        engine::Screen::SetSize(size.width, size.height);
        for (float px = walkable.min().x; px <= walkable.max().x + 1e-3f; px += walkable.size().x / 6.0f)
            for (float pz = walkable.min().z; pz <= walkable.max().z + 1e-3f; pz += walkable.size().z / 6.0f) {
                PlaceLike(shot, {px, 0.0f, pz});
                const Vector3 eye = camera->transform().position();
                for (const Vector3& p : mine) {
                    if (!OnScreen(p))
                        continue;
                    ++checked;
                    const bool hidden = std::any_of(occluders.begin(), occluders.end(), [&](const engine::Bounds& box) {
                        return SegmentHitsBox(eye, p, box);
                    });
                    EXPECT_TRUE(hidden) << size.width << "x" << size.height << " player at (" << px << ", " << pz
                                        << ") sees the mine at (" << p.x << ", " << p.y << ", " << p.z << ")";
                }
            }
    }
    // The check is not empty: without the ridge the mine's column would be in view.
    EXPECT_GT(checked, 0);
}

// The mining camera shows the whole width of the mine on a portrait phone, the drill in the upper part of the
// screen with the ground ahead below it; the walls fill the sides at every drill position, portrait or landscape.
TEST_F(BaseSceneLookTest, TheMiningCameraFramesTheMineOnAPortraitScreen) {
    const auto& shot = *Find("Cameras/MiningCam").GetComponent<engine::VirtualCamera>();
    const auto& levels = *engine::AssetDatabase::Load<LevelData>("levels/Level1Data");
    const float halfWidth = static_cast<float>(levels.MineData.ChunkSize * levels.MineData.TerrainSize.x) * 0.5f;
    // The level is placed at the mine parent; its walls and bedrock, by their renderers' boxes there.
    const Vector3 origin = Find("Mine/MineParent").transform().position();
    const GameObject& level = *engine::AssetDatabase::Load<GameObject>("levels/Level");
    const auto box = [&](const char* name) {
        engine::Bounds b = level.transform().Find(name)->GetComponent<engine::MeshRenderer>()->bounds();
        b.center += origin;
        return b;
    };
    const engine::Bounds left = box("LeftWall");
    const engine::Bounds right = box("RightWall");
    const engine::Bounds bedrock = box("Bedrock");
    const float bottom = origin.y - static_cast<float>(levels.MineData.ChunkSize * levels.MineData.TerrainSize.y) +
                         static_cast<float>(levels.MineData.ChunkSize) * 0.5f;
    for (const ScreenSize size : kPhoneSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetSize(size.width, size.height);
        const bool portrait = size.height > size.width;
        for (const float drillY : {1.5f, -20.0f, -300.0f}) {
            PlaceLike(shot, {0.0f, drillY, 0.0f});
            const Vector3 drill = camera->WorldToScreenPoint({0.0f, drillY, 0.0f});
            const float h = static_cast<float>(size.height);
            const float w = static_cast<float>(size.width);
            EXPECT_GT(drill.y, 0.6f * h);
            EXPECT_LT(drill.y, 0.8f * h);
            // Both sides of the mine, pickups at z = -0.6 included, are on screen.
            for (const float x : {-halfWidth + 0.5f, halfWidth - 0.5f})
                EXPECT_TRUE(OnScreen({x, drillY - 2.0f, -0.6f})) << x;
            if (portrait) {
                // ... and not much more: the mine fills at least 80 % of the width, so the drill stays readable.
                const float l = camera->WorldToScreenPoint({-halfWidth, drillY, 0.0f}).x;
                const float r = camera->WorldToScreenPoint({halfWidth, drillY, 0.0f}).x;
                EXPECT_GT(r - l, 0.8f * w);
            }
        }
        // Wherever the drill goes inside the mine, down to the terrain's bottom, the screen's edges meet rock: the
        // walls beside the terrain and the bedrock under it, never the sky beside or below the mine.
        for (const float drillX : {-halfWidth, 0.0f, halfWidth})
            for (const float drillY : {-20.0f, bottom}) {
                PlaceLike(shot, {drillX, drillY, 0.0f});
                const float depth = left.min().z - camera->transform().position().z;
                for (const float vx : {0.0f, 1.0f})
                    for (const float vy : {0.0f, 0.5f}) {
                        const Vector3 p = camera->ViewportToWorldPoint({vx, vy, depth});
                        const bool onRock = (p.x <= left.max().x && p.x >= left.min().x) ||
                                            (p.x >= right.min().x && p.x <= right.max().x) ||
                                            std::fabs(p.x) <= halfWidth;
                        EXPECT_TRUE(onRock) << "viewport (" << vx << ", " << vy << ") at drill x " << drillX;
                        EXPECT_GT(p.y, bedrock.min().y) << "below the bedrock at drill y " << drillY;
                        EXPECT_LT(p.y, left.max().y) << "above the walls at drill y " << drillY;
                    }
            }
    }
}

// Labels read at phone size: the fuel gauge's litres on the orange fill and on the empty track, and an upgrade
// zone's level on its white pad.
TEST_F(BaseSceneLookTest, LabelsStandOutFromWhatTheyAreDrawnOn) {
    const engine::Color litres = Find("HUD/FuelGauge/Bar/Label").GetComponent<engine::Text>()->color();
    for (const char* under : {"HUD/FuelGauge/Bar/Fill", "HUD/FuelGauge/Bar/Track"})
        EXPECT_GE(Contrast(litres, Find(under).GetComponent<engine::Graphic>()->color()), 4.5f) << under;

    const GameObject& zone = *engine::AssetDatabase::Load<GameObject>("templates/base/UpgradeZone");
    const engine::Color level = zone.transform().Find("Level")->GetComponent<engine::TextMesh>()->color();
    const engine::Color pad = zone.transform().Find("Floor")->GetComponent<engine::SpriteRenderer>()->color();
    EXPECT_GE(Contrast(level, pad), 4.5f);
}

} // namespace
} // namespace Project::Quarrix
