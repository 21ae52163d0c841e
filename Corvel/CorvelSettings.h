#pragma once
// The app runtime's settings asset, loaded on first use from the resource path "Corvel/CorvelSettings" and kept.
// Only the build number is read in this app; the other fields are authored data for services it does not run.
#include "Corvel/ABTestElement.h"
#include "Corvel/ExperimentElement.h"
#include "Corvel/LogLevel.h"
#include "Corvel/PlatformConfig.h"
#include "engine/content/Asset.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Corvel {

class CorvelSettings final : public engine::Asset {
public:
    // The loaded settings, or nullptr (with the error "CorvelSettings:null" logged, every time) while the asset is
    // missing. A broken asset file is logged with its file and place and counts as missing.
    static CorvelSettings* ins();

    void Serialize(engine::Fields& f) override;
    // Restores the banner and notification defaults.
    void Reset();

    int ApplicationID = 0;
    int buildNumber = 1;
    bool packageAutoUpdate = true;
    engine::Ref<engine::Sprite> GameLogo;
    float GDPRBannerPosY = 0.0f;
    float GDPRBannerAnchorY = 0.8f;
    float PushInterval = 3.0f;
    Corvel::LogLevel LogLevel = Corvel::LogLevel::WARNING;
    std::vector<ABTestElement> ABTestElements;
    std::vector<ExperimentElement> ExperimentElements;
    bool initNotification = true;
    std::string NotificationTitle = "We missed you!";
    std::string NotificationMessage = "Isn't it the perfect time for a little more?";
    // The running platform's record: one of the two below, chosen when the settings load (not serialized).
    PlatformConfig* platform = nullptr;
    PlatformConfig platform_Android;
    PlatformConfig platform_IOS;

private:
    // Names the platform records and selects the Android one.
    void Init();

    inline static engine::Ref<CorvelSettings> m_ins;
};

} // namespace Corvel
