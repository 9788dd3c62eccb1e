/*
 * Makes the hit zone kinds known to the engine registry in a single pass. RegisterHitsTypes hands
 * the same registry to the Reflect function of each class, and each of those adds its own
 * component name and fields.
 */
#include "gameplay/hits/HitsTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/hits/AsBulletHiter.h"
#include "gameplay/hits/Hit_Barrier.h"
#include "gameplay/hits/Hit_Body.h"
#include "gameplay/hits/Hit_DoubleShot.h"
#include "gameplay/hits/Hit_Head.h"
#include "gameplay/hits/Hit_Line.h"
#include "gameplay/hits/BodyPartArray.h"
#include "gameplay/hits/Hit_Car.h"
#include "gameplay/hits/Hit_DifferentCar.h"
#include "gameplay/hits/Hit_Rocket.h"
#include "gameplay/hits/Hit_Chest.h"
#include "gameplay/hits/Hit_DiamondChest.h"
#include "gameplay/hits/Hit_MoneyChest.h"
#include "gameplay/hits/Hit_PiggyChest.h"
#include "gameplay/hits/Hit_Bonus.h"

namespace Registration {

void RegisterHitsTypes(engine::Registry& registry) {
    // The base first: every zone kind shares its fields.
    AsBulletHiter::Reflect(registry);
    // A new zone kind needs its include above and its own line here, below the base. Those whose
    // Reflect names AsBulletHiter as Base rely on it being registered already.
    Hit_Body::Reflect(registry);
    Hit_Head::Reflect(registry);
    Hit_Barrier::Reflect(registry);
    Hit_DoubleShot::Reflect(registry);
    Hit_Line::Reflect(registry);
    BodyPartArray::Reflect(registry);
    Hit_Car::Reflect(registry);
    Hit_DifferentCar::Reflect(registry);
    Hit_Rocket::Reflect(registry);
    Hit_DiamondChest::Reflect(registry);
    Hit_MoneyChest::Reflect(registry);
    Hit_PiggyChest::Reflect(registry);
    Hit_Chest::Reflect(registry);
    Hit_Bonus::Reflect(registry);
}

}  // namespace Registration
