/*
 * Loads the deposit and currency piece templates from the asset database and checks that the
 * content fits the code that uses it. One test inspects the references inside an instantiated
 * deposit and fires its collect zone to see the call arrive. The other throws a pile of 30 pieces
 * of each currency into the bin and lets physics decide whether they stay there and come to rest.
 * Both run on a plain floor and an in-memory preference store.
 */
#include "EngineTest.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Triggers/Trigger.h"

#include "Novu/UI/ImageSpawner.h"
#include "Novu/UI/TextPopUpArgs.h"
#include "Novu/UI/UISignals.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/ObjectPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>
#include <vector>

namespace deposit_content_test {
namespace {

using namespace Project::Quarrix;
using engine::GameObject;
using engine::Vector3;

// The position in this list must equal the numeric value of the currency type, since the pile test
// compares the two. Gold at index 2, for example, must carry the currency type with value 2.
const char* const kPieces[] = {"Coin", "Silver", "Gold", "Diamond", "Ruby", "Oil"};

class DepositContentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::Open(":memory:");
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        // A box 1 m high centred at y = -0.5 has its top at y = 0, the level the height checks
        // below rely on.
        floor->AddComponent<engine::BoxCollider>()->SetSize(Vector3(40.0f, 1.0f, 36.0f));
    }
    void TearDown() override {
        // The world is torn down while the preference store is still open, the reverse of the
        // order in SetUp.
        EngineTest::TearDown();
        engine::PlayerPrefs::Close();
    }

    // Throws instead of returning null, so callers can use the reference unchecked and a missing
    // template ends the test with its id in the message.
    static GameObject& Template(const std::string& id) {
        GameObject* object = engine::AssetDatabase::Load<GameObject>(id);
        if (!object)
            throw std::runtime_error(id + " did not load");
        return *object;
    }
};

TEST_F(DepositContentTest, TheDepositTemplateIsWiredAndItsCollectZoneCallsTheCollectAction) {
    GameObject* copy =
        engine::Instantiate(Template("templates/base/Deposit"), Vector3(0, 0, 0), engine::Quaternion::identity());
    auto* deposit = copy->GetComponent<Deposit>();
    ASSERT_NE(deposit, nullptr);
    EXPECT_TRUE(deposit->m_CountText);
    EXPECT_EQ(deposit->m_CountText->text(), "0/0");
    EXPECT_TRUE(deposit->m_MineIcon);
    ASSERT_TRUE(deposit->m_CollectZoneSr);

    // The collect zone lies beside the pile, a little above the floor, and reacts to the player only.
    Trigger* trigger = copy->GetComponentInChildren<Trigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->m_Tag, "Player");
    auto* zone = trigger->GetComponent<engine::BoxCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isTrigger());
    const engine::Bounds bounds = zone->bounds();
    EXPECT_GE(bounds.min().y, 0.05f - 1e-4f);
    // The pile test accepts pieces up to 1.2 m from the centre, so a zone that starts beyond 1.3 m
    // does not overlap the pile.
    EXPECT_GT(bounds.min().x, 1.3f) << "beside the bin, not over the pile";
    ASSERT_EQ(trigger->m_Callbacks.persistentCalls().size(), 1u);
    EXPECT_EQ(trigger->m_Callbacks.persistentCalls()[0].method, "CollectCurrencies");
    // The target must be the deposit of this copy. A reference still pointing into the template
    // would call the method on the wrong object.
    EXPECT_EQ(trigger->m_Callbacks.persistentCalls()[0].target.get(), deposit);

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition(Vector3(0, 8, -12));
    camera->AddComponent<engine::Camera>();
    std::vector<std::string> texts;
    UISignals::OnTextPopUpRequest.Add(engine::Delegate<void(TextPopUpArgs)>::Keyed(
        this, [&texts](TextPopUpArgs args) { texts.push_back(args.Text); }));
    // Fires the callbacks directly, so no player body has to enter the zone. The message for an
    // empty deposit then proves that the stored method name and target lead to the collect action.
    trigger->OnTrigger();
    // The handler holds a reference to the local list and the signal outlives this test, so it has
    // to go before the list does.
    UISignals::OnTextPopUpRequest.Clear();
    EXPECT_EQ(texts, std::vector<std::string>{"Deposit is empty!"});
}

