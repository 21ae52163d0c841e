// Textures, sprites, materials and property blocks without a display.
#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Points the asset database at a scratch content folder that is emptied before a test and deleted
// after it, so a test loads nothing but the files it wrote. The process id in the folder name
// keeps test processes running side by side out of each other's files.
class AssetsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Root = fs::path(::testing::TempDir()) / ("render-assets-" + std::to_string(::getpid()));
        // A folder left under the same name by an earlier run would add assets to this one.
        // Removing a path that does not exist is not an error.
        fs::remove_all(m_Root);
        fs::create_directories(m_Root / "textures");
        fs::create_directories(m_Root / "sprites");
        // The root is static state shared by the whole process, so it is saved before SetRoot
        // replaces it and put back in TearDown.
        m_PreviousRoot = AssetDatabase::root();
        AssetDatabase::SetRoot(m_Root.string());
    }
    void TearDown() override {
        // The base class tears down while the scratch root is still set and its files still exist;
        // the root and the folder go last.
        EngineTest::TearDown();
        AssetDatabase::SetRoot(m_PreviousRoot);
        fs::remove_all(m_Root);
    }
    // A 2x3 PNG whose top row is red and the rest blue, with a half-transparent pixel at the bottom right.
    void WritePng(const fs::path& path) {
        // Pixel rows count from the bottom, so y = 2 is the top row of the three and (1, 0) is the
        // bottom right pixel.
        auto texture = Texture2D::Create(2, 3, Color32(0, 0, 255, 255));
        texture->SetPixel(0, 2, Color32(255, 0, 0, 255));
        texture->SetPixel(1, 2, Color32(255, 0, 0, 255));
        texture->SetPixel(1, 0, Color32(0, 0, 255, 128));
        const auto png = texture->EncodeToPNG();
        // A PNG signature alone takes 8 bytes, so a longer result has content after it. A failed
        // ASSERT returns from this helper but not from the test that called it.
        ASSERT_GT(png.size(), 8u);
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // the helper returns. Binary mode keeps newline translation from altering the bytes.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    fs::path m_Root;
    std::string m_PreviousRoot;
};

TEST_F(AssetsTest, PngLoadsWithTheBottomRowFirst) {
    WritePng(m_Root / "textures" / "Stripes.png");
    auto texture = Texture2D::LoadFile((m_Root / "textures" / "Stripes.png").string());
    ASSERT_EQ(texture->width(), 2);
    ASSERT_EQ(texture->height(), 3);
    EXPECT_EQ(texture->GetPixel(0, 2), Color32(255, 0, 0, 255)); // the file's top row
    EXPECT_EQ(texture->GetPixel(0, 0), Color32(0, 0, 255, 255));
    // This pixel differs from its left neighbour in alpha alone: it shows that columns are not
    // mirrored, and that 128 comes back with the blue still at 255, not multiplied by alpha.
    EXPECT_EQ(texture->GetPixel(1, 0), Color32(0, 0, 255, 128));
}

TEST_F(AssetsTest, ContentPngsLoadAsTexturesOrSprites) {
    WritePng(m_Root / "textures" / "Stripes.png");
    WritePng(m_Root / "sprites" / "Icon.png");
    // Ids are paths relative to the root without an extension. The type asked for decides what a
    // PNG becomes: here a texture, below a sprite wrapped around one.
    auto* texture = AssetDatabase::Load<Texture2D>("textures/Stripes");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->id(), "textures/Stripes");
    EXPECT_EQ(texture->height(), 3);

    auto* sprite = AssetDatabase::Load<Sprite>("sprites/Icon");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    // A bare PNG gives no rect of its own, so the sprite covers the whole 2 x 3 image.
    EXPECT_EQ(sprite->rect().width, 2.0f);
    EXPECT_EQ(sprite->rect().height, 3.0f);
    // 3 pixels at 100 pixels per unit are 0.03 units.
    EXPECT_FLOAT_EQ(sprite->size().y, 0.03f);
    // Comparing pointers shows that a second Load hands back the same object and does not build an
    // equal one.
    EXPECT_EQ(AssetDatabase::Load<Sprite>("sprites/Icon"), sprite) << "loaded once";
}

