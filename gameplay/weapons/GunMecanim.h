#pragma once
// The game's guns: a gun driven by an animator with the triggers "Shoot" and "Bolt" and a reload
// state. Its state machine chambers the next cartridge, cools down after a shot and reloads, and
// at the end of the ammunition applies the game's end rules (the clip rule or the health rule).

#include <vector>

#include "gameplay/weapons/Gun.h"

namespace engine {
class Animator;
class Registry;
}  // namespace engine

class GunMecanim final : public Gun {
public:
    static void Reflect(engine::Registry& registry);

    engine::Ref<engine::Animator> animator;
    // Local Euler angles (degrees) of each shot point, applied on the first frame.
    std::vector<engine::Vector3> bulletRot;

    void UpdateGun() override;
    // The clip rule at the end of the ammunition: after TIME seconds the level is lost unless no
    // group and no cover of the player's mode are left, in which case the player flies on.
    engine::Routine GameEndClipControl(float time);
    static constexpr float kClipRuleDelay = 1.2f;
    void ShootAnimation() override;


    void Start() override;
    void OnEnable() override;

private:
    void OutOfAmmunition();
};
