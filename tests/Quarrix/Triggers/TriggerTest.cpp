/*
 * Drives a Trigger through real physics frames and checks how often it raises its listener, when
 * its collider goes off and what a reset restores. The fixture places a box trigger with a
 * counting listener; a test then sets the trigger's public fields, walks a tagged body in and out,
 * and reads the counter and the collider. The table covers the combinations of mode, limit and
 * switch-off, and the two single tests cover a foreign tag and the reset.
 */
#include "EngineTest.h"

#include "Project/Quarrix/Triggers/Trigger.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>

namespace trigger_test {
namespace {

using engine::Vector3;
using Project::Quarrix::Trigger;

class TriggerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Trigger");
        object->transform().SetPosition(Vector3(0.0f, 1.05f, 0.0f));
        collider = object->AddComponent<engine::BoxCollider>();
        collider->SetIsTrigger(true);
        // Centred at y 1.05, the box spans y 0.05 to 2.05 and z -1 to 1: a body at y 0.5 is inside
        // at z 0 and well clear at z 6.
        collider->SetSize(Vector3(2.0f, 2.0f, 2.0f));
        trigger = object->AddComponent<Trigger>();
        trigger->m_Tag = "Player";
        trigger->AddTriggerListener(engine::Delegate<void()>::Keyed(this, [this] { ++raised; }));
    }

    // A body tagged `tag` that walks into the trigger and out again, `times` times.
    void Walk(engine::GameObject& body, int times) {
        for (int i = 0; i < times; ++i) {
            body.transform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));
            // The frames let physics see the body inside before it leaves. With both moves in one
            // frame the body would only ever be seen outside, and the entry would be lost.
            Frames(3);
            body.transform().SetPosition(Vector3(0.0f, 0.5f, 6.0f));
            Frames(3);
        }
    }
    engine::GameObject* Body(const std::string& tag) {
        engine::GameObject* body = engine::GameObject::Create(tag + "Body");
        body->SetTag(tag);
        body->transform().SetPosition(Vector3(0.0f, 0.5f, 6.0f));
        body->AddComponent<engine::SphereCollider>();
        // Kinematic, so gravity does not pull the body off its height and only Walk moves it.
        body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return body;
    }

    engine::BoxCollider* collider = nullptr;
    Trigger* trigger = nullptr;
    int raised = 0;
};

struct CountCase {
    const char* name;
    bool multi;
    bool hasLimit;
    // Takes effect only with both multi and hasLimit: the first row has a limit of 1 in one-time
    // mode and still raises three times.
    int maxTriggers;
    bool disableAfter;
    int entries;
    int expectedRaised;
    // Whether the collider is still enabled after the last entry.
    bool expectedOn;
};

class TriggerCountTest : public TriggerTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TriggerCountTest, RaisesOnTheAllowedEntriesThenSwitchesOff) {
    const CountCase& c = GetParam();
    trigger->m_MultiTriggerMode = c.multi;
    trigger->m_HasLimit = c.hasLimit;
    trigger->m_MaxTriggers = c.maxTriggers;
    trigger->m_DisableAfterTriggered = c.disableAfter;
    engine::GameObject* player = Body("Player");
    Walk(*player, c.entries);
    EXPECT_EQ(raised, c.expectedRaised);
    EXPECT_EQ(collider->enabled(), c.expectedOn);
    EXPECT_EQ(trigger->m_MaxTriggers, c.maxTriggers) << "the authored limit stays as it is";
}

// LimitOfThree walks in five times: the third entry raises and switches the collider off, so
// entries four and five are not noticed. With a limit of zero or below, nothing is raised, yet the
// collider still ends up off.
INSTANTIATE_TEST_SUITE_P(Table, TriggerCountTest,
                         ::testing::Values(CountCase{"OneTimeFiresOnEveryEntry", false, true, 1, false, 3, 3, true},
                                           CountCase{"OneTimeDisabledAfterTheFirst", false, true, 1, true, 3, 1, false},
                                           CountCase{"UnlimitedMulti", true, false, 1, false, 4, 4, true},
                                           CountCase{"LimitOfOne", true, true, 1, false, 3, 1, false},
                                           CountCase{"LimitOfThree", true, true, 3, false, 5, 3, false},
                                           CountCase{"LimitNotYetReached", true, true, 3, false, 2, 2, true},
                                           CountCase{"LimitOfZero", true, true, 0, false, 2, 0, false},
                                           CountCase{"NegativeLimit", true, true, -2, false, 1, 0, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TriggerTest, AnotherTagChangesNothingNotEvenTheCount) {
    trigger->m_MultiTriggerMode = true;
    // With a limit of one, a single foreign entry counted by mistake would use it up, and the
    // player's entry below would raise nothing.
    trigger->m_MaxTriggers = 1;
    engine::GameObject* other = Body("Untagged");
    Walk(*other, 2);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(trigger->triggerCount(), 0);
    EXPECT_TRUE(collider->enabled());
    engine::GameObject* player = Body("Player");
    Walk(*player, 1);
    EXPECT_EQ(raised, 1) << "the first matching entry is still the first";
}

TEST_F(TriggerTest, ResetSwitchesTheColliderOnAndRestartsTheCount) {
    // The limit flag keeps its default here, and the collider going off after one entry relies on
    // that default being on.
    trigger->m_MultiTriggerMode = true;
    trigger->m_MaxTriggers = 1;
    engine::GameObject* player = Body("Player");
    Walk(*player, 1);
    ASSERT_FALSE(collider->enabled());
    trigger->ResetTrigger();
    EXPECT_TRUE(collider->enabled());
    Walk(*player, 1);
    // The reset leaves the fixture's own counter alone: one raise before it and one after make 2.
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(collider->enabled());
}

} // namespace
} // namespace trigger_test
