/*
 * Builds a grid board from a creator template on disk, writes it out as a new template and loads
 * the result back. The fixture lays out a small content tree in a temp folder and points the asset
 * database at it, so the creator, setting and tile files can refer to each other by id.
 * BuildGridTemplate takes file paths and reports failure through its return value and an error
 * string, while loading takes an id relative to the root. The asset root outlives a single test,
 * so it is saved before each one and restored afterwards.
 */
#include "EngineTest.h"

#include "Novu/MyGrid/GridExport.h"
#include "Novu/MyGrid/GridManager.h"
#include "Novu/MyGrid/TileController.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::testing::EngineTest;

class GridExportTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_OldRoot = engine::AssetDatabase::root();
        // The test's name keeps the tests of this suite apart, and removing the folder first
        // clears what an aborted run with the same seed left behind.
        m_Root = fs::temp_directory_path() /
                 ("novu-grid-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Root);
        Write("templates/Tile.json", R"({"template": {"components": [{"type": "MyGrid.TileController"}]}})");
        Write("settings/GridSetting.json", R"({"type": "MyGrid.GridSetting", "fields": {
            "rectangle": {"prefab": {"$asset": "templates/Tile"}, "distance": [2, 1]},
            "hexagon": {"prefab": {"$asset": "templates/Tile"}, "distance": [1, 1]}}})");
        engine::AssetDatabase::SetRoot(m_Root.string());
    }
    // The root is put back before the folder is deleted, so the database is not left pointing at a
    // missing directory.
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::SetRoot(m_OldRoot);
        fs::remove_all(m_Root);
    }
    // The id includes the file extension here. The stream is a temporary that closes at the end of
    // its statement, so the text is written out before the next call reads it.
    void Write(const std::string& id, const std::string& text) {
        const fs::path path = m_Root / id;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Each file is loaded once and kept, so every creator gets its own name.
    std::string Creator(const std::string& fields, const std::string& name = "Board") {
        // The fields are spliced in unescaped, so they must form a complete JSON object.
        Write("tools/" + name + ".json",
              R"({"template": {"components": [{"type": "MyGrid.GridCreator", "fields": )" + fields + "}]}}");
        return (m_Root / "tools" / (name + ".json")).string();
    }

    fs::path m_Root;
    std::string m_OldRoot;
};

TEST_F(GridExportTest, WrittenBoardLoadsBackWithItsLinks) {
    const std::string creator =
        Creator(R"({"gridType": "Rectangle", "size": [2, 3], "gridSetting": {"$asset": "settings/GridSetting"}})");
    std::string error;
    ASSERT_TRUE(MyGrid::BuildGridTemplate(creator, (m_Root / "out/Board.json").string(), error)) << error;
    EXPECT_EQ(engine::GameObject::Find("Grid"), nullptr) << "the built board is not left in the scene";

    // The id is the output path relative to the root, without its extension.
    engine::GameObject* root = engine::AssetDatabase::Load<engine::GameObject>("out/Board");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->ChildCount(), 6);
    auto* manager = root->GetComponent<MyGrid::GridManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Tiles().size(), 6u);
    MyGrid::TileController* corner = manager->GetTile({0, 0});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->gameObject().name(), "Tile [0,0]");
    // Tiles are centred on the origin: two columns 2 apart run from x = -1 to 1, and three rows 1
    // apart run from z = -1 to 1.
    EXPECT_EQ(corner->transform().localPosition(), engine::Vector3(-1, 0, -1));
    EXPECT_EQ(corner->GetNeighbour(MyGrid::Direction::Up), manager->GetTile({0, 1}));
    EXPECT_EQ(corner->GetNeighbour(MyGrid::Direction::UpRight), manager->GetTile({1, 1}));
    // Diagonals count, so the corner touches (0,1), (1,1) and (1,0).
    EXPECT_EQ(corner->Neighbours().size(), 3u);
}

TEST_F(GridExportTest, FailuresNameTheFile) {
    std::string error;
    const std::string unknown = Creator(R"({"gridType": 9, "gridSetting": {"$asset": "settings/GridSetting"}})");
    EXPECT_FALSE(MyGrid::BuildGridTemplate(unknown, (m_Root / "out/X.json").string(), error));
    EXPECT_NE(error.find("Board.json"), std::string::npos) << error;
    EXPECT_NE(error.find("gridType"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_Root / "out/X.json"));

    // A custom layout the setting leaves empty has no tile template.
    const std::string noTemplate =
        Creator(R"({"gridType": "Custom", "gridSetting": {"$asset": "settings/GridSetting"}})", "Custom");
    // Cleared so that the message of the previous call cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(MyGrid::BuildGridTemplate(noTemplate, (m_Root / "out/X.json").string(), error));
    EXPECT_NE(error.find("prefab"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(MyGrid::BuildGridTemplate("/nowhere/Board.json", (m_Root / "out/X.json").string(), error));
    EXPECT_NE(error.find("not below the content root"), std::string::npos) << error;

    Write("tools/Plain.json", R"({"template": {"name": "Plain"}})");
    error.clear();
    EXPECT_FALSE(
        MyGrid::BuildGridTemplate((m_Root / "tools/Plain.json").string(), (m_Root / "out/X.json").string(), error));
    EXPECT_NE(error.find("MyGrid.GridCreator"), std::string::npos) << error;
    EXPECT_EQ(engine::GameObject::Find("Grid"), nullptr);
}

} // namespace
