/*
 * Registers the concrete level component: its level kind and map pin sprites on top of what
 * LevelBehaviour registers.
 */
#include "gameplay/levels/Level.h"

#include "engine/data/Registry.h"

namespace Controller {

void Level::Reflect(engine::Registry& registry) {
    // The enum is registered ahead of the component, whose thisLevelType field has this type.
    registry.Enum<LevelTypes>("Controller.LevelTypes", {
        {"Standard", LevelTypes::Standard},
        {"Bonus", LevelTypes::Bonus},
        {"Tutorial", LevelTypes::Tutorial},
    });
    registry.Component<Level>("Controller.Level")
        .Base<Behaviours::LevelBehaviour>()
        .Field("thisLevelType", &Level::thisLevelType)
        .Field("notPassedSprite", &Level::notPassedSprite)
        .Field("passedSprite", &Level::passedSprite);
}

}  // namespace Controller
