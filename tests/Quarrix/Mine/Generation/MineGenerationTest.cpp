/*
 * Runs the mine generator on small mines and steps the engine frame by frame to see what stands
 * after each step. The fixture puts the generator on a level object with a chunk parent below it;
 * a test edits the mine data, calls Generate and advances frames until the returned task ends.
 * GameManager's transition flag is down while chunks are being built and must be up again after
 * success, refusal, cancellation or unloading. Pickups go on appearing after the task has
 * completed, so their tests keep counting frames. The first tests cover the direction rules and
 * slot lookup behind the choice of chunk template.
 */
#include "Quarrix/Mine/MineTestSupport.h"

#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Mine/Generation/DirectionObjects.h"
#include "Project/Quarrix/Mine/Generation/MineGenerator.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Mine/Pickups/CollectibleCurrency.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Project::Quarrix;
using engine::GameObject;
using engine::Vector3;
using quarrix_test::MineTest;

// ---- border directions and slots ----

struct DirectionCase {
    int columns, rows;
    std::vector<NovuDirecton> expected; // row by row
};

// A thin grid has cells on several borders at once, so the order of the rules decides. In the 4 x
// 1 case cell (0, 0) is both top and bottom and gives DownLeft, so the lower corners come before
// the upper ones; cell (1, 0) gives Up, so Up comes before Down. In the 1 x 4 case left beats
// right in the same way.
TEST(MineDirectionTest, FirstMatchingRuleWins) {
    using D = NovuDirecton;
    const DirectionCase cases[] = {
        {3, 3, {D::UpLeft, D::Up, D::UpRight, D::Left, D::None, D::Right, D::DownLeft, D::Down, D::DownRight}},
        {4, 1, {D::DownLeft, D::Up, D::Up, D::DownRight}},
        {1, 4, {D::UpLeft, D::Left, D::Left, D::DownLeft}},
        {1, 1, {D::DownLeft}},
        {2, 2, {D::UpLeft, D::UpRight, D::DownLeft, D::DownRight}},
    };
    for (const DirectionCase& c : cases) {
        MineData mine;
        mine.TerrainSize = {c.columns, c.rows};
        std::vector<NovuDirecton> got;
        // Rows run in the outer loop from y = 0, the top row, to match the order of the expected
        // lists.
        for (int y = 0; y < c.rows; ++y)
            for (int x = 0; x < c.columns; ++x)
                got.push_back(mine.GetDirection({x, y}));
        EXPECT_EQ(got, c.expected) << c.columns << " x " << c.rows;
    }
}

TEST(DirectionObjectsTest, EmptySlotsFallBackToDefaultOnlyInGetObject) {
    // With int slots an unset entry reads as 0, which makes an empty slot easy to tell from the
    // Default value 9.
    DirectionObjects<int> slots;
    slots.Default = 9;
    slots.Up = 2;
    slots.DownRight = 8;
    EXPECT_EQ(slots.GetObject(NovuDirecton::Up), 2);
    EXPECT_EQ(slots.GetObject(NovuDirecton::DownRight), 8);
    EXPECT_EQ(slots.GetObject(NovuDirecton::Left), 9);
    EXPECT_EQ(slots.GetObject(NovuDirecton::None), 9);
    // A value outside the enum is answered with Default by both lookups, not treated as an error.
    EXPECT_EQ(slots.GetObject(static_cast<NovuDirecton>(42)), 9);
    // Here the two lookups differ: Left is a real direction with an empty slot, so TryGet reports
    // the emptiness as 0 where GetObject gave 9.
    EXPECT_EQ(slots.TryGet(NovuDirecton::Left), 0);
    EXPECT_EQ(slots.TryGet(NovuDirecton::Up), 2);
    EXPECT_EQ(slots.TryGet(NovuDirecton::None), 9);
    EXPECT_EQ(slots.TryGet(static_cast<NovuDirecton>(-1)), 9);
}

// ---- grid building ----