TEST_F(AssetsTest, BrokenPngFailsNamingTheFile) {
    // Plain text stands where the PNG signature should be, so decoding has to fail although the
    // file exists and can be read.
    std::ofstream(m_Root / "sprites" / "Broken.png") << "not an image at all";
    try {
        AssetDatabase::Load<Sprite>("sprites/Broken");
        // FAIL also returns from the test, so the in-memory checks further down are skipped when
        // this load wrongly succeeds.
        FAIL() << "a broken PNG loaded";
    } catch (const ContentError& e) {
        // The error gives the path relative to the root with its extension, although Load was
        // called with the bare id.
        EXPECT_EQ(e.file(), "sprites/Broken.png");
        EXPECT_NE(std::string(e.what()).find("Broken.png"), std::string::npos);
    }
    auto texture = std::make_shared<Texture2D>();
    const std::uint8_t garbage[] = {1, 2, 3, 4, 5};
    // Decoding from memory reports failure through its result and lastError, while LoadFile, two
    // lines below, throws.
    EXPECT_FALSE(texture->LoadImage(garbage));
    EXPECT_FALSE(texture->lastError().empty());
    EXPECT_THROW(Texture2D::LoadFile((m_Root / "missing.png").string()), std::runtime_error);
}

TEST_F(AssetsTest, SpriteAssetsNameAProceduralShapeOrATextureRect) {
    WritePng(m_Root / "textures" / "Sheet.png");
    std::ofstream(m_Root / "sprites" / "Dot.json") << R"({"type": "engine.Sprite", "fields": {"m_Shape": "Disc"}})";
    // The rect is x, y, width, height in pixels from the bottom left. Here it takes the upper two
    // rows of the 2 x 3 sheet: y runs from 1 to 3 and just fits.
    std::ofstream(m_Root / "sprites" / "Cell.json")
        << R"({"type": "engine.Sprite", "fields": {"m_Texture": {"$asset": "textures/Sheet"},
              "m_Rect": [0, 1, 2, 2], "m_Pivot": [0, 0]}})";
    // No shape goes by this name, so the load must fail and not fall back to some other sprite.
    std::ofstream(m_Root / "sprites" / "Star.json") << R"({"type": "engine.Sprite", "fields": {"m_Shape": "Star"}})";
    // Starting at x = 1 with a width of 2, this rect ends at 3, one pixel past the sheet's width
    // of 2.
    std::ofstream(m_Root / "sprites" / "Outside.json")
        << R"({"type": "engine.Sprite", "fields": {"m_Texture": {"$asset": "textures/Sheet"},
              "m_Rect": [1, 0, 2, 2]}})";

    auto* dot = AssetDatabase::Load<Sprite>("sprites/Dot");
    ASSERT_NE(dot, nullptr);
    // A shape asset shares the texture of the built-in sprite and does not paint another one.
    EXPECT_EQ(dot->texture(), Sprite::Disc()->texture());
    EXPECT_EQ(dot->rect().width, 128.0f);

    auto* cell = AssetDatabase::Load<Sprite>("sprites/Cell");
    ASSERT_NE(cell, nullptr);
    // The $asset reference resolves to the same cached texture that a direct Load returns.
    EXPECT_EQ(cell->texture(), AssetDatabase::Load<Texture2D>("textures/Sheet"));
    // The rect starts 1 row up in a texture of 3 rows, hence 1/3.
    EXPECT_FLOAT_EQ(cell->uvRect().y, 1.0f / 3.0f);
    EXPECT_EQ(cell->pivot(), Vector2(0.0f, 0.0f));

    for (const char* id : {"sprites/Star", "sprites/Outside"}) {
        SCOPED_TRACE(id);
        try {
            AssetDatabase::Load<Sprite>(id);
            // ADD_FAILURE does not return, so the second id is still tried when the first one
            // wrongly loads.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), std::string(id) + ".json");
        }
    }
}

