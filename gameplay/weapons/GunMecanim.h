#pragma once
// The game's guns: a gun driven by an animator with the triggers "Shoot" and "Bolt" and a reload
// state. Its state machine chambers the next cartridge, cools down after a shot and reloads.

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
    void ShootAnimation() override;


    void Start() override;
    void OnEnable() override;
};
