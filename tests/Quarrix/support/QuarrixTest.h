#pragma once
// The game's test fixture: a fresh engine world and an empty private preference store per test, with builders for
// the settings assets the tests need.
#include "EngineTest.h"

#include "Project/Quarrix/Economy/Currency.h"
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Economy/EconomySettings.h"

#include "engine/di/Container.h"

#include <memory>
#include <vector>

namespace Project::Quarrix::Testing {

struct TestCurrency {
    CurrencyType type;
    float startingAmount = 0.0f;
    int value = 0;
    bool salable = false;
};

class QuarrixTest : public engine::testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An economy listing the currencies in the given order (the fixture keeps the currency assets alive).
    std::shared_ptr<EconomySettings> MakeEconomy(const std::vector<TestCurrency>& currencies);

    // A container made after the world reset (a container alive at a world's shutdown is disposed with it).
    engine::di::Container& Di() { return *m_Container; }

    // Assets made in code live as long as the test.
    std::vector<std::shared_ptr<engine::Object>> m_Kept;
    std::unique_ptr<engine::di::Container> m_Container;
};

} // namespace Project::Quarrix::Testing
