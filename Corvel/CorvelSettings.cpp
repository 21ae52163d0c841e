/*
 * Loads the settings asset on demand and shares one instance through m_ins. A successful load is
 * cached and then completed by Init, which must run before platform is used. A failed load is not
 * cached, so the next call to ins() tries again.
 */
#include "Corvel/CorvelSettings.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_ASSET(Corvel::CorvelSettings)

namespace Corvel {

CorvelSettings* CorvelSettings::ins() {
    if (CorvelSettings* loaded = m_ins.get())
        return loaded;
    CorvelSettings* loaded = nullptr;
    try {
        loaded = engine::Resources::Load<CorvelSettings>("Corvel/CorvelSettings");
    } catch (const engine::ContentError& e) {
        // Execution goes on to the null check below, so a broken asset logs two errors: this
        // detail and the general one.
        engine::Log::Error(e.what());
    }
    if (!loaded) {
        engine::Log::Error("CorvelSettings:null");
        return nullptr;
    }
    m_ins = loaded;
    loaded->Init();
    return loaded;
}

void CorvelSettings::Init() {
    platform_Android.PlatformKey = "Android";
    platform_IOS.PlatformKey = "IOS";
    // Points into this same object, so it is valid only as long as these settings live.
    platform = &platform_Android;
}

void CorvelSettings::Reset() {
    PushInterval = 3.0f;
    // The qualifier is needed because inside the class LogLevel names the field, not the type.
    LogLevel = Corvel::LogLevel::WARNING;
    GDPRBannerPosY = 0.0f;
    GDPRBannerAnchorY = 0.8f;
}

void CorvelSettings::Serialize(engine::Fields& f) {
    f("ApplicationID", ApplicationID);
    f("buildNumber", buildNumber);
    f("packageAutoUpdate", packageAutoUpdate);
    f("GameLogo", GameLogo);
    f("GDPRBannerPosY", GDPRBannerPosY);
    f("GDPRBannerAnchorY", GDPRBannerAnchorY);
    f("PushInterval", PushInterval);
    f("LogLevel", LogLevel);
    f("ABTestElements", ABTestElements);
    f("ExperimentElements", ExperimentElements);
    f("initNotification", initNotification);
    f("NotificationTitle", NotificationTitle);
    f("NotificationMessage", NotificationMessage);
    f("platform_Android", platform_Android);
    f("platform_IOS", platform_IOS);
}

} // namespace Corvel
