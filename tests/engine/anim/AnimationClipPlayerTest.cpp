/*
 * Plays animation clips frame by frame and checks the poses, clip time, loops and event calls that
 * result. Most tests copy the Rocker template from the fixtures folder, while the last two build
 * their objects and tracks in code. The frame counts rest on 90 frames per second, so 45 frames
 * are half a second. Counter sits on the same object as the player and records the event calls.
 */
#include "EngineTest.h"

#include "engine/anim/AnimationClipPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace clip_test {

// What the clip's events call: counts each call with the clip time it came at.
class Counter : public engine::Component {
public:
    // Logs the clip time and not the game time, so a hit in a later loop again reads about 1.5.
    void Hit() { hits.push_back(Now()); }
    void Add(int amount) { total += amount; }
    // Needs an AnimationClipPlayer on the same object; defined below the registration.
    float Now() const;
    std::vector<float> hits;
    int total = 0;
};

} // namespace clip_test

// The template names this component and its methods as data, so they have to be registered before
// it can be loaded and copied.
ENGINE_REGISTER_COMPONENT(clip_test::Counter)
ENGINE_REGISTER_METHOD(clip_test::Counter, Hit)
ENGINE_REGISTER_METHOD(clip_test::Counter, Add)

float clip_test::Counter::Now() const {
    return GetComponent<engine::AnimationClipPlayer>()->time();
}

namespace {

using engine::AnimatedProperty;
using engine::AnimationClipPlayer;
using engine::AnimationCurve;
using engine::GameObject;
using engine::Keyframe;

class AnimationClipPlayerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset root is global, so the old one is kept here and put back in TearDown for the
        // tests that follow.
        m_OldRoot = engine::AssetDatabase::root();
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/engine/anim/fixtures");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::SetRoot(m_OldRoot);
    }

    // A copy of the fixture template: Arm turns 0..40 degrees about z over 2 s (straight: its tangents are the
    // slope), its Tip bobs 1..3..1 in y (eased: flat tangents), and
    // events call Counter at 1.5 s (Hit) and 0 s (Add 10).
    GameObject* Rocker() {
        // Returns null when the template cannot be loaded, which the tests check first. Playing a
        // copy leaves the loaded template unchanged.
        GameObject* source = engine::AssetDatabase::Load<GameObject>("templates/Rocker");
        return source ? engine::Instantiate(*source) : nullptr;
    }

    static float Z(const engine::Transform& t) { return t.localEulerAngles().z; }

private:
    std::string m_OldRoot;
};

