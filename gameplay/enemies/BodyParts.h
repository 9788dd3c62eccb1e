#pragma once
// The body parts a bone body can belong to.

namespace Controller {

enum class BodyParts : int {
    Spine = 0,
    LeftArm = 1,
    LeftForeArm = 2,
    RightArm = 3,
    RightForeArm = 4,
    LeftLeg = 5,
    LeftKnee = 6,
    RightLeg = 7,
    RightKnee = 8,
    None = 9,
};

}  // namespace Controller
