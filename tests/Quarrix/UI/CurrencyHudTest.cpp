// The HUD's currency counters built from the authored counter template: one per displayed currency in type order,
// found by type while they live, counting to each new balance with a width that follows the number.
#include "Quarrix/support/QuarrixTest.h"

#include "Project/Quarrix/Economy/CurrencyManager.h"
#include "Project/Quarrix/UI/CurrencyDisplayer.h"
#include "Project/Quarrix/UI/CurrencyDisplayersInitializer.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Project::Quarrix {
namespace {

// Used as a wait length: half of it, 45 frames, is half a second. The waits written as plain
// numbers rest on the same rate, so 30 frames are a third of a second.
constexpr int kFramesPerSecond = 90;

// Wires a real CurrencyManager to counters made from the authored template. A test changes a
// balance through the manager or raises its event, runs frames, and reads back text, width, scale
// and colour.
class CurrencyHudTest : public Testing::QuarrixTest {
protected:
    // Silver and Coin are displayed, Gold is not; listed out of type order. `coin` is the saved Coin balance.
    // With `firstFrame` false nothing has run yet: the initializer is switched off, so its Start never builds the
    // counters and the test calls Setup itself.
    void Build(float coin = 0.0f, bool firstFrame = true) {
        // The balance has to be saved before the manager is initialized below; Build(1234) then
        // opens the Coin counter on 1,234.
        engine::PlayerPrefs::SetFloat("0Currency", coin);
        economy = MakeEconomy({{CurrencyType::Silver}, {CurrencyType::Gold}, {CurrencyType::Coin}});
        for (const EconomyData& data : economy->EconomyData) {
            data.Currency->Display = data.Currency->Type != CurrencyType::Gold;
            auto icon = std::make_shared<engine::Sprite>();
            data.Currency->Icon = icon.get();
            // The currency is given icon.get(), which shares no ownership, so the fixture keeps
            // the owner. Without it each sprite would die at the end of its loop pass.
            m_Kept.push_back(icon);
        }
        Di().BindInstance(economy);
        Di().BindInterfacesAndSelfTo<CurrencyManager>();
        manager = Di().Resolve<CurrencyManager>();
        manager->Initialize();

        auto* counterTemplate = engine::AssetDatabase::Load<CurrencyDisplayer>("templates/ui/CurrencyDisplayer");
        // A fatal assertion needs a function that returns void, so Build must stay one. A failure
        // here leaves Build only, not the test that called it.
        ASSERT_NE(counterTemplate, nullptr);
        // The initializer gets its template and its injection while the batch is open; Release
        // comes after both, so neither is missing when it wakes.
        engine::WakeBatch batch;
        engine::GameObject* hud = engine::GameObject::Create("HUD");
        hud->AddComponent<engine::RectTransform>();
        hud->AddComponent<engine::Canvas>();
        engine::GameObject* counters = engine::GameObject::Create("Counters");
        counters->AddComponent<engine::RectTransform>();
        counters->transform().SetParent(&hud->transform(), false);
        initializer = counters->AddComponent<CurrencyDisplayersInitializer>();
        initializer->SetCurrencyDisplayerPrefab(counterTemplate);
        Di().Inject(*initializer);
        batch.Release();
        if (!firstFrame) {
            initializer->SetEnabled(false);
            return;
        }
        Frames(1);
    }

