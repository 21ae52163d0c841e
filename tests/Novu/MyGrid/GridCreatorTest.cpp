/*
 * Checks that a grid board is built from settings, with named tiles, coordinates, neighbour links
 * and a centred layout. The fixture prepares a tile template and a creator; a test changes the
 * creator's fields, runs CreateGrid and inspects the root object it returns. Rectangle, hexagon
 * and custom boards are covered in flat and upright form, as are builds that must be refused. The
 * direction arithmetic and the centring component that the board carries are also tested on their
 * own.
 */
#include "EngineTest.h"

#include "Novu/Core/ArgumentNullException.h"
#include "Novu/Core/ArgumentOutOfRangeException.h"
#include "Novu/MyGrid/Extension.h"
#include "Novu/MyGrid/GridCreator.h"
#include "Novu/MyGrid/GridManager.h"
#include "Novu/MyGrid/SetCenterPosition.h"
#include "Novu/MyGrid/TileController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector2Int;
using engine::Vector3;
using engine::testing::EngineTest;
using namespace MyGrid;

// Shares one tile template among the three board types. The tests start from the creator's own
// defaults, which give a flat rectangle board of 3 by 3, and set only the fields they want to
// differ.
class GridCreatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setting = std::make_shared<GridSetting>();
        auto* tileObject = engine::GameObject::Create("TileTemplate");
        tileTemplate = tileObject->AddComponent<TileController>();
        setting->rectangle = {tileTemplate, {1.0f, 1.0f}};
        setting->hexagon = {tileTemplate, {1.0f, 1.0f}};
        // Unequal sides make swapped axes visible in the custom layout test.
        setting->custom = {tileTemplate, {2.0f, 3.0f}};
        creator = engine::GameObject::Create("Creator")->AddComponent<GridCreator>();
        // The creator gets a plain pointer and does not share ownership, so the fixture has to
        // keep the setting alive as long as the creator may use it.
        creator->gridSetting = setting.get();
    }
    void TearDown() override {
        // The base class tears down first and the setting is released after it, so the creator's
        // pointer does not dangle during the teardown.
        EngineTest::TearDown();
        setting.reset();
    }

    // Gives null both when no child has the name and when the child carries no TileController.
    // Only direct lookups below the given root are meant here, so two boards can be inspected side
    // by side.
    static TileController* TileAt(engine::GameObject& root, const std::string& name) {
        engine::Transform* child = root.transform().Find(name);
        return child ? child->GetComponent<TileController>() : nullptr;
    }
    // Returns a set, so comparisons ignore the order of the links and would not notice a direction
    // listed twice. The rectangle test checks the order and the count separately.
    static std::set<Direction> DirectionsOf(const TileController& tile) {
        std::set<Direction> directions;
        for (const auto& entry : tile.Neighbours())
            directions.insert(entry.direction);
        return directions;
    }

    std::shared_ptr<GridSetting> setting;
    TileController* tileTemplate = nullptr;
    GridCreator* creator = nullptr;
};

TEST_F(GridCreatorTest, RectangleBoardIsNamedLinkedAndCentred) {
    engine::GameObject& root = creator->CreateGrid();
    EXPECT_EQ(root.name(), "Grid");
    EXPECT_EQ(root.transform().position(), Vector3::zero());
    ASSERT_EQ(root.ChildCount(), 9);
    GridManager* manager = root.GetComponent<GridManager>();
    ASSERT_NE(manager, nullptr);
    // The new manager is also the one reached through the static Instance.
    EXPECT_EQ(GridManager::Instance(), manager);
    EXPECT_EQ(manager->Tiles().size(), 9u);
    EXPECT_NE(root.GetComponent<SetCenterPosition>(), nullptr);

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Names give the column first and then the row, the same order as the coordinate.
            const std::string name = "Tile [" + std::to_string(column) + "," + std::to_string(row) + "]";
            TileController* tile = TileAt(root, name);
            ASSERT_NE(tile, nullptr) << name;
            EXPECT_EQ(tile->coordinate, Vector2Int(column, row));
            // The middle of three cells has index 1, so positions are the index minus 1 and the
            // board is centred on the origin. Tile [2,0] stands at (1, 0, -1), with rows running
            // along z.
            EXPECT_EQ(tile->transform().position(),
                      Vector3(static_cast<float>(column - 1), 0.0f, static_cast<float>(row - 1)));
            EXPECT_EQ(manager->GetTile({column, row}), tile);
        }
    // A coordinate off the board gives null and does not throw.
    EXPECT_EQ(manager->GetTile({3, 0}), nullptr);

    TileController* centre = TileAt(root, "Tile [1,1]");
    EXPECT_EQ(centre->Neighbours().size(), 8u);
    // Up means the next higher row and Right the next higher column, so DownLeft of [1,1] is
    // [0,0].
    EXPECT_EQ(centre->GetNeighbour(Direction::Up), TileAt(root, "Tile [1,2]"));
    EXPECT_EQ(centre->GetNeighbour(Direction::DownLeft), TileAt(root, "Tile [0,0]"));
    EXPECT_EQ(centre->GetNeighbour(Direction::Right), TileAt(root, "Tile [2,1]"));
    // Neighbours are listed in direction order.
    std::vector<Direction> order;
    for (const auto& entry : centre->Neighbours())
        order.push_back(entry.direction);
    EXPECT_EQ(order, (std::vector<Direction>{Direction::Up, Direction::Down, Direction::Right, Direction::Left,
                                             Direction::UpRight, Direction::UpLeft, Direction::DownRight,
                                             Direction::DownLeft}));
    // The five other directions from this corner lead off the board. They get no entry at all, and
    // asking for one of them gives null.
    TileController* corner = TileAt(root, "Tile [0,0]");
    EXPECT_EQ(DirectionsOf(*corner), (std::set<Direction>{Direction::Up, Direction::Right, Direction::UpRight}));
    EXPECT_EQ(corner->GetNeighbour(Direction::Left), nullptr);
    EXPECT_EQ(corner->GetAllNeighbours().size(), 3u);
}

