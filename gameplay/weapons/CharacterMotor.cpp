/*
 * Reports the velocity of the character controller beside it, looked up on each call, and
 * registers the boost multiplier for design data.
 */
#include "gameplay/weapons/CharacterMotor.h"

#include "engine/data/Registry.h"
#include "engine/physics/CharacterController.h"

void CharacterMotor::Reflect(engine::Registry& registry) {
    registry.Component<CharacterMotor>("CharacterMotor").Field("boostMults", &CharacterMotor::boostMults);
}

engine::Vector3 CharacterMotor::velocity() const {
    const auto* controller = GetComponent<engine::CharacterController>();
    return controller ? controller->velocity() : engine::Vector3{};
}