    // Throws on a missing counter, so the test fails with a message instead of following a null
    // pointer. The reference is good only while the counter's object lives.
    CurrencyDisplayer& Counter(CurrencyType type) {
        CurrencyDisplayer* counter = CurrencyDisplayersInitializer::GetCurrencyDisplayer(type);
        if (!counter)
            throw std::runtime_error("no counter for the type");
        return *counter;
    }
    static float Width(const CurrencyDisplayer& counter) {
        return counter.GetComponent<engine::RectTransform>()->sizeDelta().x;
    }
    // The expected width is the counter's base width plus a fixed step per character. The caller
    // passes the count: 5 for "1,234" with its separator, 4 for "1240".
    static float WidthFor(const CurrencyDisplayer& counter, int characters) {
        return counter.baseSize().x + static_cast<float>(characters) * CurrencyDisplayer::kWidthPerDigit;
    }
    static const std::string& Shown(const CurrencyDisplayer& counter) { return counter.text()->text(); }
    static float IconScale(const CurrencyDisplayer& counter) { return counter.icon()->transform().localScale().x; }
    static engine::Color TextColor(const CurrencyDisplayer& counter) { return counter.text()->color(); }
    // Sums the channel differences and leaves alpha out, which is enough to tell which of two
    // colours lies nearer a third. From white to pure red it gives 0 + 1 + 1 = 2.
    static float Distance(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    std::shared_ptr<EconomySettings> economy;
    // Both pointers are borrowed: the manager comes from the container and the initializer from
    // its game object. They are null until Build has run.
    CurrencyManager* manager = nullptr;
    CurrencyDisplayersInitializer* initializer = nullptr;
};

TEST_F(CurrencyHudTest, OneCounterPerDisplayedCurrencyInTypeOrderWithTheLoadedBalance) {
    Build(1234.0f);
    ASSERT_EQ(initializer->transform().childCount(), 2);
    const auto* first = initializer->transform().GetChild(0)->GetComponent<CurrencyDisplayer>();
    const auto* second = initializer->transform().GetChild(1)->GetComponent<CurrencyDisplayer>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Build lists Silver before Coin, so finding Coin as child 0 shows that the order comes from
    // the type and not from the list.
    EXPECT_EQ(first->CurrencyType(), CurrencyType::Coin);
    EXPECT_EQ(second->CurrencyType(), CurrencyType::Silver);
    EXPECT_EQ(&Counter(CurrencyType::Coin), first);
    EXPECT_EQ(&Counter(CurrencyType::Silver), second);
    EXPECT_EQ(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Gold), nullptr) << "not displayed";
    EXPECT_EQ(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Oil), nullptr) << "not listed";

