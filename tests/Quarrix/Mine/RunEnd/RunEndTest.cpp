/*
 * Tests what the end of a mine run shows and saves: the results panel with one row per collected
 * currency, the way back to the base, and the depth record in the preference store. Pickups reach
 * the list through OnCurrencyCollect, LevelEndSignal opens the panel, and the change to IdleArcade
 * releases the rows and resets the counts. The record tests work apart from the panel: they move a
 * tracked object by hand and read the lowest height it reached.
 */
#include "Quarrix/Mine/Fuel/RunFixture.h"

#include "Project/Quarrix/Cameras/CameraTransition.h"
#include "Project/Quarrix/Mine/RunEnd/HighScoreController.h"
#include "Project/Quarrix/Mine/RunEnd/LevelCompletePanel.h"
#include "Project/Quarrix/Mine/RunEnd/MineSummary.h"
#include "Project/Quarrix/Mine/RunEnd/MineSummaryInitializer.h"

#include "engine/core/Transform.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace quarrix_testing;

class RunEndTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Build();
        // The row lives in the template scene and is handed over through prefabs, so the list
        // shows pooled copies of it and the tests can ask for pool counts by this object.
        engine::Scene* templates = &engine::World::Get().templateScene();
        engine::GameObject* row = engine::GameObject::Create("Row", templates);
        engine::GameObject* count = engine::GameObject::Create("Count", templates);
        count->transform().SetParent(&row->transform(), false);
        MineSummary* summary = row->AddComponent<MineSummary>();
        summary->m_Icon = row->AddComponent<engine::Image>();
        summary->m_Count = count->AddComponent<engine::Text>();
        prefabs->MineSummary = row;

        // The batch holds back waking until Release: by then the canvas groups, the child list and
        // the injection are in place for the panel. The frame after it lets the components start.
        engine::WakeBatch batch;
        engine::GameObject* panelObject = engine::GameObject::Create("Results");
        panelCg = panelObject->AddComponent<engine::CanvasGroup>();
        engine::GameObject* list = engine::GameObject::Create("List");
        list->transform().SetParent(&panelObject->transform(), false);
        listCg = list->AddComponent<engine::CanvasGroup>();
        summaryList = list->AddComponent<MineSummaryInitializer>();
        panel = panelObject->AddComponent<LevelCompletePanel>();
        container->InjectGameObject(*panelObject);
        batch.Release();
        Frames(1);
    }

    void Collect(CurrencyType type, int times) {
        for (int i = 0; i < times; ++i)
            GameSignals::OnCurrencyCollect.Invoke(1, type);
    }

    std::string RowText(std::size_t i) const { return summaryList->mineSummaries()[i]->m_Count->text(); }

    engine::CanvasGroup* panelCg = nullptr;
    engine::CanvasGroup* listCg = nullptr;
    MineSummaryInitializer* summaryList = nullptr;
    LevelCompletePanel* panel = nullptr;
};

TEST_F(RunEndTest, ThePanelStartsHidden) {
    EXPECT_FLOAT_EQ(panelCg->alpha(), 0.0f);
    EXPECT_FALSE(panelCg->interactable());
    EXPECT_FALSE(panelCg->blocksRaycasts());
}

// Signals of one type add up in one row: three golds read "3" and two separate silver signals "2".
// Rows follow the order in which a type was first collected, and the child order has to match the
// list.
TEST_F(RunEndTest, ThreeGoldThenTwoSilverMakeTwoRowsInThatOrder) {
    Collect(CurrencyType::Gold, 3);
    Collect(CurrencyType::Silver, 1);
    GameSignals::OnCurrencyCollect.Invoke(1, CurrencyType::Silver);
    GameSignals::LevelEndSignal.Invoke();

    ASSERT_EQ(summaryList->mineSummaries().size(), 2u);
    ASSERT_EQ(summaryList->transform().childCount(), 2);
    EXPECT_EQ(summaryList->transform().GetChild(0), &summaryList->mineSummaries()[0]->transform());
    EXPECT_EQ(summaryList->transform().GetChild(1), &summaryList->mineSummaries()[1]->transform());
    EXPECT_EQ(RowText(0), "3");
    EXPECT_EQ(RowText(1), "2");
    EXPECT_EQ(summaryList->MineCollection()[0].first, CurrencyType::Gold);
    EXPECT_EQ(summaryList->MineCollection()[1].first, CurrencyType::Silver);
    EXPECT_FLOAT_EQ(listCg->alpha(), 1.0f);

    EXPECT_TRUE(panelCg->interactable()) << "interactable at once, before the fade";
    Frames(50);
    EXPECT_FLOAT_EQ(panelCg->alpha(), 1.0f);
}

