/*
 * Checks the transform helpers for resetting, clearing children, moving along single axes and
 * assigning a mesh. Each test builds a small hierarchy through the fixture's Make and reads the
 * result back from the engine objects. World and local values are both checked where a parent is
 * involved, and frames are run where destruction is deferred.
 */
#include "EngineTest.h"

#include "Novu/Extensions/GameObjectExtensions.h"
#include "Novu/Extensions/TransformExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"

#include <cmath>
#include <limits>

namespace {

using engine::Vector3;
using engine::testing::EngineTest;
namespace TE = Novu::Extensions::TransformExtensions;

class TransformExtensionsTest : public EngineTest {
protected:
    // Objects made without a parent stay at the root of the scene. The returned reference belongs
    // to the new GameObject, so it is valid only as long as that object lives.
    engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        if (parent)
            go->transform().SetParent(parent);
        return go->transform();
    }
};

TEST_F(TransformExtensionsTest, IdentityResetsUnderParent) {
    engine::Transform& parent = Make("parent");
    parent.SetPosition({5, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    engine::Transform& t = Make("t");
    t.SetPosition({1, 2, 3});
    t.SetEulerAngles({0, 45, 0});
    t.SetLocalScale({3, 3, 3});
    // The vector is a local position. With the parent at x = 5 and scaled by 2, local x = 1 ends
    // up at world x = 5 + 2 * 1 = 7.
    TE::Identity(t, &parent, {1, 0, 0});
    EXPECT_EQ(t.parent(), &parent);
    EXPECT_EQ(t.localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(t.localScale(), Vector3::one());
    EXPECT_EQ(t.localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(t.position(), Vector3(7, 0, 0));
    // Without arguments the transform is also detached, so its local and world positions are both
    // zero.
    TE::Identity(t);
    EXPECT_EQ(t.parent(), nullptr);
    EXPECT_EQ(t.position(), Vector3::zero());
}

TEST_F(TransformExtensionsTest, ClearDestroysEveryChildOnce) {
    engine::Transform& root = Make("root");
    for (const char* name : {"a", "b", "c"})
        Make(name, &root);
    EXPECT_EQ(&TE::Clear(root), &root);
    EXPECT_EQ(root.childCount(), 3) << "destroys are deferred to the end of the frame";
    // One frame is enough to carry out the pending destroys.
    Frames(1);
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_EQ(engine::GameObject::Find("b"), nullptr);

    for (const char* name : {"d", "e"})
        Make(name, &root);
    // With true the children are gone at once; no frame runs before the count is read.
    TE::Clear(root, true);
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(TransformExtensionsTest, PositionSetters) {
    engine::Transform& t = Make("t");
    // The default position is (1, 1, 1), not the origin.
    TE::SetPosition(t);
    EXPECT_EQ(t.position(), Vector3(1, 1, 1));
    TE::SetPosition(t, Vector3(4, 5, 6));
    // kKeep leaves x alone, and the omitted z is kept too, so only y changes.
    TE::SetAxis(t, TE::kKeep, 9);
    EXPECT_EQ(t.position(), Vector3(4, 9, 6));
    TE::SetPositionX(t, -1);
    TE::SetPositionZ(t, -3);
    TE::SetPositionY(t, -2);
    EXPECT_EQ(t.position(), Vector3(-1, -2, -3));
    // Offset returns the shifted point and does not move the transform: y goes from -2 to -1 in
    // the result, and the position checked below is unchanged.
    EXPECT_EQ(TE::Offset(t, 0, 1), Vector3(-1, -1, -3));
    EXPECT_EQ(TE::Offset(t, Vector3(1, 1, 1)), Vector3(0, -1, -2));
    EXPECT_EQ(t.position(), Vector3(-1, -2, -3));

    engine::GameObject& go = t.gameObject();
    GameObjectExtensions::SetPosition(go, {7, 8, 9});
    EXPECT_EQ(GameObjectExtensions::GetPosition(go), Vector3(7, 8, 9));
}

TEST_F(TransformExtensionsTest, LoadMeshNeedsAFilter) {
    engine::Transform& t = Make("t");
    auto mesh = engine::Mesh::Create();
    // No MeshFilter is attached yet, so the call ends in a warning and not an exception.
    TE::LoadMesh(t, mesh.get());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MeshFilter is null"));
    auto* filter = t.gameObject().AddComponent<engine::MeshFilter>();
    TE::LoadMesh(t, mesh.get());
    EXPECT_EQ(filter->sharedMesh(), mesh.get());
    // Still the one warning from the first call: the second found its filter and stayed silent.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

} // namespace
