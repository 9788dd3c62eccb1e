#pragma once
// A mine: a hit (or the desk test key C) blows it up. The blast places its effects, swaps the
// scenery (shows the wreck, hides what it destroyed) and throws the ragdolls it lists.
//
// A mine blows up once: later hits only place the impact effects, so its bodies are thrown once
// and its effects are not stacked.

#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "gameplay/hits/AsBulletHiter.h"

namespace engine {
class GameObject;
class Registry;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Miscellaneous {

class ExplosionMine : public AsBulletHiter {
public:
    static void Reflect(engine::Registry& registry);

    // The impulse of a thrown body: (kSideImpulse × its forward x, kUpImpulse, 0).
    static constexpr float kSideImpulse = 30.0f;
    static constexpr float kUpImpulse = 15.0f;

    std::vector<engine::TemplateRef> explosionEffects;
    // Parent of the spawned effects.
    engine::Ref<engine::Transform> explosionPos;
    // Thrown by the blast.
    std::vector<engine::Ref<engine::GameObject>> ragdollObjects;
    // Hidden by the blast.
    std::vector<engine::Ref<engine::GameObject>> closingObjects;
    // Shown by the blast.
    std::vector<engine::Ref<engine::GameObject>> truck;
    // Bodies collected for the push.
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodys;

    // The blast, then the base reaction.
    void OnHit(const engine::RaycastHit& hit, AsBullet& bullet) override;
    void Explode();
    bool exploded() const { return exploded_; }

    void Update() override;

private:
    bool exploded_ = false;
};

}  // namespace Miscellaneous