TEST_F(GridCreatorTest, HexagonBoardMakesEverySecondCell) {
    creator->gridType = GridType::Hexagon;
    engine::GameObject& root = creator->CreateGrid();
    std::set<std::string> names;
    for (int i = 0; i < root.ChildCount(); ++i)
        names.insert(root.ChildAt(i).name());
    // Cells remain where column plus row is even, which leaves five of the nine.
    EXPECT_EQ(names, (std::set<std::string>{"Tile [0,0]", "Tile [2,0]", "Tile [1,1]", "Tile [0,2]", "Tile [2,2]"}));

    // Straight up and down from [1,1] would be two rows away and off the board, so just the four
    // diagonals are linked.
    TileController* middle = TileAt(root, "Tile [1,1]");
    EXPECT_EQ(DirectionsOf(*middle),
              (std::set<Direction>{Direction::UpRight, Direction::UpLeft, Direction::DownRight, Direction::DownLeft}));
    TileController* origin = TileAt(root, "Tile [0,0]");
    // From [0,0] the next tile straight up is two rows away, because [0,1] does not exist. [2,0]
    // is in the same row but does not count as a neighbour.
    EXPECT_EQ(DirectionsOf(*origin), (std::set<Direction>{Direction::Up, Direction::UpRight}));
    EXPECT_EQ(origin->GetNeighbour(Direction::Up), TileAt(root, "Tile [0,2]"));
    EXPECT_EQ(origin->GetNeighbour(Direction::UpRight), middle);
}

TEST_F(GridCreatorTest, UprightAndCustomLayouts) {
    creator->axisType = AxisType::XY;
    engine::GameObject& upright = creator->CreateGrid();
    // In the upright layout rows run along y and z stays 0.
    EXPECT_EQ(TileAt(upright, "Tile [2,2]")->transform().position(), Vector3(1, 1, 0));
    EXPECT_EQ(TileAt(upright, "Tile [0,0]")->transform().position(), Vector3(-1, -1, 0));

    // Set back to the flat layout, since the creator keeps its fields between runs.
    creator->axisType = AxisType::XZ;
    creator->gridType = GridType::Custom;
    creator->size = {2, 2};
    EXPECT_EQ(creator->GetDistance(), engine::Vector2(2, 3));
    engine::GameObject& custom = creator->CreateGrid();
    EXPECT_NE(&custom, &upright); // every run makes a new root
    EXPECT_EQ(custom.ChildCount(), 4);
    // With two cells per side the centre lies at index 0.5, so x is (1 - 0.5) * 2 = 1 and z is (1
    // - 0.5) * 3 = 1.5.
    EXPECT_EQ(TileAt(custom, "Tile [1,1]")->transform().position(), Vector3(1, 0, 1.5f));
    // On a board of 2 by 2 each tile touches the other three.
    EXPECT_EQ(TileAt(custom, "Tile [1,1]")->Neighbours().size(), 3u);
}

TEST_F(GridCreatorTest, PrefabModeMakesOnlyTheRoot) {
    // With true no tiles are made, but the root still gets its manager.
    engine::GameObject& root = creator->Create(nullptr, true);
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_NE(root.GetComponent<GridManager>(), nullptr);
    EXPECT_EQ(root.transform().position(), Vector3::zero());
}

