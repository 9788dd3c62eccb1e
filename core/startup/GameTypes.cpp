/*
 * Fills the type registry by calling one registration function per module on the same registry, in
 * a fixed order. The includes are sorted by path and say nothing about that order; only the
 * sequence of calls does. A new folder needs both its include and a call here, since a forgotten
 * call still compiles but leaves that folder's types unregistered.
 */
#include "core/startup/GameTypes.h"

#include "core/data/DataTypes.h"
#include "core/flow/FlowTypes.h"
#include "core/media/MediaTypes.h"
#include "core/startup/StartupTypes.h"
#include "core/ui/UiTypes.h"
#include "core/util/UtilTypes.h"
#include "economy/inventory/InventoryTypes.h"
#include "economy/lootbox/LootboxTypes.h"
#include "economy/offers/OffersTypes.h"
#include "economy/purchases/PurchasesTypes.h"
#include "economy/shop/ShopTypes.h"
#include "economy/showroom/ShowroomTypes.h"
#include "engine/data/Registry.h"
#include "engine/types/EngineTypes.h"
#include "gameplay/bullets/BulletsTypes.h"
#include "gameplay/enemies/EnemiesTypes.h"
#include "gameplay/hits/HitsTypes.h"
#include "gameplay/hud/HudTypes.h"
#include "gameplay/killcam/KillcamTypes.h"
#include "gameplay/levels/LevelsTypes.h"
#include "gameplay/player/PlayerTypes.h"
#include "gameplay/props/PropsTypes.h"
#include "gameplay/tutorial/TutorialTypes.h"
#include "gameplay/weapons/WeaponsTypes.h"
#include "progression/daily/DailyTypes.h"
#include "progression/leaderboard/LeaderboardTypes.h"
#include "progression/map/MapTypes.h"
#include "progression/missions/MissionsTypes.h"
#include "progression/rank/RankTypes.h"
#include "progression/results/ResultsTypes.h"
#include "progression/targets/TargetsTypes.h"
#include "services/ads/AdsTypes.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/consent/ConsentTypes.h"
#include "services/notifications/NotificationsTypes.h"
#include "services/rating/RatingTypes.h"
#include "services/xpromo/XpromoTypes.h"

namespace Managers {

// GameBootstrap::Boot calls this before it loads the first scene, because scene content can only
// name types the registry already holds.
void RegisterGameTypes(engine::Registry& registry) {
    // Engine modules first: the screen framework builds on the UI types.
    engine::RegisterEngineTypes(registry);

    // Game folders; a type registers after the types it derives from.
    Utilities::RegisterUtilTypes(registry);
    Datas::RegisterDataTypes(registry);
    // Must stay ahead of the start-up types: the update popup's view there names AnimatedView from
    // the UI framework as its base.
    Kalmora::RegisterUiFrameworkTypes(registry);
    Managers::RegisterMediaTypes(registry);
    Managers::RegisterStartupTypes(registry);
    Registration::RegisterFlowTypes(registry);
    // The gameplay folders start here and run through the HUD.
    Registration::RegisterPlayerTypes(registry);
    Registration::RegisterWeaponsTypes(registry);
    Registration::RegisterBulletsTypes(registry);
    Registration::RegisterKillcamTypes(registry);
    Registration::RegisterHitsTypes(registry);
    Registration::RegisterEnemiesTypes(registry);
    Registration::RegisterLevelsTypes(registry);
    Registration::RegisterPropsTypes(registry);
    Registration::RegisterTutorialTypes(registry);
    Registration::RegisterHudTypes(registry);
    // The progression folders, from results to the leaderboard.
    Registration::RegisterResultsTypes(registry);
    Registration::RegisterMapTypes(registry);
    Registration::RegisterMissionsTypes(registry);
    Registration::RegisterTargetsTypes(registry);
    Registration::RegisterDailyTypes(registry);
    Registration::RegisterRankTypes(registry);
    Registration::RegisterLeaderboardTypes(registry);
    // The economy folders, from purchases to the showroom.
    Registration::RegisterPurchasesTypes(registry);
    Registration::RegisterShopTypes(registry);
    Registration::RegisterOffersTypes(registry);
    Registration::RegisterInventoryTypes(registry);
    Registration::RegisterLootboxTypes(registry);
    Registration::RegisterShowroomTypes(registry);
    // The service folders close the list. A new call can go at the end only if nothing registered
    // earlier derives from its types; otherwise it belongs before the first folder that does.
    Registration::RegisterAdsTypes(registry);
    Registration::RegisterConsentTypes(registry);
    Registration::RegisterAnalyticsTypes(registry);
    Registration::RegisterXpromoTypes(registry);
    Registration::RegisterNotificationsTypes(registry);
    Registration::RegisterRatingTypes(registry);
}

}  // namespace Managers