TEST_F(AssetsTest, ProceduralSpritesHaveTheirShapes) {
    // One pixel of a sprite's texture and whether the shape covers it. Coordinates start at the
    // bottom left, so the arrow, with its tip at y = 118 and its shaft at y = 10, points up.
    struct Probe {
        const char* what;
        std::shared_ptr<Sprite> sprite;
        int x, y;
        bool opaque;
    };
    // For the 128 pixel disc, (2, 64) is 62 pixels from the centre and inside, while (4, 4) is
    // about 85 away, beyond the largest radius of 64 that fits.
    const Probe probes[] = {
        {"disc centre", Sprite::Disc(), 64, 64, true},
        {"disc edge middle", Sprite::Disc(), 2, 64, true},
        {"disc corner", Sprite::Disc(), 4, 4, false},
        {"box centre", Sprite::RoundedBox(), 64, 64, true},
        {"box edge middle", Sprite::RoundedBox(), 0, 64, true},
        {"box rounded corner", Sprite::RoundedBox(), 1, 1, false},
        {"arrow tip", Sprite::Arrow(), 64, 118, true},
        {"arrow beside the tip", Sprite::Arrow(), 20, 118, false},
        {"arrow head wings", Sprite::Arrow(), 16, 66, true},
        {"arrow shaft", Sprite::Arrow(), 64, 10, true},
        {"arrow beside the shaft", Sprite::Arrow(), 20, 10, false},
        {"soft disc centre", Sprite::SoftDisc(), 64, 64, true},
        {"soft disc corner", Sprite::SoftDisc(), 2, 2, false},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        ASSERT_NE(p.sprite->texture(), nullptr);
        const Color32 c = p.sprite->texture()->GetPixel(p.x, p.y);
        // Red is full even where the pixel is transparent: the shape lives in alpha, so filtering
        // at the edge does not mix in a dark colour.
        EXPECT_EQ(c.r, 255);
        // Covered pixels may be slightly soft, so anything above 200 passes; pixels outside the
        // shape must be exactly 0.
        if (p.opaque)
            EXPECT_GT(c.a, 200);
        else
            EXPECT_EQ(c.a, 0);
    }
    // Repeated calls return the same shared sprite, so callers can compare sprites by pointer.
    EXPECT_EQ(Sprite::Disc(), Sprite::Disc());
    EXPECT_EQ(Sprite::RoundedBox()->border(), Vector4(32, 32, 32, 32));
}

TEST_F(AssetsTest, SpriteUvRectAndSizeFollowTheTextureRect) {
    auto texture = Texture2D::Create(200, 100);
    auto sprite = Sprite::Create(texture, Rect(50, 25, 100, 50), {0.5f, 0.0f}, 50.0f);
    // Each value is the pixel rect over the texture size: 50/200, 25/100, 100/200 and 50/100.
    const Rect uv = sprite->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);
    // The last argument of Create is pixels per unit: 100 x 50 pixels at 50 per unit make 2 x 1
    // units.
    EXPECT_EQ(sprite->size(), Vector2(2.0f, 1.0f));

    auto* go = GameObject::Create("Sprite");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->drawSize(), Vector2(1.0f, 1.0f)) << "no sprite: a unit quad";
    renderer->SetSprite(sprite);
    EXPECT_EQ(renderer->drawSize(), Vector2(2.0f, 1.0f));
    // An explicit size replaces the sprite's own 2 x 1 and is not multiplied with it.
    renderer->SetSize({3.0f, 3.0f});
    EXPECT_EQ(renderer->drawSize(), Vector2(3.0f, 3.0f));
}

