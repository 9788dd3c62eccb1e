#pragma once
// A line renderer: a strip through its points, drawn camera-facing with a width running from
// startWidth to endWidth and a colour from startColor to endColor along its length. The points
// are world positions (useWorldSpace, the default) or positions local to the object. Materials
// as for any renderer (Renderer.h); without one the colours alone are drawn.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; negative counts are 0.
    void set_positionCount(int count);
    // An index outside [0, positionCount) is refused with an error line (Get answers zero).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces every point (the count follows).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space, from the current transform when they are local.
    std::vector<Vector3> WorldPositions() const;

    bool useWorldSpace() const { return useWorldSpace_; }
    void set_useWorldSpace(bool value) { useWorldSpace_ = value; }
    // Joins the last point back to the first.
    bool loop() const { return loop_; }
    void set_loop(bool value) { loop_ = value; }
    // World units; negative values clamp to 0.
    float startWidth() const { return startWidth_; }
    void set_startWidth(float width);
    float endWidth() const { return endWidth_; }
    void set_endWidth(float width);
    // Sets both ends.
    void SetWidth(float width) {
        set_startWidth(width);
        set_endWidth(width);
    }
    float widthMultiplier() const { return widthMultiplier_; }
    void set_widthMultiplier(float value);
    Color startColor() const { return startColor_; }
    void set_startColor(const Color& c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void set_endColor(const Color& c) { endColor_ = c; }
    // Width and colour at the fraction T (0 first point, 1 last) of the length.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    // Around the world points, grown by half the wider end; a point box at the object without
    // points.
    Bounds bounds() const override;

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::white;
    Color endColor_ = Color::white;
};

}  // namespace engine
