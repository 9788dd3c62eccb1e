#pragma once
// Private: live objects from checked templates and scenes.

#include "engine/core/World.h"
#include "engine/data/Template.h"

namespace engine {

// An instance of T in WORLD under PARENT, at the given world placement when given; nullptr after an
// error log when a value cannot be read.
GameObject* BuildTemplate(World& world, const Template& t, Transform* parent, const Vector3* position,
                          const Quaternion* rotation);
// Every root object of SCENE in WORLD; false (nothing left behind) after an error log.
bool BuildScene(World& world, const Template& scene);

}  // namespace engine