TEST_F(AssetsTest, PropertyBlockSetsReplacesAndClears) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Fill", 0.5f);
    // Setting a name again overwrites its value, so the count below stays at 1.
    block.SetFloat("_Fill", 0.75f);
    block.SetColor("_Color", Color::red());
    auto texture = Texture2D::Create(1, 1);
    block.SetTexture("_MainTex", texture.get());
    EXPECT_FALSE(block.isEmpty());
    EXPECT_EQ(block.floats().size(), 1u);
    EXPECT_FLOAT_EQ(block.GetFloat("_Fill"), 0.75f);
    // A name that was never set yields the caller's fallback.
    EXPECT_FLOAT_EQ(block.GetFloat("_Other", -1.0f), -1.0f);
    EXPECT_EQ(block.GetColor("_Color"), Color::red());
    EXPECT_EQ(block.GetTexture("_MainTex"), texture.get());
    EXPECT_TRUE(block.HasColor("_Color"));
    // Lookups go by kind as well as name: _Fill holds a float, so it does not count as a colour.
    EXPECT_FALSE(block.HasColor("_Fill"));
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
    EXPECT_EQ(block.GetTexture("_MainTex"), nullptr);
}

TEST_F(AssetsTest, RendererBlockIsACopyAndClearingRemovesEveryOverride) {
    auto* go = GameObject::Create("Box");
    auto* renderer = go->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::red());
    block.SetFloat("_Fill", 0.2f);
    renderer->SetPropertyBlock(block);
    // Changes the local block after it was handed over. The renderer must still answer red, which
    // shows that it keeps its own copy.
    block.SetColor("_Color", Color::blue());
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::red());
    EXPECT_TRUE(renderer->HasPropertyBlock());
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    // The block passed in still holds the red and the 0.2 from the first read, so GetPropertyBlock
    // has to replace its contents and not merge into them.
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(AssetsTest, MaterialInstanceLeavesTheSharedMaterialAlone) {
    auto shared = Material::Create("Lit");
    shared->SetName("Rock");
    shared->SetColor(Color::gray());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Asking for material() gives this renderer a private copy, which sharedMaterial() then
    // returns as well. Renderer b keeps the original, so recolouring the copy cannot reach it.
    Material* instance = a->material();
    EXPECT_NE(instance, shared.get());
    EXPECT_EQ(instance->name(), "Rock (Instance)");
    // A second call returns the same copy, so the name does not gain another suffix and earlier
    // changes are kept.
    EXPECT_EQ(a->material(), instance) << "made once";
    instance->SetColor(Color::red());
    EXPECT_EQ(shared->color(), Color::gray());
    EXPECT_EQ(b->sharedMaterial(), shared.get());
    EXPECT_EQ(a->sharedMaterial(), instance);
    // Defaults of the built-in shaders for unset properties.
    EXPECT_EQ(Material::Create()->color(), Color::white());
    // An unset _Fill reads as 1, not 0.
    EXPECT_FLOAT_EQ(Material::Create()->GetFloat("_Fill"), 1.0f);
    EXPECT_EQ(Material::Create("Sprite")->isTransparent(), true);
    EXPECT_EQ(Material::Create("Lit")->isTransparent(), false);
    // A renderer without a material makes one of its kind's shader.
    auto* sprite = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->material()->shader(), "Sprite");
}

TEST_F(AssetsTest, TextureRejectsWrongPixelCounts) {
    auto texture = Texture2D::Create(2, 2);
    // A 2 x 2 texture needs exactly 4 pixels; 3 are refused with an exception.
    EXPECT_THROW(texture->SetPixels(std::vector<Color32>(3)), std::invalid_argument);
    // Taken before the write so that the check below can see the number grow, which it does even
    // though the ignored write changed no pixel.
    const auto version = texture->version();
    texture->SetPixel(5, 5, Color32(1, 2, 3, 4)); // outside: ignored
    texture->Apply();
    EXPECT_GT(texture->version(), version);
    // (9, 9) clamps to (1, 1), which still has the white that Create fills in by default.
    EXPECT_EQ(texture->GetPixel(9, 9), Color32(255, 255, 255, 255)) << "reads clamp to the edge";
}

} // namespace
} // namespace engine::testing