    const CurrencyDisplayer& coin = *first;
    EXPECT_EQ(coin.icon()->sprite(), economy->GetCurrencyIcon(CurrencyType::Coin));
    EXPECT_EQ(coin.TargetPoint.get(), &coin.icon()->transform()) << "flights end on the icon";
    // Only this opening text has a separator; texts reached by counting, such as "1240" in the
    // next test, have none.
    EXPECT_EQ(Shown(coin), "1,234");
    EXPECT_EQ(Shown(*second), "0");
    Frames(kFramesPerSecond / 2);
    EXPECT_FLOAT_EQ(Width(coin), WidthFor(coin, 5)) << "five characters, the separator included";
    EXPECT_FLOAT_EQ(Width(*second), WidthFor(*second, 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CurrencyHudTest, CountsUpAndDownWithoutSeparatorsAndTheWidthFollowsTheDigits) {
    Build(1234.0f);
    Frames(2); // the counters listen from the frame after their set-up
    CurrencyDisplayer& coin = Counter(CurrencyType::Coin);

    manager->EarnCurrency(CurrencyType::Coin, 6.0f);
    Frames(10);
    // stoi stops at the first character that is not a digit, so a text like "1,236" would read as
    // 1 and fail the lower bound. The check thus also proves that no separator is shown while
    // counting.
    const int midway = std::stoi(Shown(coin));
    EXPECT_GT(midway, 1234);
    EXPECT_LT(midway, 1240);
    Frames(20);
    EXPECT_EQ(Shown(coin), "1240");
    EXPECT_FLOAT_EQ(Width(coin), WidthFor(coin, 4));

    // 1240 - 1235 = 5, so the text drops from four characters to one and the width has to shrink
    // with it.
    manager->SpendCurrency(CurrencyType::Coin, 1235.0f);
    Frames(30);
    EXPECT_EQ(Shown(coin), "5");
    EXPECT_FLOAT_EQ(Width(coin), WidthFor(coin, 1));
    EXPECT_EQ(Shown(Counter(CurrencyType::Silver)), "0") << "another currency's counter is untouched";
}

TEST_F(CurrencyHudTest, TheWidthCountsAtLeastOneDigitForAnyBalance) {
    struct Case {
        float value;
        const char* text;
        int digits;
    };
    // Texts are rounded to whole numbers: 99.4 gives 99, and the halves 0.5 and 7.5 go up to 1 and
    // 8. The 0.5 row also rules out rounding halves to the even number, which would give 0. The
    // minus sign is not counted, so -3 has two characters but one digit.
    const Case cases[] = {
        {0.0f, "0", 1},
        {0.05f, "0", 1},
        {0.5f, "1", 1},
        {7.5f, "8", 1},
        {99.4f, "99", 2},
        {12345678.0f, "12345678", 8},
        {CurrencyManager::kMaxBalance, "2147483648", 10},
        {-3.0f, "-3", 1},
    };
    Build(1.0f);
    Frames(2);
    CurrencyDisplayer& coin = Counter(CurrencyType::Coin);
    float previous = 1.0f;
    for (const Case& c : cases) {
        // Raising the event directly goes around earning and spending, so the counter can be
        // handed values such as -3. Each case passes the preceding value as the old one, as a real
        // run of changes would.
        manager->OnCurrencyChanged.Invoke(previous, c.value, CurrencyType::Coin);
        Frames(30);
        EXPECT_EQ(Shown(coin), c.text) << c.value;
        EXPECT_EQ(coin.lastLength(), c.digits) << c.value;
        EXPECT_FLOAT_EQ(Width(coin), WidthFor(coin, c.digits)) << c.value;
        EXPECT_GE(Width(coin), WidthFor(coin, 1)) << c.value;
        previous = c.value;
    }
}

TEST_F(CurrencyHudTest, EqualValuesAndOtherCurrenciesChangeNothing) {
    Build(40.0f);
    // A full second takes the game past its first second, in which the icon keeps still anyway and
    // an unchanged scale would prove nothing.
    Frames(kFramesPerSecond);
    CurrencyDisplayer& coin = Counter(CurrencyType::Coin);
    const float width = Width(coin);
    manager->OnCurrencyChanged.Invoke(40.0f, 40.0f, CurrencyType::Coin);
    manager->OnCurrencyChanged.Invoke(40.0f, 900.0f, CurrencyType::Silver);
    manager->OnCurrencyChanged.Invoke(40.0f, 900.0f, CurrencyType::Gold);
    // Five frames are early enough to catch a shake or pulse under way; the thirty that follow
    // would let a wrong count toward 900 show in the text.
    Frames(5);
    EXPECT_EQ(Shown(coin), "40");
    EXPECT_FLOAT_EQ(IconScale(coin), 1.0f);
    EXPECT_EQ(coin.text()->transform().localScale(), engine::Vector3::one()) << "no shake";
    Frames(30);
    EXPECT_EQ(Shown(coin), "40");
    EXPECT_FLOAT_EQ(Width(coin), width);
    EXPECT_EQ(Shown(Counter(CurrencyType::Silver)), "900") << "the Silver change reached its own counter";
}

TEST_F(CurrencyHudTest, TheFirstChangeIsNotTintedAndTheFirstSecondDoesNotPulse) {
    Build(10.0f);
    Frames(2);
    CurrencyDisplayer& coin = Counter(CurrencyType::Coin);
    // Inside the game's first second: the number shakes but is not tinted (first change), the icon keeps still.
    manager->EarnCurrency(CurrencyType::Coin, 5.0f);
    // Sampled while the shake still runs, since it ends on the resting scale and a late look could
    // not tell it from no shake.
    Frames(5);
    EXPECT_FLOAT_EQ(IconScale(coin), 1.0f);
    EXPECT_EQ(TextColor(coin), engine::Color::white());
    EXPECT_NE(coin.text()->transform().localScale(), engine::Vector3::one()) << "shaking";
    Frames(kFramesPerSecond);

    // After the first second: pulse, and a tint toward the increase colour, then back to white.
    manager->EarnCurrency(CurrencyType::Coin, 5.0f);
    // Nine frames are a tenth of a second, which lands inside both the pulse and the tint.
    Frames(9);
    EXPECT_GT(IconScale(coin), 1.0f);
    const engine::Color up = TextColor(coin);
    EXPECT_NE(up, engine::Color::white());
    // Comparing distances accepts a partial tint, so the check does not depend on how far the
    // blend has come by this frame.
    EXPECT_LT(Distance(up, coin.positiveColor()), Distance(engine::Color::white(), coin.positiveColor()));
    Frames(kFramesPerSecond);
    EXPECT_EQ(TextColor(coin), engine::Color::white());
    EXPECT_FLOAT_EQ(IconScale(coin), 1.0f);
    EXPECT_EQ(coin.text()->transform().localScale(), engine::Vector3::one()) << "the shake ends where it began";

    // The second of waiting above brought the text back to white, so a tint seen from here on
    // belongs to this decrease alone.
    manager->SpendCurrency(CurrencyType::Coin, 3.0f);
    Frames(12);
    const engine::Color down = TextColor(coin);
    EXPECT_NE(down, engine::Color::white());
    EXPECT_LT(Distance(down, coin.negativeColor()), Distance(engine::Color::white(), coin.negativeColor()))
        << "tinted toward the decrease colour";
}

TEST_F(CurrencyHudTest, TwoQuickChangesEndOnTheLaterValueAndAShakeCutShortLeavesNoScale) {
    Build(100.0f);
    Frames(kFramesPerSecond);
    CurrencyDisplayer& coin = Counter(CurrencyType::Coin);
    manager->EarnCurrency(CurrencyType::Coin, 50.0f);
    Frames(9);
    // Comes nine frames into the first change, while the count toward 150 is still under way. The
    // balance is then 150 + 850 = 1000, and the later count must win.
    manager->EarnCurrency(CurrencyType::Coin, 850.0f);
    Frames(40);
    EXPECT_EQ(Shown(coin), "1000");
    EXPECT_FLOAT_EQ(Width(coin), WidthFor(coin, 4));
    // A second shake that took the interrupted scale for its resting size would end there instead
    // of at one.
    EXPECT_EQ(coin.text()->transform().localScale(), engine::Vector3::one());
}

TEST_F(CurrencyHudTest, ADestroyedCounterLeavesTheTableAndTheEventAtOnce) {
    Build(5.0f);
    Frames(2);
    // Coin and Silver have a counter each and Gold has none, which makes two handlers. The exact
    // count matters, because the check after the destroy expects one fewer.
    ASSERT_EQ(manager->OnCurrencyChanged.Count(), 2u);
    CurrencyDisplayer& coin = Counter(CurrencyType::Coin);
    ASSERT_TRUE(coin.isListening());
    // The reference `coin` must not be used after this line, as its object is gone.
    engine::World::Get().DestroyImmediate(&coin.gameObject());
    EXPECT_EQ(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Coin), nullptr);
    EXPECT_EQ(manager->OnCurrencyChanged.Count(), 1u) << "removed in the destroy, not a frame later";
    EXPECT_NE(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Silver), nullptr);
    // Coin now has no counter. A handler left behind would be called here on a destroyed object,
    // while Silver must go on counting.
    manager->EarnCurrency(CurrencyType::Coin, 1.0f);
    manager->EarnCurrency(CurrencyType::Silver, 1.0f);
    Frames(30);
    EXPECT_EQ(Shown(Counter(CurrencyType::Silver)), "1");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CurrencyHudTest, ACounterDestroyedBeforeItListensNeverSubscribes) {
    Build(5.0f, false);
    initializer->Setup();
    ASSERT_FALSE(Counter(CurrencyType::Silver).isListening());
    // Destroyed right after its set-up, while it still waits for its first test of the manager.
    engine::World::Get().DestroyImmediate(&Counter(CurrencyType::Silver).gameObject());
    Frames(5);
    // Other tests find the counters listening after two frames, so after five a count of one is
    // the Coin counter alone: Silver's wait ended without subscribing.
    EXPECT_EQ(manager->OnCurrencyChanged.Count(), 1u);
    manager->EarnCurrency(CurrencyType::Silver, 2.0f);
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The base's HUD as a player meets it: a counter for each of the six currencies, each with its own icon, laid out
// clear of the fuel gauge and inside the screen, upright and turned.
class BaseHudTest : public Testing::QuarrixTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

struct ScreenBox {
    float left, bottom, right, top;
};

// Corners 0 and 2 are read as the lower left and upper right, which describes the whole box only
// for a rectangle that is not rotated. The values are compared with the screen size, so they count
// as pixels.
ScreenBox BoxOf(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// The comparisons are strict, so boxes that only touch do not overlap: with one spanning 0 to 10
// and the other 10 to 20, 10 < 10 is false.
bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST_P(BaseHudTest, SixCountersWithTheirOwnIconsClearOfTheFuelGauge) {
    // Set before the scene loads, so the HUD is laid out for the size under test from its first
    // frame.
    engine::Screen::SetSize(GetParam().first, GetParam().second);
    engine::AssetDatabase::LoadScene("scenes/Base");
    Frames(45);
    // Duplicates collapse in a set, so six entries at the end mean six different ones. Two sprites
    // cut from one texture would pass the first count and fail the second.
    std::set<const engine::Sprite*> icons;
    std::set<const void*> textures;
    const auto* gauge = engine::GameObject::Find("HUD/FuelGauge");
    ASSERT_NE(gauge, nullptr);
    const ScreenBox gaugeBox = BoxOf(*gauge->GetComponent<engine::RectTransform>());
    for (int i = 0; i < 6; ++i) {
        // The cast relies on the six currencies having the values 0 to 5 without a gap.
        const auto type = static_cast<CurrencyType>(i);
        const CurrencyDisplayer* counter = CurrencyDisplayersInitializer::GetCurrencyDisplayer(type);
        ASSERT_NE(counter, nullptr) << i;
        ASSERT_NE(counter->icon()->sprite(), nullptr) << i;
        icons.insert(counter->icon()->sprite());
        textures.insert(counter->icon()->sprite()->texture());
        const ScreenBox box = BoxOf(*counter->GetComponent<engine::RectTransform>());
        EXPECT_FALSE(Overlap(box, gaugeBox)) << i;
        EXPECT_GE(box.left, 0.0f) << i;
        EXPECT_LE(box.right, static_cast<float>(GetParam().first)) << i;
        EXPECT_GE(box.bottom, 0.0f) << i;
        EXPECT_LE(box.top, static_cast<float>(GetParam().second)) << i;
        EXPECT_TRUE(counter->isListening()) << i;
    }
    EXPECT_EQ(icons.size(), 6u);
    EXPECT_EQ(textures.size(), 6u) << "no two currencies share an image";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(PortraitAndLandscape, BaseHudTest,
                         ::testing::Values(std::pair<int, int>{540, 960}, std::pair<int, int>{1280, 720}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& size) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the sizes are joined as in 540x960.
                             return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

TEST_F(CurrencyHudTest, TheWorldsShutdownEmptiesTheTable) {
    Build(5.0f);
    ASSERT_NE(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Coin), nullptr);
    // No counter is destroyed by hand here, so the shutdown alone has to take out both entries.
    // The lookup is static, and an entry left in it would point at a dead counter.
    engine::World::Get().Shutdown();
    EXPECT_EQ(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Coin), nullptr);
    EXPECT_EQ(CurrencyDisplayersInitializer::GetCurrencyDisplayer(CurrencyType::Silver), nullptr);
}

} // namespace
} // namespace Project::Quarrix