class MineGenerationTest : public MineTest {
protected:
    // The chunk parent hangs below the level and the generator sits on it, so moving the level
    // moves the chunks and destroying it takes the generator and the parent along.
    void SetUp() override {
        MineTest::SetUp();
        level = GameObject::Create("Level");
        generator = level->AddComponent<MineGenerator>();
        parent = GameObject::Create("Chunks");
        parent->transform().SetParent(&level->transform());
        generator->Parent = &parent->transform();
    }
    // Children come back in build order, row by row, so index i is the cell at x = i % columns, y
    // = i / columns. The parent must still be alive when this is called.
    std::vector<TerrainChunk*> Chunks() const {
        std::vector<TerrainChunk*> found;
        for (int i = 0; i < parent->transform().childCount(); ++i)
            found.push_back(parent->transform().GetChild(i)->gameObject().GetComponent<TerrainChunk>());
        return found;
    }
    // The first step runs within the call: when the task is returned, either the first chunk
    // stands or the mine has been refused.
    engine::Task<> Generate(MineData& mine) { return generator->Generate(mine, *prefabs, *levels); }

    GameObject* level = nullptr;
    GameObject* parent = nullptr;
    MineGenerator* generator = nullptr;
};

TEST_F(MineGenerationTest, BuildsOneChunkPerFrameCentredUnderTheParent) {
    MineData& mine = Mine();
    // The layout places nothing, but it has to be there: a mine without any layout is refused.
    mine.CurrencyDatas = {Layout({})};
    // Moving the level off the origin shows that chunks are placed relative to the parent and not
    // in world space.
    level->transform().SetPosition({10, 5, 3});
    auto task = Generate(mine);
    EXPECT_FALSE(GameManager::TransitionValid());
    EXPECT_EQ(Chunks().size(), 1u);
    // The grid has 3 x 2 cells. One chunk stands already, so five frames bring the count from 2 to
    // 6, and the flag stays down even with the sixth in place.
    for (std::size_t built = 2; built <= 6; ++built) {
        Frames(1);
        EXPECT_EQ(Chunks().size(), built);
        EXPECT_FALSE(GameManager::TransitionValid());
    }
    EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 5));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(GameManager::TransitionValid());

    const auto chunks = Chunks();
    const char* slots[] = {"UpLeft", "Up", "UpRight", "DownLeft", "Down", "DownRight"};
    // For example i = 4 gives x = 1 and y = 1: the Down chunk at local (0, -4).
    for (int i = 0; i < 6; ++i) {
        const int x = i % 3;
        const int y = i / 3;
        TerrainChunk* chunk = chunks[static_cast<std::size_t>(i)];
        EXPECT_EQ(chunk->Coordinate, Novu::Coordinate(x, y));
        EXPECT_FLOAT_EQ(chunk->EdgeLength, 5.0f);
        EXPECT_EQ(chunk->name(), std::string("Chunk") + slots[i]);
        // 3 columns of pitch 4: centres at -4, 0 and 4; rows at 0 and -4 below the parent.
        const Vector3 local = chunk->transform().localPosition();
        EXPECT_FLOAT_EQ(local.x, -4.0f + 4.0f * static_cast<float>(x));
        EXPECT_FLOAT_EQ(local.y, -4.0f * static_cast<float>(y));
        EXPECT_FLOAT_EQ(local.z, 0.0f);
        EXPECT_EQ(chunk->transform().localScale(), Vector3::one());
        // The template's own turn: the surface faces the camera (-z).
        EXPECT_LT(Vector3::Distance(chunk->transform().up(), Vector3(0, 0, -1)), 1e-5f);
        EXPECT_TRUE(chunk->transform().IsChildOf(&parent->transform()));
    }
}

TEST_F(MineGenerationTest, RowsDeeperThanTheLengthTakeTheNextLevelsTexture) {
    // Level 0 has length 8: rows at depth 0, 4 and 8 keep its texture, the row at 12 shows level 1's.
    MineData& mine = Mine();
    // A single column gives one chunk per row, so the list of textures below reads from top to
    // bottom.
    mine.TerrainSize = {1, 4};
    mine.CurrencyDatas = {Layout({})};
    auto task = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 10));
    std::vector<engine::Texture*> shown;
    for (TerrainChunk* chunk : Chunks())
        shown.push_back(chunk->GetComponent<engine::MeshRenderer>()->propertyBlock().GetTexture("_MainTex"));
    // The row at depth 8 equals the length and still shows the first texture, so the switch needs
    // a depth strictly greater than the length.
    const std::vector<engine::Texture*> expected{textures[0].get(), textures[0].get(), textures[0].get(),
                                                 textures[1].get()};
    EXPECT_EQ(shown, expected);
}