TEST_F(DepositContentTest, ThePiecesCarryTheirCurrencyAndAFullPileSettlesInTheBin) {
    engine::Instantiate(Template("templates/base/Deposit"), Vector3(0, 0, 0), engine::Quaternion::identity());
    // A fixed seed gives the same launch heights on each run.
    engine::Random::InitState(7);
    for (int type = 0; type < 6; ++type) {
        const std::string id = std::string("templates/currency/") + kPieces[type] + "Piece";
        GameObject& piece = Template(id);
        auto* co = piece.GetComponent<CurrencyObject>();
        ASSERT_NE(co, nullptr) << id;
        EXPECT_EQ(static_cast<int>(co->CurrencyType()), type) << id;
        EXPECT_NE(co->EconomySettings(), nullptr) << id;
        EXPECT_GT(co->Amount, 0) << id;
        EXPECT_EQ(piece.transform().localScale(), Vector3::one()) << id << ": collected pieces come back at 1";
        ASSERT_NE(piece.GetComponent<engine::BoxCollider>(), nullptr) << id;
        ASSERT_NE(piece.GetComponent<engine::Rigidbody>(), nullptr) << id;

        // The largest pile a deposit holds, thrown in one piece at a time as a worker does: from 4.5 m away, at
        // 45 degrees through the aim point 1 m above the pile, from any side.
        std::vector<CurrencyObject*> pile;
        const Vector3 aim(0.0f, 1.0f, 0.0f);
        for (int i = 0; i < 30; ++i) {
            // Steps of 1.3 rad, about 74 degrees, spread the throws around the bin: the first
            // starts at z = 4.5, the second near x = 4.3, z = 1.2. Thirty steps make roughly six
            // turns.
            const float heading = static_cast<float>(i) * 1.3f;
            const Vector3 from(4.5f * std::sin(heading), engine::Random::Range(1.2f, 2.5f), 4.5f * std::cos(heading));
            GameObject* copy = engine::ObjectPool::Get(piece, from, engine::Quaternion::identity());
            auto* rb = copy->GetComponent<engine::Rigidbody>();
            // Dereferenced without a check because a solution exists for the whole range: the
            // start is 4.5 m away and higher than the aim point, which a 45 degree arc can reach.
            rb->SetVelocity(*CurrencyObject::LaunchVelocity(from, aim, 45.0f, 9.81f));
            rb->AddTorque(Vector3(0.0625f, 0.125f, 0.0825f), engine::ForceMode::Impulse);
            pile.push_back(copy->GetComponent<CurrencyObject>());
            // A flight to the aim point takes about a second, longer than this pause, so several
            // pieces are in the air at once and land on a pile that is still moving.
            Frames(20);
        }
        // One piece at 0.1 m/s or faster is enough to keep the wait going.
        const auto settled = [&] {
            for (CurrencyObject* c : pile)
                if (c->Rb()->velocity().magnitude() >= 0.1f)
                    return false;
            return true;
        };
        EXPECT_TRUE(FramesUntil(settled, 5 * 90)) << id << " does not come to rest within 5 s";
        for (CurrencyObject* c : pile) {
            const Vector3 p = c->transform().position();
            EXPECT_LT(std::abs(p.x), 1.2f) << id << " left the bin at " << p.ToString();
            EXPECT_LT(std::abs(p.z), 1.2f) << id << " left the bin at " << p.ToString();
            EXPECT_GT(p.y, 0.0f) << id;
        }
        // The six currencies share one bin, so it must be empty before the next type is thrown.
        for (CurrencyObject* c : pile)
            engine::ObjectPool::Release(&c->gameObject());
    }
}

} // namespace
} // namespace deposit_content_test
