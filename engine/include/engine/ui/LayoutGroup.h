#pragma once
// Rows and columns: layout groups place their children side by side with padding and spacing;
// layout elements give a child preferred sizes or take it out; content size fitters size a
// rectangle to what its layout needs.
//
// A horizontal group lays out its children left to right (a vertical one top to bottom):
//  - children: direct children active in the hierarchy with a RectTransform, in sibling order,
//    except those whose LayoutElement ignores layout;
//  - size along the axis: with childControl on the axis, the child's preferred size (its
//    LayoutElement's preferred size when >= 0, else a label's preferred text size, else a nested
//    layout group's preferred size, else 0), widened by an equal share of the free space when
//    childForceExpand is on; without childControl, the child's own size (and childForceExpand
//    widens its cell, not the child);
//  - size across the axis: with childControl, the inner size when childForceExpand is on, else
//    the preferred size; without it, the child's own size;
//  - placement: cells from padding's start edge, spacing between them; when the cells take less
//    than the inner size, childAlignment shifts them (and places each child inside its cross
//    size);
//  - children get anchors and pivot kept as they are except the anchors, which move to the
//    group's top-left corner (0, 1), so their anchored position is their offset from it.
// The group places its children in the UI layout pass whenever something it depends on changed
// (the children, their order, activity or sizes, the group's size or settings), and on
// SetLayoutDirty; positions set by code in between stay until then.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace ui {

class RectTransform;

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0.0f;
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // The size the children need: cells, spacing and padding along the axis; the largest child
    // plus padding across it.
    Vector2 preferredSize() const;
    // Places the children now.
    void Rebuild();
    // Places the children in the next layout pass even when nothing seems changed.
    void SetLayoutDirty() { signature_ = 0; }
    // Places the children when what they depend on changed since the last placement.
    void RebuildIfChanged();

    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit LayoutGroup(Axis axis) : axis_(axis) {}

private:
    std::uint64_t Signature() const;
    Axis axis_;
    std::uint64_t signature_ = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Axis::Vertical) {}
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    // Negative: not given.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

enum class FitMode : int { Unconstrained = 0, PreferredSize = 1 };

// Sets its rectangle's size on the fitted axes to the preferred size of the layout group (or
// label) on the same object, in the layout pass before the group places its children.
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Fit();

    void OnEnable() override;
    void OnDisable() override;
};

// Preferred size of ELEMENT as layout groups read it (see the header comment), per axis.
float PreferredSize(const RectTransform& element, Axis axis);

}  // namespace ui
}  // namespace engine
