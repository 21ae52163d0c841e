/*
 * Checks the animator's named parameters and the rig layers that are blended by weight. The
 * fixture gives every test an animator with one parameter of each kind, and the rig tests use the
 * Walker template or objects made in code. Misuse of a parameter is reported through the log and
 * not by a failure, so the tests read the log alongside the values.
 */
#include "EngineTest.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::GameObject;

class AnimatorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Saved so that TearDown can restore the root, which is shared by all tests in the
        // process.
        m_OldRoot = engine::AssetDatabase::root();
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/engine/anim/fixtures");
        animator = GameObject::Create("Worker")->AddComponent<engine::Animator>();
        // After the name and kind come the float, int and bool defaults, and only the one matching
        // the kind counts: "level" is an int, so it starts at 2.
        animator->AddParameter({"speed", AnimatorParameterType::Float, 0.25f, 0, false});
        animator->AddParameter({"level", AnimatorParameterType::Int, 0.0f, 2, false});
        animator->AddParameter({"sleep", AnimatorParameterType::Bool, 0.0f, 0, true});
        animator->AddParameter({"jump", AnimatorParameterType::Trigger, 0.0f, 0, false});
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::SetRoot(m_OldRoot);
    }
    engine::Animator* animator = nullptr;

private:
    std::string m_OldRoot;
};

// Sets each kind to something other than its default first, so that the later reset has a visible
// effect.
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
    EXPECT_EQ(animator->GetFloat("speed"), 0.25f);
    EXPECT_EQ(animator->GetInt("level"), 2);
    EXPECT_TRUE(animator->GetBool("sleep"));
    EXPECT_FALSE(animator->GetTrigger("jump"));

    animator->SetFloat("speed", 0.75f);
    animator->SetInt("level", -4);
    animator->SetBool("sleep", false);
    animator->SetTrigger("jump");
    EXPECT_EQ(animator->GetFloat("speed"), 0.75f);
    EXPECT_EQ(animator->GetInt("level"), -4);
    EXPECT_FALSE(animator->GetBool("sleep"));
    EXPECT_TRUE(animator->GetTrigger("jump"));
    Frames(3); // nothing consumes a trigger on its own
    EXPECT_TRUE(animator->GetTrigger("jump"));
    animator->ResetTrigger("jump");
    EXPECT_FALSE(animator->GetTrigger("jump"));

    // Brings "speed" back from 0.75 to 0.25 and "level" from -4 to 2.
    animator->ResetParameters();
    EXPECT_EQ(animator->GetFloat("speed"), 0.25f);
    EXPECT_EQ(animator->GetInt("level"), 2);
    // Correct use of names and kinds must leave no warning behind.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AnimatorTest, UnknownNamesAndWrongKindsWarnAndChangeNothing) {
    // One misuse per case: the call to make and a part of the warning it must log.
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"unknown float", [&] { animator->SetFloat("sped", 1.0f); }, "parameter 'sped' does not exist"},
        {"float as int", [&] { animator->SetInt("speed", 9); },
         "SetInt of parameter 'speed', which is a float, not an int"},
        {"bool as trigger", [&] { animator->SetTrigger("sleep"); }, "which is a bool, not a trigger"},
        {"trigger as bool", [&] { (void)animator->GetBool("jump"); }, "which is a trigger, not a bool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before each call, so a warning from an earlier case cannot satisfy this one.
        log.Clear();
        c.call();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    }
    // The rejected SetInt and SetTrigger calls left these two parameters at their defaults.
    EXPECT_EQ(animator->GetFloat("speed"), 0.25f);
    EXPECT_TRUE(animator->GetBool("sleep"));
    // Reading a name that does not exist gives 0, also after the attempt to set it.
    EXPECT_EQ(animator->GetFloat("sped"), 0.0f);
}

TEST_F(AnimatorTest, AuthoredParametersRigsAndLayersLoadAndCopy) {
    GameObject* walker = engine::AssetDatabase::Load<GameObject>("templates/Walker");
    ASSERT_NE(walker, nullptr);
    GameObject* copy = engine::Instantiate(*walker);
    // The same checks run on the template and on its copy, so a value lost in copying fails only
    // under the "copy" trace.
    for (GameObject* go : {walker, copy}) {
        SCOPED_TRACE(go == walker ? "template" : "copy");
        auto* a = go->GetComponent<engine::Animator>();
        ASSERT_NE(a, nullptr);
        // speed() is the animator's playback rate, while GetFloat("speed") reads a parameter that
        // happens to share the name.
        EXPECT_EQ(a->speed(), 0.85f);
        EXPECT_EQ(a->GetFloat("speed"), 0.5f);
        EXPECT_TRUE(a->GetBool("sleep"));
        EXPECT_EQ(a->GetInt("step"), 3);
        EXPECT_FALSE(a->GetTrigger("wave"));

        auto* builder = go->GetComponent<engine::RigBuilder>();
        ASSERT_NE(builder, nullptr);
        ASSERT_EQ(builder->layers().size(), 2u);
        EXPECT_EQ(builder->layers()[0].name(), "Arms");
        EXPECT_TRUE(builder->layers()[0].active);
        EXPECT_FALSE(builder->layers()[1].active);
        // References point into the same hierarchy; authored weights are clamped to 0..1.
        EXPECT_EQ(builder->layers()[0].rig.get(),
                  go->transform().Find("Arms")->gameObject().GetComponent<engine::Rig>());
        EXPECT_EQ(builder->layers()[0].rig->weight(), 1.0f);
        EXPECT_EQ(builder->FindLayer("Head")->rig->weight(), 0.25f);
        // An unknown layer name gives null, so a caller has to check the result before using it.
        EXPECT_EQ(builder->FindLayer("Legs"), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

// Sets one weight on all layers at once and reads it back from the rigs themselves.
TEST_F(AnimatorTest, RigWeightsStayBetweenZeroAndOne) {
    GameObject* root = GameObject::Create("Worker");
    auto* builder = root->AddComponent<engine::RigBuilder>();
    auto* arms = GameObject::Create("Arms")->AddComponent<engine::Rig>();
    auto* head = GameObject::Create("Head")->AddComponent<engine::Rig>();
    builder->layers().push_back({arms, true});
    builder->layers().push_back({head, true});
    for (float weight : {-0.5f, 0.4f, 1.5f}) {
        builder->SetWeights(weight);
        // The three inputs -0.5, 0.4 and 1.5 end as 0, 0.4 and 1.
        EXPECT_EQ(arms->weight(), engine::Mathf::Clamp01(weight));
        EXPECT_EQ(head->weight(), engine::Mathf::Clamp01(weight));
    }
    // A layer whose rig was destroyed is skipped.
    GameObject::DestroyImmediate(&head->gameObject());
    builder->SetWeights(0.0f);
    EXPECT_EQ(arms->weight(), 0.0f);
    // The layer keeps its slot in the list after its rig is gone, but its name is then empty.
    EXPECT_EQ(builder->layers()[1].name(), "");
}

} // namespace
