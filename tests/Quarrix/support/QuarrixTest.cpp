/*
 * Resets the world, preferences and container around each test. The container is dropped before
 * the assets in `m_Kept`, so its bindings never outlast what they refer to.
 */
#include "QuarrixTest.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Project::Quarrix::Testing {

void QuarrixTest::SetUp() {
    EngineTest::SetUp();
    engine::PlayerPrefs::Open(":memory:");
    engine::PlayerPrefs::DeleteAll();
    m_Container = std::make_unique<engine::di::Container>();
}

void QuarrixTest::TearDown() {
    EngineTest::TearDown();
    m_Container.reset();
    m_Kept.clear();
    engine::PlayerPrefs::DeleteAll();
}

std::shared_ptr<EconomySettings> QuarrixTest::MakeEconomy(const std::vector<TestCurrency>& currencies) {
    auto economy = std::make_shared<EconomySettings>();
    economy->SetName("TestEconomy");
    for (const TestCurrency& entry : currencies) {
        auto currency = std::make_shared<Currency>();
        currency->Type = entry.type;
        currency->Value = entry.value;
        currency->Salable = entry.salable;
        // The economy entry below takes a bare pointer; without this the currency would be freed
        // when the loop pass ends.
        m_Kept.push_back(currency);
        economy->EconomyData.push_back(EconomyData{currency.get(), entry.startingAmount});
    }
    return economy;
}

} // namespace Project::Quarrix::Testing
