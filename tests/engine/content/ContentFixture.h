/*
 * Points the shared content root at the test fixtures and empties the journal around each test,
 * then puts the old root back. Its lookups throw instead of returning null, so a wrong path fails
 * the test with a message.
 */
#pragma once
// A fresh world per test with the content root at tests/engine/content/fixtures.
#include "ContentTestTypes.h"
#include "EngineTest.h"

#include "engine/content/AssetDatabase.h"

#include <stdexcept>
#include <string>

namespace ContentTest {

class ContentFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be read before SetRoot replaces it, because TearDown restores this value.
        m_OldRoot = engine::AssetDatabase::root();
        engine::AssetDatabase::SetRoot(QUARRIX_SOURCE_DIR "/tests/engine/content/fixtures");
        Journal().clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::SetRoot(m_OldRoot);
        Journal().clear();
    }

    // Inactive objects are found too, which the tests need for ZoneB.
    static engine::GameObject& Find(const std::string& path) {
        engine::GameObject* go = engine::World::Get().FindByPath(path, true);
        if (!go)
            throw std::runtime_error("no object " + path);
        return *go;
    }
    static Probe& ProbeOf(const std::string& path) {
        Probe* probe = Find(path).GetComponent<Probe>();
        if (!probe)
            throw std::runtime_error("no probe on " + path);
        return *probe;
    }

private:
    std::string m_OldRoot;
};

} // namespace ContentTest
