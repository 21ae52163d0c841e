/*
 * Writes small JSON assets into a temporary content root and loads them through AssetDatabase,
 * checking that a described grid comes back as a built mesh and that a bad measure is reported
 * with its file and field. The root is shared state, so the fixture swaps in a folder of its own
 * for each test and puts the earlier root back afterwards.
 */
#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/mesh/ProceduralMesh.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace engine;

class ProceduralMeshTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_PreviousRoot = AssetDatabase::root();
        m_Root = std::filesystem::temp_directory_path() /
                 ("quarrix-procmesh-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Root / "meshes");
        AssetDatabase::SetRoot(m_Root.string());
    }
    void TearDown() override {
        // The database is pointed back at the old root before the folder is removed, so its root
        // never names a deleted folder.
        AssetDatabase::Clear();
        AssetDatabase::SetRoot(m_PreviousRoot);
        std::filesystem::remove_all(m_Root);
        EngineTest::TearDown();
    }
    void Write(const std::string& id, const std::string& json) { std::ofstream(m_Root / (id + ".json")) << json; }

    std::filesystem::path m_Root;
    std::string m_PreviousRoot;
};

TEST_F(ProceduralMeshTest, ContentDescribesAGridThatBuildsOnLoad) {
    Write("meshes/Chunk", R"({"type": "engine.ProceduralMesh",
        "fields": {"m_Shape": "Plane", "m_Size": [8, 6, 0], "m_Quads": [16, 12], "m_Facing": "Back"}})");
    auto* mesh = AssetDatabase::Load<Mesh>("meshes/Chunk");
    ASSERT_NE(mesh, nullptr);
    // 16 by 12 quads need one more vertex than quads along each side, 17 * 13 = 221, and two
    // triangles per quad give 384.
    EXPECT_EQ(mesh->vertexCount(), 17 * 13);
    EXPECT_EQ(mesh->triangleCount(), 2 * 16 * 12);
    EXPECT_EQ(mesh->name(), "Chunk");
    EXPECT_NEAR(mesh->bounds().size().x, 8.0f, 1e-5f);
    EXPECT_NEAR(mesh->bounds().size().y, 6.0f, 1e-5f);
    EXPECT_TRUE(Vector3::Approximately(mesh->normals()[0], Vector3::back()));
}

TEST_F(ProceduralMeshTest, OutOfRangeMeasureNamesTheFileAndField) {
    Write("meshes/Bad", R"({"type": "engine.ProceduralMesh", "fields": {"m_Shape": "Sphere", "m_Segments": 2}})");
    try {
        AssetDatabase::Load<Mesh>("meshes/Bad");
        FAIL() << "a sphere of 2 segments loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(e.file().find("Bad"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("m_Segments"), std::string::npos) << e.what();
    }
}

} // namespace
