#include "gameplay/bullets/AsSniperManager.h"

#include "engine/core/World.h"
#include "engine/data/Registry.h"
#include "gameplay/bullets/AsEnvironment.h"
#include "gameplay/bullets/AsSniperKit.h"

void AsSniperManager::Reflect(engine::Registry& registry) {
    registry.Component<AsSniperManager>("AsSniperManager");
}

void AsSniperManager::Awake() {
    // The scene's only wind, or none: a bullet then keeps the wind of its template.
    AsSniperKit::Environment = world().FindObjectOfType<AsEnvironment>();
}
