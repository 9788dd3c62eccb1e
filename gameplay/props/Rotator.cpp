/*
 * Turns an object by three axis speeds each frame until a collision or trigger contact sets them
 * to zero. The speeds are the only state, so a stopped prop turns again only if they are set anew.
 */
#include "gameplay/props/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace Miscellaneous {

void Rotator::Reflect(engine::Registry& registry) {
    registry.Component<Rotator>("Miscellaneous.Rotator")
        .Field("currRotSpeedX", &Rotator::currRotSpeedX)
        .Field("currRotSpeedY", &Rotator::currRotSpeedY)
        .Field("currRotSpeedZ", &Rotator::currRotSpeedZ);
}

void Rotator::Update() {
    // Scaling by the frame time keeps the rate steady: 90 degrees per second over a 0.02 s frame
    // gives 1.8 degrees.
    transform().Rotate(engine::Vector3{currRotSpeedX, currRotSpeedY, currRotSpeedZ} * engine::Time::deltaTime());
}

void Rotator::OnCollisionEnter(const engine::Collision& /*collision*/) { Stop(); }

void Rotator::OnTriggerEnter(engine::Collider& /*other*/) { Stop(); }

void Rotator::Stop() {
    currRotSpeedX = 0.0f;
    currRotSpeedY = 0.0f;
    currRotSpeedZ = 0.0f;
}

}  // namespace Miscellaneous
