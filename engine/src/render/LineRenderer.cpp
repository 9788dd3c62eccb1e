/*
 * Holds a line's points, widths and colours and derives from them what is needed to draw it.
 * Points are stored as given, in world or local space depending on a flag, and WorldPositions
 * resolves that difference for bounds.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count empties the line. Existing points keep their values up to the new count, and
// shrinking drops them from the end.
void LineRenderer::set_positionCount(int count) { positions_.resize(static_cast<std::size_t>(Mathf::Max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        log::Error("[LineRenderer]: SetPosition index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        log::Error("[LineRenderer]: GetPosition index " + std::to_string(index) + " outside " +
                   std::to_string(positionCount()) + " points");
        return Vector3::zero;
    }
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace_) return positions_;
    // The matrix is fetched once for the whole line, not per point.
    const Matrix4x4 m = transform().localToWorldMatrix();
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(m.MultiplyPoint3x4(p));
    return out;
}

void LineRenderer::set_startWidth(float width) { startWidth_ = Mathf::Max(0.0f, width); }
void LineRenderer::set_endWidth(float width) { endWidth_ = Mathf::Max(0.0f, width); }
void LineRenderer::set_widthMultiplier(float value) { widthMultiplier_ = Mathf::Max(0.0f, value); }

// Widths 1 and 3 with multiplier 2 give 2 * 2 = 4 at t = 0.5.
float LineRenderer::WidthAt(float t) const { return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_; }
Color LineRenderer::ColorAt(float t) const { return Color::Lerp(startColor_, endColor_, t); }

Bounds LineRenderer::bounds() const {
    const std::vector<Vector3> points = WorldPositions();
    if (points.empty()) return Bounds(transform().position(), Vector3::zero);
    // Starts at the first point, because a box started at the origin would always take the origin
    // in.
    Bounds box(points.front(), Vector3::zero);
    for (const Vector3& p : points) box.Encapsulate(p);
    // The line reaches half its width to either side, so the box grows by the wider end's half:
    // widths 0.2 and 0.6 with multiplier 2 give 0.6.
    const float pad = 0.5f * Mathf::Max(startWidth_, endWidth_) * widthMultiplier_;
    box.extents += Vector3(pad, pad, pad);
    return box;
}

}  // namespace engine
