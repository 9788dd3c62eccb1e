/*
 * Puts the prop and decoration components into the engine's registry through one function, which
 * calls the static Reflect of each class in turn. The order matters where one class builds on
 * another, so a derived component goes after its base.
 */
#include "gameplay/props/PropsTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/props/ExplosionMine.h"
#include "gameplay/props/ExplosionMulti.h"
#include "gameplay/props/ExplosionObjects.h"
#include "gameplay/props/FallingObstacles.h"
#include "gameplay/props/Rotator.h"
#include "gameplay/props/TriggerEnter.h"
#include "gameplay/props/decorations/Click.h"
#include "gameplay/props/decorations/Rotator.h"
#include "gameplay/props/decorations/TankScript.h"
#include "gameplay/props/decorations/TextureScroll.h"

namespace Registration {

void RegisterPropsTypes(engine::Registry& registry) {
    Miscellaneous::ExplosionMulti::Reflect(registry);
    // The zones after their base, which the hits folder registers first.
    Miscellaneous::ExplosionObjects::Reflect(registry);
    Miscellaneous::ExplosionMine::Reflect(registry);
    Miscellaneous::FallingObstacles::Reflect(registry);
    // Two classes share the name Rotator: this one registers as "Miscellaneous.Rotator", the
    // global one further down as "Rotator", which keeps the two entries apart.
    Miscellaneous::Rotator::Reflect(registry);
    TriggerEnter::Reflect(registry);
    // Scene decorations.
    TankScript::Reflect(registry);
    TextureScroll::Reflect(registry);
    ::Rotator::Reflect(registry);
    Click::Reflect(registry);
}

}  // namespace Registration