TEST_F(AnimationClipPlayerTest, TracksFollowTheirCurvesAndLeaveWhatTheyDoNotDriveAtTheRestPose) {
    GameObject* rocker = Rocker();
    ASSERT_NE(rocker, nullptr);
    engine::Transform* arm = rocker->transform().Find("Arm");
    // Tip is looked up through Arm, so a found tip proves that the arm exists as well.
    engine::Transform* tip = rocker->transform().Find("Arm/Tip");
    ASSERT_NE(tip, nullptr);

    // The arm turns 40 degrees in 2 s, which is 20 degrees per second, so it stands at 10 after
    // half a second.
    Frames(45); // 0.5 s
    EXPECT_NEAR(Z(*arm), 10.0f, 0.3f);
    // The rotation keeps the authored pitch and yaw; the tip keeps its x and z.
    EXPECT_NEAR(arm->localEulerAngles().x, 20.0f, 0.05f);
    EXPECT_NEAR(arm->localEulerAngles().y, 30.0f, 0.05f);
    EXPECT_NEAR(arm->localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(tip->localPosition().x, 4.0f, 1e-5f);
    EXPECT_NEAR(tip->localPosition().z, 5.0f, 1e-5f);
    Frames(45); // 1 s: the tip's middle key
    EXPECT_NEAR(tip->localPosition().y, 3.0f, 0.01f);
    // 45 + 45 + 135 = 225 frames, or 2.5 s. The 2 s clip has wrapped once and is at 0.5 s again,
    // with the arm back at 10 degrees.
    Frames(135); // 2.5 s: the clip looped
    const AnimationClipPlayer* player = rocker->GetComponent<AnimationClipPlayer>();
    EXPECT_EQ(player->loops(), 1);
    EXPECT_NEAR(player->time(), 0.5f, 1e-3f);
    EXPECT_NEAR(Z(*arm), 10.0f, 0.3f);
}

// Follows one clip time through speed changes, a disabled animator and an inactive object; each
// step starts from the time the last one left.
TEST_F(AnimationClipPlayerTest, TheAnimatorsSpeedScalesTheClipAndADisabledAnimatorHoldsIt) {
    GameObject* rocker = Rocker();
    ASSERT_NE(rocker, nullptr);
    auto* animator = rocker->GetComponent<engine::Animator>();
    const AnimationClipPlayer* player = rocker->GetComponent<AnimationClipPlayer>();

    // Half a second at speed 1.55 moves the clip by 0.775 s.
    animator->SetSpeed(1.55f);
    Frames(45);
    EXPECT_NEAR(player->time(), 0.5f * 1.55f, 1e-3f);

    animator->SetEnabled(false);
    const float held = player->time();
    const float z = Z(*rocker->transform().Find("Arm"));
    // A full second passes with the animator off; neither the time nor the pose may move.
    Frames(90);
    EXPECT_FLOAT_EQ(player->time(), held);
    EXPECT_FLOAT_EQ(Z(*rocker->transform().Find("Arm")), z);

    animator->SetEnabled(true);
    // Speed 0 holds the clip too, and the time spent disabled is not caught up when the animator
    // comes back.
    animator->SetSpeed(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(player->time(), held);
    animator->SetSpeed(0.5f);
    // 18 frames are 0.2 s, which at speed 0.5 add 0.1 s to the clip.
    Frames(18);
    EXPECT_NEAR(player->time(), held + 0.1f, 1e-3f);

    // An inactive object holds its clip too.
    rocker->SetActive(false);
    Frames(30);
    EXPECT_NEAR(player->time(), held + 0.1f, 1e-3f);
}

TEST_F(AnimationClipPlayerTest, EventsCallTheCopysOwnComponentOncePerLoopAtTheirTime) {
    GameObject* rocker = Rocker();
    ASSERT_NE(rocker, nullptr);
    auto* counter = rocker->GetComponent<clip_test::Counter>();
    const GameObject* source = engine::AssetDatabase::Load<GameObject>("templates/Rocker");
    const auto* original = source->GetComponent<clip_test::Counter>();

    Frames(1);
    EXPECT_EQ(counter->total, 10) << "an event at 0 s is called on the first frame that plays";
    // With the frame before it this makes 135 frames, the moment of the Hit event. The tolerance
    // of 0.02 s is a little under two frames.
    Frames(134); // 1.5 s
    ASSERT_EQ(counter->hits.size(), 1u);
    EXPECT_NEAR(counter->hits[0], 1.5f, 0.02f);
    // By 6.5 s, Hit has come at 1.5, 3.5 and 5.5 s, and Add at 0, 2, 4 and 6 s, which gives 4 * 10
    // = 40.
    Frames(90 * 5); // 6.5 s: three more loops began
    EXPECT_EQ(counter->hits.size(), 3u);
    EXPECT_EQ(counter->total, 40);
    // The template's counter stays untouched because the copy's events point at the copy's own
    // component.
    EXPECT_TRUE(original->hits.empty());
    EXPECT_EQ(original->total, 0);

    // A frame spanning several loops calls each loop's events.
    counter->hits.clear();
    // Goes from 6.5 to 12.5 s in one step and passes the Hit times 7.5, 9.5 and 11.5 s.
    rocker->GetComponent<AnimationClipPlayer>()->Advance(6.0f);
    EXPECT_EQ(counter->hits.size(), 3u);
}

TEST_F(AnimationClipPlayerTest, AClipThatDoesNotLoopStopsAtItsEndAfterItsLastEvent) {
    GameObject* object = GameObject::Create("Door");
    GameObject* leaf = GameObject::Create("Leaf");
    leaf->transform().SetParent(&object->transform(), false);
    object->AddComponent<engine::Animator>();
    auto* player = object->AddComponent<AnimationClipPlayer>();
    auto* counter = object->AddComponent<clip_test::Counter>();
    player->m_Loop = false;
    player->m_Length = 1.0f;
    engine::AnimationTrack open;
    open.path = "Leaf";
    open.property = AnimatedProperty::LocalScaleX;
    open.curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    player->m_Tracks.push_back(open);
    engine::AnimationEventKey end;
    // The event sits exactly on the clip's end, so the last step has to include the end time for
    // it to be called.
    end.time = 1.0f;
    end.event.AddListener(engine::Delegate<void()>(counter, &clip_test::Counter::Hit));
    player->m_Events.push_back(std::move(end));

    // 120 frames run a third of a second past the end: the time stays at 1, the last pose holds
    // and the event is not called again.
    Frames(120);
    EXPECT_TRUE(player->finished());
    EXPECT_FLOAT_EQ(player->time(), 1.0f);
    EXPECT_FLOAT_EQ(leaf->transform().localScale().x, 3.0f);
    EXPECT_FLOAT_EQ(leaf->transform().localScale().y, 1.0f);
    EXPECT_EQ(counter->hits.size(), 1u);
}

TEST_F(AnimationClipPlayerTest, BrokenTracksAndLengthsAreReportedOnceAndTheRestPlays) {
    GameObject* object = GameObject::Create("Pump");
    GameObject* beam = GameObject::Create("Beam");
    beam->transform().SetParent(&object->transform(), false);
    auto* player = object->AddComponent<AnimationClipPlayer>();
    // Three tracks in one clip: a path that finds no object, a curve without keys, and a valid one
    // that must play despite the other two.
    engine::AnimationTrack missing;
    missing.path = "Nowhere";
    missing.curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationTrack empty;
    empty.path = "Beam";
    empty.property = AnimatedProperty::LocalPositionX;
    engine::AnimationTrack good;
    good.path = "Beam";
    good.property = AnimatedProperty::LocalPositionY;
    good.curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    player->m_Tracks = {missing, empty, good};

    // The good track rises 2 units per second, so half a second gives 1.
    Frames(45); // without an animator the clip plays at speed 1
    EXPECT_NEAR(beam->transform().localPosition().y, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(beam->transform().localPosition().x, 0.0f);
    // Two errors after 45 frames show that each broken track is reported once and not on every
    // frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("'Nowhere'"));
    // Tracks are numbered from 0, so track 1 is the one without keys.
    EXPECT_TRUE(log.Contains("track 1 has no keys"));

    auto* still = GameObject::Create("Still")->AddComponent<AnimationClipPlayer>();
    // A clip without length cannot advance: its time stays 0 and it adds one error to the two
    // already logged.
    still->m_Length = 0.0f;
    Frames(10);
    EXPECT_FLOAT_EQ(still->time(), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("m_Length must be above 0"));
}

} // namespace
