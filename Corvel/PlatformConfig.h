#pragma once
// The service keys and event tokens of one platform. Every key is authored data; none is written in code.
#include "Corvel/EventTokenInfo.h"
#include "Corvel/RepeatedEventTokenInfo.h"
#include "engine/content/Fields.h"

#include <string>
#include <vector>

namespace Corvel {

struct PlatformConfig {
    std::string PlatformKey; // "Android" or "IOS", set when the settings load

    // A first advertising network.
    std::string AdNetworkKey;
    // A second advertising network and its ad units.
    std::string AdMediationKey;
    std::string AdMediationInterstitialKey;
    std::string AdMediationRewardedKey;
    std::string AdMediationBannerKey;
    std::string AdMediationAppOpenKey;
    // A third advertising network and its ad units.
    std::string AdExchangeKey;
    std::string AdExchangeInterstitialKey;
    std::string AdExchangeRewardedKey;
    std::string AdExchangeBannerKey;
    // The attribution service.
    std::string AttributionEventToken;
    std::string AttributionPurchaseToken;

    RepeatedEventTokenInfo RepeatedInterstitialEvent;
    RepeatedEventTokenInfo RepeatedRewardedEvent;
    std::vector<EventTokenInfo> ClickInterstitialEvents;
    std::vector<EventTokenInfo> WatchInterstitialEvents;
    std::vector<EventTokenInfo> ClickRewardedEvents;
    std::vector<EventTokenInfo> WatchRewardedEvents;
    std::vector<EventTokenInfo> LevelAchievedEvents;
    std::vector<EventTokenInfo> RetentionEvents;

    void Serialize(engine::Fields& f) {
        f("PlatformKey", PlatformKey);
        f("AdNetworkKey", AdNetworkKey);
        f("AdMediationKey", AdMediationKey);
        f("AdMediationInterstitialKey", AdMediationInterstitialKey);
        f("AdMediationRewardedKey", AdMediationRewardedKey);
        f("AdMediationBannerKey", AdMediationBannerKey);
        f("AdMediationAppOpenKey", AdMediationAppOpenKey);
        f("AdExchangeKey", AdExchangeKey);
        f("AdExchangeInterstitialKey", AdExchangeInterstitialKey);
        f("AdExchangeRewardedKey", AdExchangeRewardedKey);
        f("AdExchangeBannerKey", AdExchangeBannerKey);
        f("AttributionEventToken", AttributionEventToken);
        f("AttributionPurchaseToken", AttributionPurchaseToken);
        f("RepeatedInterstitialEvent", RepeatedInterstitialEvent);
        f("RepeatedRewardedEvent", RepeatedRewardedEvent);
        f("ClickInterstitialEvents", ClickInterstitialEvents);
        f("WatchInterstitialEvents", WatchInterstitialEvents);
        f("ClickRewardedEvents", ClickRewardedEvents);
        f("WatchRewardedEvents", WatchRewardedEvents);
        f("LevelAchievedEvents", LevelAchievedEvents);
        f("RetentionEvents", RetentionEvents);
    }
};

} // namespace Corvel
