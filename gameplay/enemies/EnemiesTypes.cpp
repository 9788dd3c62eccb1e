/*
 * Fills the engine registry with the enemy folder's enums and components, then connects the
 * enemies to the rest of the game. Enum values are paired with their text here, while a component
 * describes itself in its static Reflect. The single function runs top to bottom and keeps no
 * state of its own; a new component of this folder needs its Reflect call added to the list.
 */
#include "gameplay/enemies/EnemiesTypes.h"

#include "engine/data/Registry.h"
#include "gameplay/enemies/AIManager.h"
#include "gameplay/enemies/Animal.h"
#include "gameplay/enemies/BattleLinks.h"
#include "gameplay/enemies/BodyPartControl.h"
#include "gameplay/enemies/BodyParts.h"
#include "gameplay/enemies/RagdollController.h"
#include "gameplay/enemies/DamageManager.h"
#include "gameplay/enemies/DeadReplace.h"
#include "gameplay/enemies/EnemyBullet.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAdvanced.h"
#include "gameplay/enemies/EnemyCarController.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/enemies/EnemyManager.h"
#include "gameplay/enemies/EnemySpawner.h"
#include "gameplay/enemies/EnemyStates.h"
#include "gameplay/enemies/EnemyType.h"
#include "gameplay/enemies/PoliceController.h"

namespace Registration {

void RegisterEnemiesTypes(engine::Registry& registry) {
    // The text is the registered name and the enumerator its value, so renaming an enumerator in
    // code leaves the text alone, while a new enumerator needs its own pair. Both enums come
    // before EnemyAdvanced, whose reflected fields enemyType and _enemyState hold them.
    registry.Enum<EnemyType>("EnemyType", {{"RifleEnemy", EnemyType::RifleEnemy},
                                           {"RocketEnemy", EnemyType::RocketEnemy},
                                           {"CowardEnemy", EnemyType::CowardEnemy},
                                           {"CowardAndStop", EnemyType::CowardAndStop}});
    registry.Enum<EnemyStates>("EnemyStates", {{"Idle", EnemyStates::Idle},
                                               {"Walk", EnemyStates::Walk},
                                               {"OnFire", EnemyStates::OnFire},
                                               {"Sprint", EnemyStates::Sprint}});
    Managers::EnemyManager::Reflect(registry);
    Controller::EnemyController::Reflect(registry);
    EnemySpawner::Reflect(registry);
    EnemyAdvanced::Reflect(registry);
    DamageManager::Reflect(registry);
    Controls::DeadReplace::Reflect(registry);
    Animal::Reflect(registry);
    // Registered just ahead of BodyPartControl and RagdollController. None gets a text like the
    // real body parts, so it can be named as well.
    registry.Enum<Controller::BodyParts>("Controller.BodyParts",
                                         {{"Spine", Controller::BodyParts::Spine},
                                          {"LeftArm", Controller::BodyParts::LeftArm},
                                          {"LeftForeArm", Controller::BodyParts::LeftForeArm},
                                          {"RightArm", Controller::BodyParts::RightArm},
                                          {"RightForeArm", Controller::BodyParts::RightForeArm},
                                          {"LeftLeg", Controller::BodyParts::LeftLeg},
                                          {"LeftKnee", Controller::BodyParts::LeftKnee},
                                          {"RightLeg", Controller::BodyParts::RightLeg},
                                          {"RightKnee", Controller::BodyParts::RightKnee},
                                          {"None", Controller::BodyParts::None}});
    Controller::BodyPartControl::Reflect(registry);
    Controller::RagdollController::Reflect(registry);
    EnemyBullet::Reflect(registry);
    AIManager::Reflect(registry);
    Enemy::Reflect(registry);
    Controller::EnemyCarController::Reflect(registry);
    Controller::PoliceController::Reflect(registry);
    // The enemies reach the player, the level and the top bar through these from now on.
    BattleLinks::ConnectGame();
}

}  // namespace Registration