TEST_F(MineGenerationTest, ChunksLinkTheirNeighboursInTheKitsOrder) {
    MineData& mine = Mine();
    mine.TerrainSize = {3, 3};
    mine.CurrencyDatas = {Layout({})};
    auto task = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 12));
    const auto chunks = Chunks();
    // Neighbours are compared by coordinate, in list order, because other code may index into the
    // list by position.
    auto coordinates = [](const TerrainChunk& chunk) {
        std::vector<Novu::Coordinate> out;
        for (const auto& n : chunk.Neighbours)
            out.push_back(n->Coordinate);
        return out;
    };
    // Left, right, above (y - 1), below, then the diagonals of the row above and of the row below.
    const std::vector<Novu::Coordinate> centre{{0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    // Index 4 is cell (1, 1), the only one in a 3 x 3 grid with all eight neighbours.
    EXPECT_EQ(coordinates(*chunks[4]), centre);
    // Cells outside the grid are skipped, not kept as null entries. The corner (0, 0) therefore
    // lists right, below and one diagonal, and positions in its list mean something else than in
    // the centre's.
    const std::vector<Novu::Coordinate> corner{{1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(coordinates(*chunks[0]), corner);

    // The planes gather theirs one per frame after the flag went up.
    auto* centrePlane = chunks[4]->GetComponent<DeformPlane>();
    // The wait above stops as soon as the task completes, so the plane cannot have gathered all
    // eight yet; eight more frames are enough for one per frame.
    EXPECT_LT(centrePlane->Neighbours().size(), 8u);
    Frames(8);
    ASSERT_EQ(centrePlane->Neighbours().size(), 8u);
    // Position 3 is the neighbour below, cell (1, 2), which is chunk 2 * 3 + 1 = 7.
    EXPECT_EQ(centrePlane->Neighbours()[3].get(), chunks[7]->GetComponent<DeformPlane>());
}

TEST_F(MineGenerationTest, SingleCellTakesTheDownLeftSlotOrTheDefault) {
    MineData& mine = Mine();
    mine.TerrainSize = {1, 1};
    mine.CurrencyDatas = {Layout({})};
    auto task = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 5));
    ASSERT_EQ(Chunks().size(), 1u);
    EXPECT_EQ(Chunks()[0]->name(), "ChunkDownLeft");

    // The old parent goes at once together with its chunk, so the count after the second run
    // covers that run alone. The generator must be pointed at the new parent before it runs again.
    engine::Object::DestroyImmediate(parent);
    parent = GameObject::Create("Chunks2");
    generator->Parent = &parent->transform();
    // The cell still resolves to DownLeft; with that slot empty the lookup falls through to
    // Default.
    mine.Chunks.DownLeft = nullptr;
    auto again = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return again.IsCompleted(); }, 5));
    ASSERT_EQ(Chunks().size(), 1u);
    EXPECT_EQ(Chunks()[0]->name(), "ChunkDefault");
}

TEST_F(MineGenerationTest, WithoutParentTheChunksGoUnderTheGenerator) {
    MineData& mine = Mine();
    mine.TerrainSize = {2, 1};
    mine.CurrencyDatas = {Layout({})};
    generator->Parent = nullptr;
    auto task = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 5));
    EXPECT_EQ(level->GetComponentsInChildren<TerrainChunk>().size(), 2u);
}

struct RefusalCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only
    // characters allowed in an identifier.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; whatever a case needs
    // comes in through the two arguments.
    void (*spoil)(MineData&, std::vector<engine::Ref<CurrencySpawnData>>& layouts);
    // Part of the logged message, searched for as a substring.
    const char* reason;
};

class MineRefusalTest : public MineGenerationTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MineRefusalTest, RefusesBeforeBuildingAndLeavesTheFlagUp) {
    MineData& mine = Mine();
    std::vector<engine::Ref<CurrencySpawnData>> good{Layout({{Vector3(0, -1, 0), CurrencyType::Gold}})};
    // A layout placing Diamond, which the template container has no pickup for.
    std::vector<engine::Ref<CurrencySpawnData>> bad{Layout({{Vector3(0, -1, 0), CurrencyType::Diamond}})};
    // Each case starts from a mine with a usable layout and spoils it afterwards, so the reason
    // logged belongs to that one change.
    mine.CurrencyDatas = good;
    GetParam().spoil(mine, bad);
    auto task = Generate(mine);
    Frames(1);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_TRUE(GameManager::TransitionValid());
    EXPECT_TRUE(Chunks().empty());
    // The level forgets the task; its failure is the one error report.
    task.Forget();
    // The count is taken after Forget, which must report the failure once and not add a second
    // entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, GetParam().reason)) << GetParam().reason;
}

