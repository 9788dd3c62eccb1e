/*
 * Registers the weapon types with the engine's registry and installs the function through which
 * BattleLinks reads the active gun's clip. The registry must outlive this call only as far as its
 * owner needs; the installed function does not use it.
 */
#include "gameplay/weapons/WeaponsTypes.h"

#include <climits>

#include "engine/data/Registry.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/weapons/CharacterMotor.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/weapons/GunHanddle.h"
#include "gameplay/weapons/GunMecanim.h"
#include "gameplay/weapons/GunRecoil.h"
#include "gameplay/weapons/ProjectilePredictor.h"
#include "gameplay/weapons/ProjectilePredictorLine.h"
#include "gameplay/weapons/StationaryWeaponSettings.h"
#include "gameplay/weapons/VisionController.h"
#include "gameplay/weapons/ZoomControl.h"

namespace Registration {

void RegisterWeaponsTypes(engine::Registry& registry) {
    // The clip rule reads the gun in the player's hands; without one there is no clip to run out.
    BattleLinks::activeClip = [] {
        // Looked up on every call, so a change of weapon is seen at once. A gun with 7 rounds
        // gives 7; with no gun, INT_MAX keeps a test for an empty clip from succeeding.
        const Gun* gun = Gun::ActiveGun();
        return gun ? gun->Clip : INT_MAX;
    };
    CharacterMotor::Reflect(registry);
    FPSController::Reflect(registry);
    FPSInputController::Reflect(registry);
    Controls::ZoomControl::Reflect(registry);
    GunHanddle::Reflect(registry);
    // Gun goes ahead of GunMecanim, whose own Reflect names it as the base class.
    Gun::Reflect(registry);
    GunMecanim::Reflect(registry);
    Miscellaneous::Gun::GunRecoil::Reflect(registry);
    Miscellaneous::Gun::ProjectilePredictor::Reflect(registry);
    Miscellaneous::Gun::ProjectilePredictorLine::Reflect(registry);
    Models::StationaryWeaponSettings::Reflect(registry);
    Controller::VisionController::Reflect(registry);
}

}  // namespace Registration
