/*
 * Checks that physics components described in JSON content work once loaded and instantiated, and
 * still work in a copy of the instance. The fixture writes a mesh and a template to a temporary
 * directory and points the asset database there, so the test loads them by asset path. The test
 * then casts rays at both objects, reads component fields back, and finally steps the simulation
 * so the falling piece passes through the trigger zone. The asset root is shared state and is put
 * back afterwards.
 */
#include "PhysicsTestSupport.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;
using engine::testing::PhysicsTest;

// A mine chunk facing the camera (a plane turned to face -z), a trigger zone and a falling piece, all from content.
class PhysicsContentTest : public PhysicsTest {
protected:
    // The old root is saved before it is replaced. The directories must exist first, since an
    // ofstream does not create them, and each stream is a temporary that closes with its
    // statement, so both files are complete before SetRoot.
    void SetUp() override {
        PhysicsTest::SetUp();
        m_PreviousRoot = AssetDatabase::root();
        m_Root = std::filesystem::temp_directory_path() /
                 ("quarrix-physics-content-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(m_Root / "meshes");
        std::filesystem::create_directories(m_Root / "templates");
        std::ofstream(m_Root / "meshes/Chunk.json") << R"({"type": "engine.ProceduralMesh",
            "fields": {"m_Shape": "Plane", "m_Size": [4, 4, 0], "m_Quads": [8, 8]}})";
        std::ofstream(m_Root / "templates/Mine.json") << R"({"template": {"name": "Mine", "children": [
            {"name": "Chunk", "transform": {"rotation": [-90, 0, 0]}, "components": [
                {"type": "engine.MeshFilter", "fields": {"m_Mesh": {"$asset": "meshes/Chunk"}}},
                {"type": "engine.MeshCollider", "fields": {"m_Mesh": {"$asset": "meshes/Chunk"}}}]},
            {"name": "Zone", "transform": {"position": [0, 0, -3]}, "components": [
                {"type": "engine.BoxCollider",
                 "fields": {"m_IsTrigger": true, "m_Center": [0, 0.5, 0], "m_Size": [2, 1, 2]}}]},
            {"name": "Piece", "transform": {"position": [0, 3, -3]}, "components": [
                {"type": "engine.CapsuleCollider", "fields": {"m_Radius": 0.2, "m_Height": 1.5, "m_Direction": 2}},
                {"type": "engine.Rigidbody", "fields": {"m_Mass": 2, "m_Drag": 0.5, "m_AngularDrag": 0.1,
                                                        "m_UseGravity": true, "m_IsKinematic": false}}]}]}})";
        AssetDatabase::SetRoot(m_Root.string());
    }
    // The files go last, once the database no longer points at them.
    void TearDown() override {
        PhysicsTest::TearDown();
        AssetDatabase::Clear();
        AssetDatabase::SetRoot(m_PreviousRoot);
        std::filesystem::remove_all(m_Root);
    }

    std::filesystem::path m_Root;
    std::string m_PreviousRoot;
};

TEST_F(PhysicsContentTest, TemplateCollidersWorkInEveryCopy) {
    auto* prefab = AssetDatabase::Load<GameObject>("templates/Mine");
    ASSERT_NE(prefab, nullptr);
    GameObject* mine = Instantiate(*prefab);
    // Copies the live instance rather than the prefab. The shift of 20 keeps the two chunks, each
    // 4 wide, well apart.
    GameObject* copy = Instantiate(*mine, Vector3(20, 0, 0), Quaternion::identity());
    for (GameObject* root : {mine, copy}) {
        const Vector3 origin = root->transform().position();
        auto* chunk = root->transform().Find("Chunk")->gameObject().GetComponent<MeshCollider>();
        ASSERT_NE(chunk, nullptr);
        RaycastHit hit;
        // No step has run yet, so the query must find colliders that were just instantiated. The
        // template's -90 degree turn makes the plane's upper side face -z, hence the normal of -1.
        ASSERT_TRUE(Physics::Raycast(origin + Vector3(1, 1, -5), Vector3::forward(), hit));
        EXPECT_EQ(hit.collider, chunk);
        EXPECT_NEAR(hit.point.z, 0.0f, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        EXPECT_EQ(chunk->backing(), MeshColliderBacking::HeightField);

        auto* zone = root->transform().Find("Zone")->gameObject().GetComponent<BoxCollider>();
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(zone->isTrigger());
        EXPECT_EQ(zone->size(), Vector3(2, 1, 2));
        auto& piece = root->transform().Find("Piece")->gameObject();
        auto* capsule = piece.GetComponent<CapsuleCollider>();
        ASSERT_NE(capsule, nullptr);
        EXPECT_EQ(capsule->direction(), 2);
        EXPECT_FLOAT_EQ(capsule->height(), 1.5f);
        auto* body = piece.GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(body->mass(), 2.0f);
        EXPECT_FLOAT_EQ(body->drag(), 0.5f);
        EXPECT_FLOAT_EQ(body->angularDrag(), 0.1f);
    }
    std::vector<std::string> events;
    Record(&mine->transform().Find("Zone")->gameObject(), events);
    // 60 steps of 0.02 s make 1.2 s. The capsule's underside starts at 2.8 and the zone spans y 0
    // to 1 with nothing solid below, so the piece enters after about 0.6 s and has left before the
    // end.
    Step(60);
    EXPECT_EQ(events.front(), "Zone:Enter(Piece)");
    EXPECT_EQ(events.back(), "Zone:Exit(Piece)");
}

} // namespace
