#pragma once
// The animation module: animator controllers and animators, the clip player, poses.

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"

namespace engine {

class Registry;

// Registers Animator ("Animator"), Animation ("Animation"), the records and enums their fields
// use, the AnimatorController asset loader (content/animators/<name>.animator) and the content
// folder "animators". Call once at start-up, before loading content; calling again is harmless.
void RegisterAnimTypes(Registry& registry);

}  // namespace engine
