#pragma once
// The game's remote-settable switches and texts: ad formats, purchases, local notifications and
// their texts, the latest published version and the forced update, and six flags nothing reads.
//
// Plain static fields, each holding its built-in default until AppManager::Initialize fills it
// from the settings store "AppSettings" (a key the store lacks, or holds with another type,
// leaves the built-in default). Nothing in the game writes a switch afterwards or writes the
// store's keys, so during a run every switch holds what start-up gave it. The store keys are the
// texts in Switches(), exactly as the published store uses them (misspellings included).
//
// Each notification text is a title and a body separated by the first comma ("title, body").
//
// Main thread only.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/Application.h"

namespace Utilities {

class AppSettings {
public:
    AppSettings() = delete;

    inline static bool BannerAdEnabled = true;            // "Banner_Ads_Enabled": banner load gate
    inline static bool RewardedAdEnabled = true;          // "Rewarded_Ads_Enabled": rewarded-video gate
    inline static bool InterstitialAdEnabled = true;      // "Interstitial_Ads_Enabled": interstitial gate
    inline static bool PurchaseEnabled = true;            // "Purchase_Enabled": read by nothing
    inline static bool LocalNotificationsEnabled = true;  // "localNotificationsEnabled": scheduling gate
    // "localNotification0" to "localNotification7"; the last one is scheduled by nothing.
    inline static std::string LocalNotification0 = "Hurry!, The animals are wainting! Tap to hunt!";
    inline static std::string LocalNotification1 = "Hurry!, New ammunition is here! Try it out!";
    inline static std::string LocalNotification2 = "Hurry!, A big hunting is about to start! Tap to start!";
    inline static std::string LocalNotification3 =
        "Hey Hunter!, Your targets await you! Tap to join the hunting!";
    inline static std::string LocalNotification4 =
        "The head hunter event begins!, Come to the Headshot competition.";
    inline static std::string LocalNotification5 = "Don't miss your daily bonus!, Claim it now!";
    inline static std::string LocalNotification6 =
        "Time to hunt animals!, What are you waiting for ? Play now";
    inline static std::string LocalNotification7 =
        "Animals are waiting!, Only 2 hours left to the end of the hunting season! Go hunting!";
    // "latestVersion": the start-up gate opens the update popup when this is newer than the
    // application. Default: the application's own version.
    inline static std::string LatestVersion = engine::Application::version();
    // "MediationTestUsers": read by nothing. Default: the application's own version, as published.
    inline static std::string MediationTestUsers = engine::Application::version();
    inline static bool ForceUpdate = false;             // "forceUpdate": the update popup cannot be closed
    inline static bool RankPopupState = true;           // "rankPopupState": read by nothing
    inline static bool ShowCommanderPopup = true;       // "ShowCommanderPopup": read by nothing
    inline static bool AnniversaryMapButton = true;     // "AnniversaryMapButton": read by nothing
    inline static bool InGameBrandAndroid = true;       // "InGameBrandAndroid": read by nothing
    inline static bool InGameBrandIos = true;           // "InGameBrandIos": read by nothing
    inline static bool NoAdsCrossPromoControl = true;   // "NoAdsCrossPromoControl": read by nothing

    // One switch: its store key, the field it fills and its built-in default (of the field's
    // type: bool for a bool field, text for a text field).
    struct Switch {
        std::string_view key;
        std::variant<bool*, std::string*> field;
        std::variant<bool, std::string> builtIn;
    };
    // Every switch, in the order start-up reads them (the order of the fields above).
    static const std::vector<Switch>& Switches();
};

}  // namespace Utilities
