#pragma once
// The level's parked enemy cars: kinematic until the player first aims, then physical.

#include <string_view>
#include <vector>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Registry;
}  // namespace engine

namespace Controller {

class EnemyCarController : public Utilities::SingletonBehaviour<EnemyCarController> {
public:
    static constexpr std::string_view SimpleName = "EnemyCarController";
    static void Reflect(engine::Registry& registry);

    // The player controller's car-drive event: raised with true each time aiming opens.
    using CarDriveEvent = engine::Event<bool>;

    std::vector<engine::Ref<engine::GameObject>> enemyCar;

    // Every car's body dynamic when DRIVE is true, kinematic when false.
    void OpenDriving(bool drive);
    // Every car kinematic.
    void CloseDriving();

    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace Controller
