/*
 * Checks that Helper::FixCultureInfo brings number formatting back to a decimal point in the
 * global C++ locale, the standard streams and the C locale. The fixture first switches the process
 * to a decimal comma, so "1.5" means the fix acted and "1,5" that it did not. The fix acts once
 * per moment of unscaled time, which is why tests step a frame before they expect it to act again.
 * The last tests reach it through startup stages and through pause and focus reports.
 */
#include "Corvel/CorvelTestSupport.h"

#include "Corvel/Core/Runtime/Helper.h"
#include "Corvel/VantorApp.h"
#include "engine/core/Application.h"
#include "engine/core/Startup.h"

#include <clocale>
#include <cstdio>
#include <iostream>
#include <locale>
#include <sstream>
#include <string>

namespace {

using Corvel::Core::Runtime::Helper;

// The number format of a language that writes a decimal comma.
class CommaNumpunct final : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3 means groups of three digits, so the integer 1234567 would print as
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

void UseDecimalComma() {
    // The locale takes ownership of the facet through its reference count, so the plain new needs
    // no delete.
    const std::locale comma(std::locale::classic(), new CommaNumpunct);
    std::locale::global(comma);
    // Changing the global locale affects only streams created later; std::cout already exists and
    // has to be switched itself.
    std::cout.imbue(comma);
    // Where this locale is available it also writes a point, but its name is not "C", so the later
    // check of the name can notice the fix.
    std::setlocale(LC_NUMERIC, "C.UTF-8");
}

// A new stream copies the global locale when it is constructed, so each call shows the setting of
// that moment.
std::string Formatted(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

class HelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A moment the fix has not seen yet, whatever ran before in this process.
        Frames(1);
        UseDecimalComma();
        // Proves that the comma is in force; without it, a test expecting "1.5" could pass
        // although the fix did nothing.
        ASSERT_EQ(Formatted(1.5), "1,5");
    }
    void TearDown() override {
        // Locales are process-wide, so the global one, the four streams and the C category are
        // each put back for the tests that follow.
        std::locale::global(std::locale::classic());
        for (std::ios_base* stream : {static_cast<std::ios_base*>(&std::cout), static_cast<std::ios_base*>(&std::cerr),
                                      static_cast<std::ios_base*>(&std::clog), static_cast<std::ios_base*>(&std::cin)})
            stream->imbue(std::locale::classic());
        std::setlocale(LC_NUMERIC, "C");
        EngineTest::TearDown();
    }
};

TEST_F(HelperTest, AfterTheFixNumbersFormatAndParseWithAPoint) {
    Helper::FixCultureInfo();
    EXPECT_EQ(Formatted(1.5), "1.5");
    // Six significant digits are the stream default, so 1234567 rounds to 1.23457e+06.
    EXPECT_EQ(Formatted(1234567.0), "1.23457e+06");
    std::istringstream in("1.5");
    double parsed = 0.0;
    in >> parsed;
    EXPECT_DOUBLE_EQ(parsed, 1.5);
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::cout.getloc()).decimal_point(), '.');
    EXPECT_EQ(std::use_facet<std::numpunct<wchar_t>>(std::locale()).decimal_point(), L'.');
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    EXPECT_STREQ(buffer, "1.5");
}

TEST_F(HelperTest, TheFixAppliesOncePerMomentOfUnscaledTime) {
    Helper::FixCultureInfo();
    UseDecimalComma();
    // No frame has passed since the first fix, so this call does nothing and the comma stays.
    Helper::FixCultureInfo();
    EXPECT_EQ(Formatted(1.5), "1,5");
    Frames(1);
    Helper::FixCultureInfo();
    EXPECT_EQ(Formatted(1.5), "1.5");
}

TEST_F(HelperTest, LaterFixesInstallTheSameCulture) {
    Helper::FixCultureInfo();
    const std::locale first;
    EXPECT_FALSE(first == std::locale::classic());
    UseDecimalComma();
    Frames(1);
    Helper::FixCultureInfo();
    // Locales compare equal only if one is a copy of the other or both have the same name, so a
    // later fix may not install an unrelated new one.
    EXPECT_TRUE(std::locale() == first);
}

TEST_F(HelperTest, PauseAndFocusInOneFrameFixOnceAndALaterFrameFixesAgain) {
    engine::RunStartupStage(engine::StartupStage::SubsystemRegistration);
    engine::RunStartupStage(engine::StartupStage::BeforeSceneLoad);
    // Separates the fixes made by the startup stages from the pause report below, which would
    // otherwise fall into the same moment and be skipped.
    Frames(1);

    UseDecimalComma();
    engine::Application::ReportPause(true);
    EXPECT_EQ(Formatted(1.5), "1.5");
    UseDecimalComma();
    engine::Application::ReportFocus(false);
    EXPECT_EQ(Formatted(1.5), "1,5");
    Frames(1);
    engine::Application::ReportFocus(true);
    EXPECT_EQ(Formatted(1.5), "1.5");
    engine::Application::ReportPause(false);
}

// Registration already applies the fix, so the BeforeSceneLoad stage of the same moment leaves the
// comma alone; one frame later that stage fixes it again.
TEST_F(HelperTest, RegistrationAndTheBeforeSceneFireOfOneMomentApplyOnce) {
    engine::RunStartupStage(engine::StartupStage::SubsystemRegistration);
    EXPECT_EQ(Formatted(1.5), "1.5");
    UseDecimalComma();
    engine::RunStartupStage(engine::StartupStage::BeforeSceneLoad);
    EXPECT_EQ(Formatted(1.5), "1,5");
    Frames(1);
    engine::RunStartupStage(engine::StartupStage::BeforeSceneLoad);
    EXPECT_EQ(Formatted(1.5), "1.5");
}

} // namespace
