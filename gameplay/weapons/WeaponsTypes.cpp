#include "gameplay/weapons/WeaponsTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/weapons/CharacterMotor.h"
#include "gameplay/weapons/FPSController.h"
#include "gameplay/weapons/FPSInputController.h"
#include "gameplay/weapons/Gun.h"
#include "gameplay/weapons/GunHanddle.h"
#include "gameplay/weapons/GunMecanim.h"
#include "gameplay/weapons/GunRecoil.h"
#include "gameplay/weapons/ZoomControl.h"

namespace Registration {

void RegisterWeaponsTypes(engine::Registry& registry) {
    CharacterMotor::Reflect(registry);
    FPSController::Reflect(registry);
    FPSInputController::Reflect(registry);
    Controls::ZoomControl::Reflect(registry);
    GunHanddle::Reflect(registry);
    Gun::Reflect(registry);
    GunMecanim::Reflect(registry);
    Miscellaneous::Gun::GunRecoil::Reflect(registry);
}

}  // namespace Registration
