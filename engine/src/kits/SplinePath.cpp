/*
 * Builds a smooth curve through a list of points and lets callers address it by distance
 * travelled, so that equal steps give even speed. Set samples the curve into two parallel tables,
 * params_ and cumulative_; ParamAt looks a distance up there and Evaluate turns the resulting
 * parameter into a position. SplineTrack keeps a distance and direction on such a path, applies
 * the loop type at the ends and, with OrientAlong, works out the facing.
 */
#include "engine/kits/SplinePath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void SplinePath::Set(std::vector<Vector3> points, bool closed) {
    points_.clear();
    // Equal neighbours would make segments of no length. On a closed path a last point equal to
    // the first goes too, since the wrap-around supplies that segment.
    for (const Vector3& p : points)
        if (points_.empty() || p != points_.back()) points_.push_back(p);
    if (closed && points_.size() > 2 && points_.front() == points_.back()) points_.pop_back();
    // Two points can't form a loop and are treated as open.
    closed_ = closed && points_.size() >= 3;
    params_.clear();
    cumulative_.clear();
    const int segments = segmentCount();
    if (points_.empty()) return;
    params_.push_back(0.0f);
    cumulative_.push_back(0.0f);
    Vector3 last = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            // At k = kSamplesPerSegment t is a whole number, so each waypoint has its own table
            // entry; DistanceAtPoint relies on that.
            const float t = static_cast<float>(s) + static_cast<float>(k) / kSamplesPerSegment;
            const Vector3 p = Evaluate(t);
            params_.push_back(t);
            cumulative_.push_back(cumulative_.back() + Vector3::Distance(last, p));
            last = p;
        }
    }
}

int SplinePath::segmentCount() const {
    const int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

const Vector3& SplinePath::Point(int i) const {
    const int n = static_cast<int>(points_.size());
    // The added n brings negative indices back in range: with n = 4, -1 becomes 3 and 5 becomes 1.
    return points_[static_cast<std::size_t>(((i % n) + n) % n)];
}

Vector3 SplinePath::Evaluate(float t) const {
    const int n = static_cast<int>(points_.size());
    if (n == 0) return Vector3::zero;
    if (n == 1) return points_.front();
    const int segments = segmentCount();
    t = Mathf::Clamp(t, 0.0f, static_cast<float>(segments));
    // At the very end t equals segments, one past the last segment: for 3 segments, t = 3 becomes
    // s = 2 with f = 1.
    int s = Mathf::Min(static_cast<int>(std::floor(t)), segments - 1);
    const float f = t - static_cast<float>(s);
    const Vector3& p1 = Point(s);
    const Vector3& p2 = Point(s + 1);
    Vector3 p0, p3;
    if (closed_) {
        p0 = Point(s - 1);
        p3 = Point(s + 2);
    } else {
        // An open end has no neighbour, so one is mirrored: points at 0 and 4 give a p0 of -4.
        p0 = s > 0 ? Point(s - 1) : 2.0f * p1 - p2;
        p3 = s + 2 < n ? Point(s + 2) : 2.0f * p2 - p1;
    }
    return CatmullRom(p0, p1, p2, p3, f);
}

// Needs at least one point, which PositionAt checks first. Between samples it interpolates: with
// distances 2 and 4 at parameters 0.5 and 0.75, distance 3 gives 0.625.
float SplinePath::ParamAt(float distance) const {
    const float len = length();
    if (closed_ && len > 0.0f) distance = Mathf::Repeat(distance, len);
    distance = Mathf::Clamp(distance, 0.0f, len);
    const auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), distance);
    if (it == cumulative_.begin()) return params_.front();
    if (it == cumulative_.end()) return params_.back();
    const std::size_t i = static_cast<std::size_t>(it - cumulative_.begin());
    const float span = cumulative_[i] - cumulative_[i - 1];
    const float f = span > 0.0f ? (distance - cumulative_[i - 1]) / span : 0.0f;
    return params_[i - 1] + (params_[i] - params_[i - 1]) * f;
}

Vector3 SplinePath::PositionAt(float distance) const {
    if (points_.size() < 2) return points_.empty() ? Vector3::zero : points_.front();
    return Evaluate(ParamAt(distance));
}

Vector3 SplinePath::TangentAt(float distance) const {
    const float len = length();
    if (len <= 0.0f) return Vector3::zero;
    // A thousandth of the length, capped at 0.01: length 5 gives 0.005, length 100 gives 0.01.
    const float h = Mathf::Min(0.01f, len * 0.001f);
    float a = distance - h, b = distance + h;
    if (!closed_) {
        a = Mathf::Clamp(a, 0.0f, len);
        b = Mathf::Clamp(b, 0.0f, len);
    }
    return (PositionAt(b) - PositionAt(a)).normalized();
}

