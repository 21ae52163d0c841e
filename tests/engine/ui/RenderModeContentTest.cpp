// Canvases and materials each have a render mode of their own; content names both by their own values.
#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"

namespace {

// Points the asset root at the fixtures for one test. The root is shared by the whole process, so
// the old one must be put back, or later tests would look for their content here.
class RenderModeContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Root = engine::AssetDatabase::root();
        // The macro must expand to a string literal, since the compiler joins it to the path next
        // to it.
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/engine/ui/fixtures");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::SetRoot(m_Root);
    }
    // A copy of the old root, so SetRoot cannot change it during the test.
    std::string m_Root;
};

TEST_F(RenderModeContentTest, CanvasAndMaterialModesLoadByName) {
    engine::AssetDatabase::LoadScene("scenes/RenderModes");
    auto* overlay = engine::World::Get().FindByPath("Overlay")->GetComponent<engine::Canvas>();
    auto* world = engine::World::Get().FindByPath("World")->GetComponent<engine::Canvas>();
    EXPECT_EQ(overlay->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(world->renderMode(), engine::RenderMode::WorldSpace);
    auto* glow = engine::AssetDatabase::Load<engine::Material>("materials/Glow");
    // Stops the test here on a failed load, before the pointer is used below.
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->renderMode(), engine::MaterialRenderMode::Additive);
}

} // namespace