TEST_F(RunEndTest, ARunWithoutPickupsShowsThePanelWithoutAList) {
    GameSignals::LevelEndSignal.Invoke();
    Frames(50);
    EXPECT_FLOAT_EQ(panelCg->alpha(), 1.0f);
    // With nothing collected, the list's own canvas group stays at 0 while the panel around it
    // still fades in.
    EXPECT_FLOAT_EQ(listCg->alpha(), 0.0f);
    EXPECT_TRUE(summaryList->mineSummaries().empty());
}

TEST_F(RunEndTest, TheReturnToTheBaseReleasesTheRowsAndStartsCountingAfresh) {
    Collect(CurrencyType::Gold, 2);
    GameSignals::LevelEndSignal.Invoke();
    ASSERT_EQ(summaryList->mineSummaries().size(), 1u);
    engine::GameObject* row = &summaryList->mineSummaries()[0]->gameObject();
    GameManager::ChangeGameState(GameState::IdleArcade);
    EXPECT_TRUE(summaryList->mineSummaries().empty());
    EXPECT_TRUE(summaryList->MineCollection().empty());
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(engine::ObjectPool::CountInactive(*prefabs->MineSummary), 1u);

    // After the reset a single silver makes a row reading "1", with nothing left of the two golds
    // from the run before.
    Collect(CurrencyType::Silver, 1);
    GameSignals::LevelEndSignal.Invoke();
    ASSERT_EQ(summaryList->mineSummaries().size(), 1u);
    EXPECT_EQ(RowText(0), "1");
    EXPECT_EQ(engine::ObjectPool::CountAll(*prefabs->MineSummary), 1u) << "the row was reused";
}

