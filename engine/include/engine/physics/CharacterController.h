#pragma once
// A walking capsule moved by code: Move sweeps it through the level, stops it at obstacles and
// slides it along them, climbs steps up to stepOffset and slopes up to slopeLimit. It is a
// collider (queries see it, triggers report it) that is never part of a Rigidbody; dynamic bodies
// bump into it as into a kinematic body, and it treats them as obstacles.
//
// The capsule stands upright (world Y) whatever the transform's rotation; its centre is the
// transform's position plus CENTER scaled by the lossy scale; the radius is scaled by the larger
// of the X and Z scales, the height by the Y scale.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags f) { return (static_cast<int>(set) & static_cast<int>(f)) != 0; }

class CharacterController final : public Collider {
public:
    // Moves by MOTION (world metres) now: the transform is written before this returns. Obstacles
    // are colliders that are not triggers, whose layer collides with this object's layer, in the
    // same physics scene. Returns which sides touched something during the move. Moves shorter
    // than minMoveDistance are skipped (flags None, grounded state kept).
    CollisionFlags Move(const Vector3& motion);
    // Walks at SPEED (m/s, the vertical part ignored) for the frame's deltaTime, with gravity
    // accumulated across calls while airborne; returns isGrounded.
    bool SimpleMove(const Vector3& speed);

    // The last Move touched something below (a surface no steeper than slopeLimit).
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // The last Move's actual displacement divided by the frame's deltaTime (zero at deltaTime 0).
    Vector3 velocity() const { return velocity_; }

    float radius() const { return radius_; }
    void set_radius(float r);
    // Whole height, caps included; at least twice the radius in effect.
    float height() const { return height_; }
    void set_height(float h);
    Vector3 center() const { return center_; }
    void set_center(const Vector3& c);
    // Degrees; surfaces steeper than this are walls. Default 45, clamped to 0..180.
    float slopeLimit() const { return slopeLimit_; }
    void set_slopeLimit(float degrees);
    // Metres; ledges up to this height are climbed. Default 0.3.
    float stepOffset() const { return stepOffset_; }
    void set_stepOffset(float metres);
    // Gap kept between the capsule and obstacles, metres; default 0.08.
    float skinWidth() const { return skinWidth_; }
    void set_skinWidth(float metres);
    float minMoveDistance() const { return minMoveDistance_; }
    void set_minMoveDistance(float metres) { minMoveDistance_ = metres < 0.0f ? 0.0f : metres; }

private:
    friend struct detail::PhysicsAccess;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Vector3 center_{};
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_{};
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