// The layout number in the message counts from 0: the MissingLayout case appends a null entry
// after the good layout, so the missing one is number 1.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MineRefusalTest,
    ::testing::Values(RefusalCase{"NoLayout", [](MineData& m, auto&) { m.CurrencyDatas.clear(); },
                                  "it has no currency layout"},
                      RefusalCase{"MissingLayout", [](MineData& m, auto&) { m.CurrencyDatas.push_back(nullptr); },
                                  "its currency layout 1 is missing"},
                      RefusalCase{"SlotWithoutDefault",
                                  [](MineData& m, auto&) {
                                      // Both slots have to be emptied, since Default would
                                      // otherwise serve the Up cell.
                                      m.Chunks.Up = nullptr;
                                      m.Chunks.Default = nullptr;
                                  },
                                  "no chunk template for Up and no Default"},
                      RefusalCase{"CurrencyWithoutPickup", [](MineData& m, auto& bad) { m.CurrencyDatas = bad; },
                                  "places Diamond, which has no pickup template"},
                      RefusalCase{"EmptyGrid",
                                  [](MineData& m, auto&) {
                                      // Three rows of zero columns make 0 * 3 = 0 cells; one zero
                                      // side is enough for a refusal.
                                      m.TerrainSize = {0, 3};
                                  },
                                  "has no cells"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(MineGenerationTest, AnEmptyUnusedSlotIsNoReasonToRefuse) {
    MineData& mine = Mine();
    mine.CurrencyDatas = {Layout({})};
    mine.Chunks.Left = nullptr; // a 3 x 2 grid has no Left cell
    mine.Chunks.Up = nullptr;   // Default serves the Up cell
    EXPECT_EQ(mine.Check(*prefabs), "");
}

TEST_F(MineGenerationTest, GlobalTokenEndsGenerationAndRaisesTheFlag) {
    MineData& mine = Mine();
    mine.CurrencyDatas = {Layout({})};
    GameObject* managerObject = GameObject::Create("GameManager");
    managerObject->AddComponent<GameManager>();
    auto task = Generate(mine);
    // One chunk stands after the call and two more after these frames, so the cancellation falls
    // in the middle of the six.
    Frames(2);
    EXPECT_FALSE(GameManager::TransitionValid());
    // Destroying the manager object ends the token that generation watches, and the task finishes
    // as cancelled, not as faulted.
    engine::Object::Destroy(managerObject);
    Frames(3);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(GameManager::TransitionValid());
    EXPECT_LT(Chunks().size(), 6u);
}

TEST_F(MineGenerationTest, UnloadedLevelStopsBuilding) {
    MineData& mine = Mine();
    mine.CurrencyDatas = {Layout({})};
    auto task = Generate(mine);
    Frames(1);
    engine::Object::Destroy(level);
    Frames(3);
    EXPECT_TRUE(task.IsCompleted());
    // Either a cancelled or a faulted task is accepted here; it must only have ended without
    // success.
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(GameManager::TransitionValid());
    // The search goes through the world because the chunk parent was destroyed with the level, so
    // Chunks() can no longer be used.
    EXPECT_EQ(engine::World::Get().FindObjectsOfType<TerrainChunk>(true).size(), 0u);
}

// ---- pickups ----

TEST_F(MineGenerationTest, LayoutSpawnsOnePickupPerFrameAtItsWorldPositions) {
    MineData& mine = Mine();
    mine.TerrainSize = {1, 1};
    // Two pickups on one point: both appear there.
    const Vector3 a(1, -2, 0), b(-3, -5, 0.5f);
    mine.CurrencyDatas = {Layout({{a, CurrencyType::Gold}, {b, CurrencyType::Silver}, {a, CurrencyType::Gold}}, 1.5f)};
    // The level stands at x = 100 while the pickups are expected at exactly a and b: layout
    // positions are world positions and ignore the level's own.
    level->transform().SetPosition({100, 0, 0});
    auto task = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 5));
    auto pickups = [] { return engine::World::Get().FindObjectsOfType<CollectibleCurrency>(); };
    // The first pickup is there when the task completes; the other two follow in the next two
    // frames.
    EXPECT_EQ(pickups().size(), 1u);
    Frames(1);
    EXPECT_EQ(pickups().size(), 2u);
    Frames(1);
    ASSERT_EQ(pickups().size(), 3u);
    // Further frames must add nothing: the layout is spawned once and does not start over.
    Frames(5);
    EXPECT_EQ(pickups().size(), 3u);
    Frames(30);
    const auto all = pickups();
    // The comparison by index relies on the search returning the pickups in the order they were
    // spawned.
    const Vector3 expected[] = {a, b, a};
    for (std::size_t i = 0; i < 3; ++i) {
        CollectibleCurrency* pickup = all[i];
        EXPECT_EQ(pickup->transform().position(), expected[i]);
        // Pickups belong to the pool and have no parent, so destroying the level does not take
        // them with it as it does the chunks.
        EXPECT_EQ(pickup->transform().parent(), nullptr);
        EXPECT_TRUE(engine::ObjectPool::Owns(pickup->gameObject()));
        EXPECT_TRUE(engine::Vector3::Distance(pickup->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f)) < 1e-5f);
        // A whole number of degrees about z only.
        const Vector3 euler = pickup->transform().localEulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
        // The angle itself is not fixed, so the test only asks that it lies within 0.01 of a whole
        // number.
        EXPECT_NEAR(euler.z, std::round(euler.z), 1e-2f);
    }
    EXPECT_EQ(all[1]->CurrencyType(), CurrencyType::Silver);
}