TEST_F(RunEndTest, ContinueFadesOutAndReturnsToTheBaseAtFullBlack) {
    engine::WakeBatch batch;
    engine::GameObject* overlay = engine::GameObject::Create("Fade");
    auto* overlayCg = overlay->AddComponent<engine::CanvasGroup>();
    overlayCg->SetAlpha(0.0f);
    auto* transition = overlay->AddComponent<CameraTransition>();
    transition->m_TranstionCG = overlayCg;
    batch.Release();
    GameManager::SetTransitionValid(true);

    std::vector<GameState> states;
    // The listener goes in before the change to Mining, so states is not empty when back() is
    // read. It refers to this local vector, so the last line of the test takes it out by the same
    // key.
    GameManager::AddGameStateListener(
        Project::Quarrix::OnGameStateChanged::Keyed(this, [&](GameState s) { states.push_back(s); }), true);
    GameManager::ChangeGameState(GameState::Mining);
    GameSignals::LevelEndSignal.Invoke();
    Frames(50);

    panel->ContinueAsync();
    EXPECT_FALSE(panelCg->interactable());
    // The delay and the fade make 1.5 s. These 100 frames end inside the fade, with the state
    // still Mining; the next 50 pass its end, and 120 more let the overlay clear again.
    Frames(100); // 0.5 s delay, 1 s fade
    EXPECT_EQ(states.back(), GameState::Mining);
    Frames(50);
    EXPECT_EQ(states.back(), GameState::IdleArcade);
    EXPECT_FLOAT_EQ(panelCg->alpha(), 0.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(overlayCg->alpha(), 0.0f);
    GameManager::AddGameStateListener(Project::Quarrix::OnGameStateChanged::Keyed(this, [](GameState) {}), false);
}

class HighScoreTest : public RunFixture {
protected:
    // Returns a controller that has not started yet, so a test runs a frame before it reads the
    // marker or the record. The tracked object is not linked here: tests set m_Player themselves.
    HighScoreController* Make(bool withMarker) {
        engine::GameObject* object = engine::GameObject::Create("HighScore");
        auto* record = object->AddComponent<HighScoreController>();
        if (withMarker) {
            marker = engine::GameObject::Create("Marker");
            marker->transform().SetPosition({3.0f, 5.0f, 1.0f});
            record->m_HighScoreIndicator = &marker->transform();
        }
        tracked = engine::GameObject::Create("Drill");
        return record;
    }
    engine::GameObject* marker = nullptr;
    engine::GameObject* tracked = nullptr;
};

TEST_F(HighScoreTest, KeepsTheLowestHeightFrameByFrame) {
    HighScoreController* record = Make(true);
    Frames(1);
    record->m_Player = &tracked->transform();
    // Lower is better: the record goes -10, -37.4, -37.5 and then ignores -20. The step of 0.1
    // shows that a small gain counts too.
    for (float y : {-10.0f, -37.4f, -37.5f, -20.0f}) {
        tracked->transform().SetPosition({0.0f, y, 0.0f});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(record->highScore(), -37.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HighScore"), -37.5f);
    EXPECT_FALSE(marker->activeSelf()) << "no record at start: hidden until the next start";
}

TEST_F(HighScoreTest, ASavedRecordPlacesTheMarkerAndShallowerRunsLeaveIt) {
    // The record is read at the start, so it has to be saved before the first frame. Only the
    // marker's height follows it: (3, 5, 1) becomes (3, -12, 1). The later -8 is above -12 and
    // changes nothing.
    engine::PlayerPrefs::SetFloat("HighScore", -12.0f);
    HighScoreController* record = Make(true);
    Frames(1);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform().position(), engine::Vector3(3.0f, -12.0f, 1.0f));
    record->m_Player = &tracked->transform();
    tracked->transform().SetPosition({0.0f, -8.0f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HighScore"), -12.0f);
    engine::Object::Destroy(tracked);
    Frames(2); // a destroyed drill is no longer followed
    EXPECT_FLOAT_EQ(record->highScore(), -12.0f);
}

TEST_F(HighScoreTest, WithoutAMarkerItLogsAndKeepsRecording) {
    HighScoreController* record = Make(false);
    Frames(1);
    EXPECT_TRUE(log.Contains("m_HighScoreIndicator"));
    record->m_Player = &tracked->transform();
    tracked->transform().SetPosition({0.0f, -4.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HighScore"), -4.0f);
}

// No height is below NaN: a saved NaN would stay the record for ever.
TEST_F(HighScoreTest, ANonFiniteSavedRecordReadsAsNoRecordAndTheNextRunReplacesIt) {
    // Minus infinity blocks in the same way, as -6 is not below it. Both must read as 0, so that
    // the run to -6 counts as a record.
    for (const float saved : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(saved);
        log.Clear();
        engine::PlayerPrefs::SetFloat("HighScore", saved);
        HighScoreController* record = Make(true);
        Frames(1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "HighScore"), 1u);
        EXPECT_EQ(record->highScore(), 0.0f);
        EXPECT_FALSE(marker->activeSelf());
        record->m_Player = &tracked->transform();
        tracked->transform().SetPosition({0.0f, -6.0f, 0.0f});
        Frames(1);
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("HighScore"), -6.0f);
        // The first round's controller would otherwise go on running beside the second one, with
        // the same key; the frame after lets the destruction take effect.
        for (engine::GameObject* go : {&record->gameObject(), marker, tracked})
            engine::Object::Destroy(go);
        Frames(1);
    }
}

} // namespace
