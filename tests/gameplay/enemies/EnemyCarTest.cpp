// Parked enemy cars stay kinematic until the player first aims, then become physical.
#include <gtest/gtest.h>

#include "gameplay/enemies/BattleFixture.h"
#include "gameplay/enemies/EnemyCarController.h"
#include "gameplay/player/PlayerController.h"

namespace {

// Takes one car through its controller's life: the first frame parks it, the player's event
// releases it, and destroying the controller must leave that event without listeners.
class EnemyCarTest : public hf::test::BattleTest {
protected:
    // Runs before the base class tears down its world, so both statics are cleared while the
    // objects made in it still exist.
    ~EnemyCarTest() override {
        Controller::PlayerController::player.reset();
        Controller::EnemyCarController::ResetForTests();
    }
};

TEST_F(EnemyCarTest, ParkedCarsTurnPhysicalWhenAimingOpens) {
    Controller::EnemyCarController::ResetForTests();
    engine::GameObject& heli = tw.Make("Helicopter");
    heli.set_tag("Player");
    auto& player = heli.AddComponent<Controller::PlayerController>();
    Controller::PlayerController::player = &player;
    engine::GameObject& car = tw.Make("Jeep");
    auto& body = car.AddComponent<engine::Rigidbody>();
    auto& cars = tw.Make("Cars").AddComponent<Controller::EnemyCarController>();
    cars.enemyCar.emplace_back(&car);
    tw.Frames(1);
    EXPECT_TRUE(body.isKinematic());
    // No frame runs between this call and the check, so the listener has to switch the body within
    // the call itself.
    player._carDriveEvent.Invoke(true);
    EXPECT_FALSE(body.isKinematic());
    engine::Destroy(cars.gameObject());
    tw.Frames(1);
    // A listener left here would be called on a destroyed controller the next time the event
    // fires.
    EXPECT_TRUE(player._carDriveEvent.empty());
}

}  // namespace