TEST_F(MineGenerationTest, PickupsStopAppearingWhenTheLevelGoes) {
    MineData& mine = Mine();
    mine.TerrainSize = {1, 1};
    std::vector<std::pair<Vector3, CurrencyType>> many(10, {Vector3(0, -1, 0), CurrencyType::Gold});
    mine.CurrencyDatas = {Layout(many)};
    auto task = Generate(mine);
    ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); }, 5));
    Frames(2);
    engine::Object::Destroy(level);
    // Twelve frames would be enough for all ten pickups at one per frame, so a count below ten
    // shows that spawning stopped with the level.
    Frames(12);
    EXPECT_LT(engine::World::Get().FindObjectsOfType<CollectibleCurrency>().size(), 10u);
}

TEST_F(MineGenerationTest, TheLayoutIsChosenAmongTheAlternatives) {
    MineData& mine = Mine();
    mine.TerrainSize = {1, 1};
    CurrencySpawnData* first = Layout({{Vector3(0, 0, 0), CurrencyType::Gold}});
    CurrencySpawnData* second = Layout({{Vector3(0, 0, 0), CurrencyType::Silver}});
    mine.CurrencyDatas = {first, second};
    int seen[2] = {0, 0};
    // If both layouts are equally likely, the chance that 40 picks miss one of them is 2 / 2^40,
    // about 2 in a million million.
    for (int run = 0; run < 40; ++run) {
        // The choice is made here and kept; CurrencyData() then returns the cached layout, so both
        // reads below see the same one.
        mine.CacheCurrencyData();
        ++seen[mine.CurrencyData() == first ? 0 : 1];
        EXPECT_TRUE(mine.CurrencyData() == first || mine.CurrencyData() == second);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST_F(MineGenerationTest, LayoutInitializeFillsTheListBeforeItsFirstWait) {
    CurrencySpawnData* layout =
        Layout({{Vector3(1, 2, 3), CurrencyType::Gold}, {Vector3(1, 2, 3), CurrencyType::Silver}});
    auto task = layout->Initialize();
    // The task is still waiting, yet the entries can be read already, so a caller need not wait a
    // frame before using the layout.
    EXPECT_FALSE(task.IsCompleted());
    // Both entries share one point and must both survive: the list does not merge them by
    // position.
    ASSERT_EQ(layout->GetCurrencyCount(), 2);
    EXPECT_EQ(layout->GetCurrencyData(1).second, CurrencyType::Silver);
    EXPECT_EQ(layout->GetCurrencyData(0).first, Vector3(1, 2, 3));
    // The valid indices are 0 and 1; the first one past the end throws.
    EXPECT_THROW(layout->GetCurrencyData(2), std::out_of_range);
    Frames(1);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

} // namespace
