#include "Corvel/Utilities/SROptionsVantorCore.h"

#include "Corvel/Common.h"
#include "Corvel/CorvelSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "engine/debug/DebugOptions.h"

#include <string>

namespace Corvel::Utilities {

const std::shared_ptr<SROptionsVantorCore> SROptionsVantorCore::ins = std::make_shared<SROptionsVantorCore>();

const bool SROptionsVantorCore::s_HookRegistered = engine::RegisterStartupHook(
    engine::StartupStage::AfterSceneLoad, &SROptionsVantorCore::Init, "Corvel.Utilities.SROptionsVantorCore.Init");

SROptionsVantorCore::SROptionsVantorCore() : engine::OptionContainer("SROptionsVantorCore") {
    AddAction("Corvel", "DeleteSave_x5", [this] { DeleteSave_x5(); });
}

void SROptionsVantorCore::Init() {
    ins->PrintInfo();
    engine::DebugOptions::AddContainer(ins);
}

void SROptionsVantorCore::PrintInfo() {
    if (engine::Application::isEditor())
        return;
    if (const CorvelSettings* settings = CorvelSettings::ins())
        engine::Log::Warning("buildNumber:" + std::to_string(settings->buildNumber));
}

void SROptionsVantorCore::DeleteSave_x5() {
    const int before = clickDelete++;
    if (before == 4)
        Common::DeleteAllSaveAndQuit();
    else
        PrintInfo();
}

} // namespace Corvel::Utilities