TEST_F(GridCreatorTest, RefusedBuildsLeaveNothingBehind) {
    // A cast makes a grid type outside the declared ones. The two getters answer with null and a
    // zero distance, while building a board throws.
    creator->gridType = static_cast<GridType>(7);
    EXPECT_EQ(creator->GetPrefab(), nullptr);
    EXPECT_EQ(creator->GetDistance(), engine::Vector2());
    try {
        creator->CreateGrid();
        FAIL();
    } catch (const Novu::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.paramName(), "gridType");
    }
    // Each setting is made valid again before the next is broken, so each throw can be put down to
    // one cause.
    creator->gridType = GridType::Rectangle;
    creator->axisType = static_cast<AxisType>(5);
    EXPECT_THROW(creator->CreateGrid(), Novu::ArgumentOutOfRangeException);
    creator->axisType = AxisType::XZ;
    setting->rectangle.prefab = nullptr;
    EXPECT_THROW(creator->CreateGrid(), Novu::ArgumentNullException);
    // Looked up after the three refused builds: none may have left a root object in the scene.
    EXPECT_EQ(engine::GameObject::Find("Grid"), nullptr);
}

TEST(GridExtensionTest, StepsOneCellPerDirection) {
    struct Case {
        Direction direction;
        Vector2Int expected;
    };
    // The steps start from (2, 3), where x and y differ, so a mix-up of the two axes would show.
    const Case cases[] = {{Direction::Up, {2, 4}},        {Direction::Down, {2, 2}},    {Direction::Right, {3, 3}},
                          {Direction::Left, {1, 3}},      {Direction::UpRight, {3, 4}}, {Direction::UpLeft, {1, 4}},
                          {Direction::DownRight, {3, 2}}, {Direction::DownLeft, {1, 2}}};
    for (const auto& c : cases)
        EXPECT_EQ(Extension::GetCoordinate({2, 3}, c.direction), c.expected) << static_cast<int>(c.direction);
    try {
        Extension::GetCoordinate({0, 0}, static_cast<Direction>(8));
        FAIL();
    } catch (const Novu::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.paramName(), "direction");
        // The message has to contain the refused number, so that a log shows which value was
        // passed.
        EXPECT_NE(std::string(error.what()).find("8"), std::string::npos);
    }
}

class SetCenterPositionTest : public EngineTest {};

TEST_F(SetCenterPositionTest, UsesActiveDirectChildrenAndKeepsDeeperLevels) {
    auto* parent = engine::GameObject::Create("parent");
    auto* object = engine::GameObject::Create("object");
    object->transform().SetParent(&parent->transform());
    // The object is already a child, so it moves along to x = 10. It therefore starts away from
    // the centre it has to find.
    parent->transform().SetPosition({10, 0, 0});
    // Parents first and sets the world position afterwards, so the coordinates given below are
    // world coordinates wherever the parent stands.
    auto add = [&](engine::GameObject& under, const char* name, const Vector3& position) {
        auto* child = engine::GameObject::Create(name);
        child->transform().SetParent(&under.transform());
        child->transform().SetPosition(position);
        return child;
    };
    auto* a = add(*object, "a", {0, 0, 0});
    add(*object, "b", {4, 2, 0});
    auto* off = add(*object, "off", {100, 100, 100});
    // At (100, 100, 100) this child would pull the centre far away if it were counted.
    off->SetActive(false);
    auto* grandchild = add(*a, "grandchild", {7, 7, 7});

    object->AddComponent<SetCenterPosition>()->SetCenter();
    // Midway between a at (0, 0, 0) and b at (4, 2, 0). Neither the inactive child nor the
    // grandchild has a say.
    EXPECT_EQ(object->transform().position(), Vector3(2, 1, 0));
    EXPECT_EQ(object->transform().parent(), &parent->transform());
    // Active children stay where they are in the world while the object moves to their centre, and
    // the grandchild keeps both its parent and its place.
    EXPECT_EQ(a->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(grandchild->transform().parent(), &a->transform());
    EXPECT_EQ(grandchild->transform().position(), Vector3(7, 7, 7));
    // An inactive child takes no part: it stays attached and rides along with the object.
    EXPECT_EQ(off->transform().parent(), &object->transform());
    // The local position was set with the object at x = 10, so it is 100 - 10 = 90, and it does
    // not change when the object moves.
    EXPECT_EQ(off->transform().localPosition(), Vector3(90, 100, 100));
}

TEST_F(SetCenterPositionTest, WithoutActiveChildrenThePositionStays) {
    auto* object = engine::GameObject::Create("object");
    object->transform().SetPosition({3, 4, 5});
    auto* center = object->AddComponent<SetCenterPosition>();
    // With no children there is nothing to take a centre of, so the object must not jump to the
    // origin.
    center->SetCenter();
    EXPECT_EQ(object->transform().position(), Vector3(3, 4, 5));
    auto* off = engine::GameObject::Create("off");
    off->transform().SetParent(&object->transform());
    off->SetActive(false);
    // A lone inactive child counts the same as having no children.
    center->SetCenter();
    EXPECT_EQ(object->transform().position(), Vector3(3, 4, 5));
}

} // namespace
