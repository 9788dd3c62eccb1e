#pragma once
// The grenade launcher's trajectory preview: while the launcher's aiming view is on, the flight
// of the grenade it would fire now is predicted every frame and drawn as one line, from the
// gun's shot point to where the grenade would first strike the world.
//
// The prediction flies a stand-in of the grenade through a physics scene of its own, stepped by
// hand in the game's physics step (0.02 s), as ProjectilePredictor does for its balls: the
// stand-in starts at the shot point with the velocity a grenade gets at its first frame (along the shot
// point's forward axis, muzzleVelocity times the bullet's reference-frame factor), with gravity,
// and gains the scene's wind at every step as a grenade does. The prediction scene holds nothing
// else, so each step's segment is cast against the game's own solid colliders (on the layers a
// bullet's sweep sees; triggers and colliders tagged "Player" are passed through) and the line
// ends at the first one it meets.
//
// One line and one stand-in, reused every frame: nothing piles up however long the player aims.
// The line is hidden whenever the gun's camera is not the one drawing (another rig, the
// third-person view, the kill cam), so no other view shows it.
//
// Sits on an object below the launcher's gun; the line renderer is on the same object.
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
class LineRenderer;
class Registry;
class Rigidbody;
}  // namespace engine

class Gun;

namespace Miscellaneous::Gun {

class ProjectilePredictorLine : public engine::Component {
public:
    // Registers "Miscellaneous.Gun.ProjectilePredictorLine".
    static void Reflect(engine::Registry& registry);

    // Metres per second of the grenade (its bullet template's muzzle velocity).
    float muzzleVelocity = 60.0f;
    // Physics steps of 0.02 s predicted: 1.8 s of flight by default.
    int steps = 90;

    // The points drawn last (shot point first); empty while hidden.
    const std::vector<engine::Vector3>& points() const { return points_; }
    // Whether the line shows now.
    bool showing() const;

    // The prediction of this frame: fills points() and the line.
    void Predict();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool AimingViewOn() const;
    // The first world hit on the segment A to B, into END; false when there is none.
    static bool StrikesWorld(const engine::Vector3& a, const engine::Vector3& b, engine::Vector3& end);
    void Hide();

    engine::Ref<::Gun> gun_;
    engine::Ref<engine::LineRenderer> line_;
    engine::Ref<engine::GameObject> scene_;
    engine::Ref<engine::Rigidbody> standIn_;
    engine::PhysicsScene physics_;
    std::vector<engine::Vector3> points_;
};

}  // namespace Miscellaneous::Gun
