#include "core/startup/AppSettings.h"

namespace Utilities {

namespace {

// The built-in defaults are the initializers of the fields in AppSettings.h, the one place they
// are written. This table copies them during static initialization, before main: the fields are
// inline variables defined earlier in this translation unit, so they are initialized first. A
// later read of the store (a second Initialize, a test) therefore falls back to the built-in
// values, not to what an earlier read left in the fields.
using Switch = AppSettings::Switch;
using A = AppSettings;

const std::vector<Switch> kSwitches = {
    {"Banner_Ads_Enabled", &A::BannerAdEnabled, A::BannerAdEnabled},
    {"Rewarded_Ads_Enabled", &A::RewardedAdEnabled, A::RewardedAdEnabled},
    {"Interstitial_Ads_Enabled", &A::InterstitialAdEnabled, A::InterstitialAdEnabled},
    {"Purchase_Enabled", &A::PurchaseEnabled, A::PurchaseEnabled},
    {"localNotificationsEnabled", &A::LocalNotificationsEnabled, A::LocalNotificationsEnabled},
    {"localNotification0", &A::LocalNotification0, A::LocalNotification0},
    {"localNotification1", &A::LocalNotification1, A::LocalNotification1},
    {"localNotification2", &A::LocalNotification2, A::LocalNotification2},
    {"localNotification3", &A::LocalNotification3, A::LocalNotification3},
    {"localNotification4", &A::LocalNotification4, A::LocalNotification4},
    {"localNotification5", &A::LocalNotification5, A::LocalNotification5},
    {"localNotification6", &A::LocalNotification6, A::LocalNotification6},
    {"localNotification7", &A::LocalNotification7, A::LocalNotification7},
    {"latestVersion", &A::LatestVersion, A::LatestVersion},
    {"MediationTestUsers", &A::MediationTestUsers, A::MediationTestUsers},
    {"forceUpdate", &A::ForceUpdate, A::ForceUpdate},
    {"rankPopupState", &A::RankPopupState, A::RankPopupState},
    {"ShowCommanderPopup", &A::ShowCommanderPopup, A::ShowCommanderPopup},
    {"AnniversaryMapButton", &A::AnniversaryMapButton, A::AnniversaryMapButton},
    {"InGameBrandAndroid", &A::InGameBrandAndroid, A::InGameBrandAndroid},
    {"InGameBrandIos", &A::InGameBrandIos, A::InGameBrandIos},
    {"NoAdsCrossPromoControl", &A::NoAdsCrossPromoControl, A::NoAdsCrossPromoControl},
};

}  // namespace

const std::vector<AppSettings::Switch>& AppSettings::Switches() { return kSwitches; }

}  // namespace Utilities
