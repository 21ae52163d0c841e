/*
 * Checks the timed colour flash that is laid over a renderer through its material property block.
 * A flash sets the block at once and removes it some frames later, so the tests look at the
 * renderer, advance time with Frames and look again. Plain and skinned mesh renderers are both
 * covered, as is a renderer that disappears halfway.
 */
#include "EngineTest.h"

#include "Novu/Extensions/RendererExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using engine::testing::EngineTest;
namespace RE = Novu::Extensions::RendererExtensions;

class RendererExtensionsTest : public EngineTest {};

TEST_F(RendererExtensionsTest, FlashSetsColourThenClearsEveryOverride) {
    auto* renderer = engine::GameObject::Create("r")->AddComponent<engine::MeshRenderer>();
    engine::MaterialPropertyBlock existing;
    // An override set beforehand shows that the flash swaps the whole block and does not merge
    // into it, so this value is not restored afterwards.
    existing.SetFloat("_Other", 3);
    renderer->SetPropertyBlock(existing);

    RE::DamageEffectMPB(*renderer, "_BaseColor", "#00FF00");
    EXPECT_EQ(renderer->propertyBlock().GetColor("_BaseColor"), engine::Color::green());
    EXPECT_FALSE(renderer->propertyBlock().HasFloat("_Other")) << "the flash block replaces the renderer's block";
    // After 0.05 s the default flash is still on; seven more frames bring the total to 0.12 s, by
    // which time it has ended.
    Frames(5, 0.01f);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    Frames(7, 0.01f);
    EXPECT_FALSE(renderer->HasPropertyBlock());
}

TEST_F(RendererExtensionsTest, UnparsableColourAndSkinnedForm) {
    auto* skinned = engine::GameObject::Create("s")->AddComponent<engine::SkinnedMeshRenderer>();
    RE::DamageEffectMPB(*skinned, "_Color", "not a colour", 0.05f);
    // The fallback passed here is white, so getting clear back proves that the unparsable text was
    // stored as clear and the entry is not simply absent.
    EXPECT_EQ(skinned->propertyBlock().GetColor("_Color", engine::Color::white()), engine::Color::clear());
    Frames(10, 0.01f);
    EXPECT_FALSE(skinned->HasPropertyBlock());
}

TEST_F(RendererExtensionsTest, RendererDestroyedDuringFlashIsLeftAlone) {
    auto* go = engine::GameObject::Create("doomed");
    RE::DamageEffectMPB(*go->AddComponent<engine::MeshRenderer>(), "_Color");
    // The renderer goes while the flash is still pending. The 0.2 s that follow run past its end,
    // where touching the destroyed renderer would show up in the log.
    engine::Object::DestroyImmediate(go);
    Frames(20, 0.01f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 0u);
}

} // namespace
