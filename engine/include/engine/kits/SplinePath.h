#pragma once
// A smooth curve through control points (a Catmull-Rom spline), measured by arc length, and a
// follower that travels along one.
//
// The curve passes through every control point; between two points it bends by the points
// around them. An open curve's ends continue straight (phantom points mirrored through the end
// points), so a curve of two points is their straight segment. A closed curve also joins the
// last point back to the first. Positions are looked up by distance along the curve, from a
// table of 16 samples per segment; lengths and distances are exact to that sampling.
// Plain values, safe on any thread.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/kits/PathTypes.h"

namespace engine {

class SplinePath {
public:
    SplinePath() = default;
    SplinePath(std::vector<Vector3> points, bool closed) { Set(std::move(points), closed); }

    // Consecutive equal points are merged; a closed curve needs three points (fewer stays open).
    void Set(std::vector<Vector3> points, bool closed);
    const std::vector<Vector3>& points() const { return points_; }
    bool closed() const { return closed_; }
    int segmentCount() const;
    bool empty() const { return points_.empty(); }

    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // The point at DISTANCE along the curve: clamped to [0, length] on an open curve, wrapped on a
    // closed one. The only point for a curve of one; zero for an empty one.
    Vector3 PositionAt(float distance) const;
    // Unit direction of travel at DISTANCE (zero when the curve has no length).
    Vector3 TangentAt(float distance) const;
    // The curve at parameter T: segment floor(T), fraction T - floor(T); T in [0, segmentCount].
    Vector3 Evaluate(float t) const;
    // Distance along the curve of control point INDEX.
    float DistanceAtPoint(int index) const;
    // Distance along the curve of its point nearest to P (on the sampled curve).
    float NearestDistance(const Vector3& p) const;

private:
    static constexpr int kSamplesPerSegment = 16;
    const Vector3& Point(int i) const;
    float ParamAt(float distance) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    // Curve parameter and arc length at each sample.
    std::vector<float> params_;
    std::vector<float> cumulative_;
};

// Travel along a SplinePath: a distance, a direction and the loop rule. None stops at the end,
// Loop wraps round (use a closed path), PingPong turns back at each end.
class SplineTrack {
public:
    SplinePath path;
    PathLoopType loopType = PathLoopType::None;
    float distance = 0.0f;
    // +1 forward, -1 backward (PingPong's way back).
    int direction = 1;

    // Travels DELTA metres (negative counts as 0). False once an open path without loop has been
    // travelled to its end (and for every call after that).
    bool Advance(float delta);
    bool atEnd() const;
    Vector3 position() const { return path.PositionAt(distance); }
    // Unit direction of travel (the tangent, reversed on the way back).
    Vector3 heading() const { return path.TangentAt(distance) * static_cast<float>(direction); }
    // CURRENT turned as MODE says, to face the point LOOKAHEAD metres ahead along the path (the
    // heading itself when LOOKAHEAD is 0 or the point ahead coincides).
    Quaternion Orient(const Quaternion& current, PathMode mode, float lookAhead) const;
};

// The rotation that MODE gives an object travelling along DIRECTION (CURRENT when the direction
// has no usable length in the mode's plane, or for Ignore).
Quaternion OrientAlong(const Quaternion& current, const Vector3& direction, PathMode mode);

}  // namespace engine
