/*
 * Registers the wind component and its one tunable field by name.
 */
#include "gameplay/bullets/AsEnvironment.h"

#include "engine/data/Registry.h"

void AsEnvironment::Reflect(engine::Registry& registry) {
    registry.Component<AsEnvironment>("AsEnvironment").Field("WindSpeed", &AsEnvironment::WindSpeed);
}
