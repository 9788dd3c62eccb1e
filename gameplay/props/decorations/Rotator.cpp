/*
 * Adds a fixed turn to the object's rotation every frame, with no scaling by frame time.
 */
#include "gameplay/props/decorations/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

void Rotator::Reflect(engine::Registry& registry) {
    registry.Component<Rotator>("Rotator").Field("x", &Rotator::x).Field("y", &Rotator::y).Field("z", &Rotator::z);
}

void Rotator::Update() { transform().Rotate(engine::Vector3{x, y, z}); }
