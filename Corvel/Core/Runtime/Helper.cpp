#include "Corvel/Core/Runtime/Helper.h"

#include "Corvel/ExtTask.h"
#include "Corvel/VantorApp.h"
#include "Corvel/ViewCore.h"
#include "engine/core/Startup.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <clocale>
#include <iostream>
#include <locale.h>
#include <string>

namespace Corvel::Core::Runtime {
namespace {

// The invariant number format: "." between the integer and the fraction, no digit grouping.
template <class Char> class InvariantNumpunct final : public std::numpunct<Char> {
protected:
    Char do_decimal_point() const override { return Char('.'); }
    Char do_thousands_sep() const override { return Char(','); }
    std::string do_grouping() const override { return {}; }
};

std::locale BuildInvariantCulture() {
    const std::locale narrow(std::locale::classic(), new InvariantNumpunct<char>);
    return std::locale(narrow, new InvariantNumpunct<wchar_t>);
}

void Install(const std::locale& culture) {
    std::locale::global(culture);
    // Streams made before this keep the locale they were built with; the standard ones live for the process.
    std::cout.imbue(culture);
    std::cerr.imbue(culture);
    std::clog.imbue(culture);
    std::cin.imbue(culture);
    std::wcout.imbue(culture);
    std::wcerr.imbue(culture);
    std::wclog.imbue(culture);
    std::wcin.imbue(culture);
    // printf, strtod, std::to_string and std::stod read the C library's numeric locale, not the C++ one.
    std::setlocale(LC_NUMERIC, "C");
    // The calling thread follows the global C locale again.
    ::uselocale(LC_GLOBAL_LOCALE);
}

} // namespace

const bool Helper::s_HookRegistered = engine::RegisterStartupHook(
    engine::StartupStage::SubsystemRegistration, &Helper::Register, "Corvel.Core.Runtime.Helper.Register");

void Helper::Register() {
    FixCultureInfo();
    VantorApp::InitBeforeSceneLoad.Register(true, TaskDelegate<std::any>(&Helper::InitBeforeSceneLoad),
                                            ViewCore::ConstClient, -11, false);
    VantorApp::OnApplication_Pause.Register(true, TaskDelegate<bool>(&Helper::OnApplication_Pause),
                                            ViewCore::ConstClient, -10, false);
    VantorApp::OnApplication_Focus.Register(true, TaskDelegate<bool>(&Helper::OnApplication_Focus),
                                            ViewCore::ConstClient, -10, false);
}

void Helper::FixCultureInfo() {
    if (!customCulture)
        customCulture = BuildInvariantCulture();
    if (engine::Mathf::Approximately(engine::Time::unscaledTime(), timeFixCultureInfo))
        return;
    timeFixCultureInfo = engine::Time::unscaledTime();
    Install(*customCulture);
}

engine::Task<> Helper::InitBeforeSceneLoad(std::any) {
    FixCultureInfo();
    co_await ExtTask::WaitInstant();
}

engine::Task<> Helper::OnApplication_Pause(bool) {
    FixCultureInfo();
    co_await ExtTask::WaitInstant();
}

engine::Task<> Helper::OnApplication_Focus(bool) {
    FixCultureInfo();
    co_await ExtTask::WaitInstant();
}

} // namespace Corvel::Core::Runtime