float SplinePath::DistanceAtPoint(int index) const {
    if (points_.empty()) return 0.0f;
    // On a closed path the index one past the last point is allowed and gives the full length.
    index = Mathf::Clamp(index, 0, segmentCount());
    return cumulative_[static_cast<std::size_t>(index * kSamplesPerSegment)];
}

float SplinePath::NearestDistance(const Vector3& p) const {
    if (params_.size() < 2) return 0.0f;
    // The nearest point of the sampled polyline: each sample-to-sample chord in turn.
    float best = Mathf::Infinity, at = 0.0f;
    Vector3 a = Evaluate(params_.front());
    for (std::size_t i = 1; i < params_.size(); ++i) {
        const Vector3 b = Evaluate(params_[i]);
        const Vector3 ab = b - a;
        const float len2 = ab.sqrMagnitude();
        const float f = len2 > 0.0f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
        const float d = (a + ab * f - p).sqrMagnitude();
        // Strictly less, so the earliest of several equally near places wins.
        if (d < best) {
            best = d;
            at = cumulative_[i - 1] + (cumulative_[i] - cumulative_[i - 1]) * f;
        }
        a = b;
    }
    return at;
}

bool SplineTrack::atEnd() const {
    if (loopType != PathLoopType::None) return false;
    return direction > 0 ? distance >= path.length() : distance <= 0.0f;
}

bool SplineTrack::Advance(float delta) {
    const float len = path.length();
    // Also keeps the ping-pong loop below from spinning forever on a path without length.
    if (len <= 0.0f) return loopType != PathLoopType::None;
    delta = Mathf::Max(0.0f, delta);
    switch (loopType) {
        case PathLoopType::None:
            if (atEnd()) return false;
            distance = Mathf::Clamp(distance + delta * static_cast<float>(direction), 0.0f, len);
            return true;
        case PathLoopType::Loop:
            distance = Mathf::Repeat(distance + delta * static_cast<float>(direction), len);
            return true;
        case PathLoopType::PingPong: {
            // Bounce off the ends as often as DELTA covers.
            float d = distance + delta * static_cast<float>(direction);
            // With length 10, going forward from 9 by 14 gives 23, then -3 heading back, then 3
            // heading forward.
            while (d > len || d < 0.0f) {
                if (d > len) {
                    d = 2.0f * len - d;
                    direction = -1;
                } else {
                    d = -d;
                    direction = 1;
                }
            }
            distance = d;
            return true;
        }
    }
    return true;
}

Quaternion SplineTrack::Orient(const Quaternion& current, PathMode mode, float lookAhead) const {
    if (mode == PathMode::Ignore) return current;
    Vector3 dir = heading();
    if (lookAhead > 0.0f) {
        float ahead = distance + lookAhead * static_cast<float>(direction);
        if (!path.closed()) ahead = Mathf::Clamp(ahead, 0.0f, path.length());
        const Vector3 toward = path.PositionAt(ahead) - position();
        // At the end of an open path the look-ahead point coincides with the position; the heading
        // is kept then.
        if (toward.sqrMagnitude() > 1e-8f) dir = toward;
    }
    return OrientAlong(current, dir, mode);
}

Quaternion OrientAlong(const Quaternion& current, const Vector3& direction, PathMode mode) {
    switch (mode) {
        case PathMode::Ignore:
            return current;
        case PathMode::Full3D:
            // Too short a direction gives no usable facing, so the old rotation stays.
            if (direction.sqrMagnitude() < 1e-10f) return current;
            return Quaternion::LookRotation(direction, Vector3::up);
        case PathMode::TopDown2D: {
            const Vector3 flat{direction.x, 0.0f, direction.z};
            if (flat.sqrMagnitude() < 1e-10f) return current;
            return Quaternion::LookRotation(flat, Vector3::up);
        }
        case PathMode::Sidescroller2D: {
            if (direction.x * direction.x + direction.y * direction.y < 1e-10f) return current;
            // Right (+X) along the direction, forward kept as world forward.
            const Vector3 right = Vector3{direction.x, direction.y, 0.0f}.normalized();
            // For right = (1, 0, 0) this gives (0, 1, 0), so an object moving along +X stays
            // upright.
            const Vector3 up = Vector3::Cross(Vector3::forward, right);
            return Quaternion::LookRotation(Vector3::forward, up);
        }
    }
    return current;
}

}  // namespace engine
