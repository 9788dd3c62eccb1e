// Layout groups, layout elements and content size fitters.

#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

namespace {

// Measures and places the children of a layout group, and resizes elements to their preferred
// size. Measuring works bottom-up: a group's preferred size asks for that of its children, which
// may be groups themselves. Rebuild handles one group and writes anchors, size and position to its
// children. Both steps share one filtered child list, without inactive children or those whose
// enabled layout element opts out. Rebuild ends by storing a hash of its inputs, which
// RebuildIfChanged compares to decide whether to run it again.
std::vector<RectTransform*> LayoutChildren(const RectTransform& parent) {
    std::vector<RectTransform*> out;
    for (Transform* t : parent.children()) {
        RectTransform* rt = RectTransform::Of(t);
        if (!rt || !rt->gameObject().activeInHierarchy()) continue;
        if (auto* e = rt->gameObject().GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

}  // namespace

// Sources are tried in order: an enabled layout element, an enabled group, an enabled label, then
// zero. A negative value on the layout element means unset for that axis alone: width 120 with
// height -1 gives 120 across and leaves the height to the group or label.
float PreferredSize(const RectTransform& element, Axis axis) {
    const GameObject& go = element.gameObject();
    const int a = static_cast<int>(axis);
    if (auto* e = go.GetComponent<LayoutElement>(); e && e->enabled()) {
        const float p = a == 0 ? e->preferredWidth : e->preferredHeight;
        if (p >= 0.0f) return p;
    }
    if (auto* g = go.GetComponent<LayoutGroup>(); g && g->enabled()) return At(g->preferredSize(), a);
    if (auto* l = go.GetComponent<Label>(); l && l->enabled()) return a == 0 ? l->preferredWidth() : l->preferredHeight();
    return 0.0f;
}

RectTransform* LayoutGroup::rectTransform() const { return RectOf(gameObject()); }

// Groups and fitters share this count, so the increment here must stay paired with the decrement
// in OnDisable.
void LayoutGroup::OnEnable() { ++CanvasList::Of(world()).enabledLayoutParts; }

void LayoutGroup::OnDisable() { --CanvasList::Of(world()).enabledLayoutParts; }

void ContentSizeFitter::OnEnable() { ++CanvasList::Of(world()).enabledLayoutParts; }

void ContentSizeFitter::OnDisable() { --CanvasList::Of(world()).enabledLayoutParts; }

Vector2 LayoutGroup::preferredSize() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return Vector2::zero;
    const int main = static_cast<int>(axis_);
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = main == 0 ? childControlHeight : childControlWidth;
    const std::vector<RectTransform*> children = LayoutChildren(*rt);
    float along = 0.0f;
    float across = 0.0f;
    for (const RectTransform* c : children) {
        along += controlMain ? PreferredSize(*c, axis_) : At(c->size(), main);
        across = std::max(across, controlCross ? PreferredSize(*c, static_cast<Axis>(cross)) : At(c->size(), cross));
    }
    // Gaps lie only between children: three children of 100 with spacing 10 and 5 of padding at
    // both ends come to 300 + 20 + 10 = 330.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    const float padX = static_cast<float>(padding.left + padding.right);
    const float padY = static_cast<float>(padding.top + padding.bottom);
    Vector2 out;
    At(out, main) = along + (main == 0 ? padX : padY);
    At(out, cross) = across + (cross == 0 ? padX : padY);
    return out;
}

// Distances are measured from the group's top-left inner corner: x to the right, y downwards.
void LayoutGroup::Rebuild() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const int main = static_cast<int>(axis_);
    const int cross = 1 - main;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = main == 0 ? childControlHeight : childControlWidth;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = main == 0 ? childForceExpandHeight : childForceExpandWidth;
    const Rect r = rt->rect();
    const Vector2 inner(r.width - static_cast<float>(padding.left + padding.right),
                        r.height - static_cast<float>(padding.top + padding.bottom));
    const int align = static_cast<int>(childAlignment);
    // The alignment value is read as a 3 by 3 grid: the remainder picks the column and the
    // quotient the row. Value 5 gives (1.0, 0.5), the right edge at half height.
    const Vector2 alignFrac(static_cast<float>(align % 3) * 0.5f, static_cast<float>(align / 3) * 0.5f);

    const std::vector<RectTransform*> children = LayoutChildren(*rt);
    const std::size_t n = children.size();
    std::vector<float> sizes(n), cells(n);
    float total = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        sizes[i] = controlMain ? PreferredSize(*children[i], axis_) : At(children[i]->size(), main);
        cells[i] = sizes[i];
        total += cells[i];
    }
    if (n > 1) total += spacing * static_cast<float>(n - 1);
    if (expandMain && n > 0 && total < At(inner, main)) {
        // Spare room is split evenly over the cells. With 400 inside, children of 100 and 200 and
        // spacing 20, the total is 320, so the cells become 140 and 240. An uncontrolled child
        // keeps its 100 and is aligned within its cell of 140.
        const float extra = (At(inner, main) - total) / static_cast<float>(n);
        for (std::size_t i = 0; i < n; ++i) {
            cells[i] += extra;
            if (controlMain) sizes[i] += extra;
        }
        total = At(inner, main);
    }
    // When the children overflow, this is negative unless the alignment fraction is zero: a total
    // of 400 in 300, centred, starts at -50 and sticks out equally at both ends.
    float pos = (At(inner, main) - total) * At(alignFrac, main);
    for (std::size_t i = 0; i < n; ++i) {
        RectTransform& c = *children[i];
        // The size must be read before the anchors are collapsed below, since a stretched child
        // loses the part of its size that came from the parent.
        float crossSize = At(c.size(), cross);
        if (controlCross) crossSize = expandCross ? At(inner, cross) : PreferredSize(c, static_cast<Axis>(cross));
        Vector2 size;
        At(size, main) = sizes[i];
        At(size, cross) = crossSize;
        Vector2 offset;  // from the inner top-left corner, y downwards
        At(offset, main) = pos + (cells[i] - sizes[i]) * At(alignFrac, main);
        At(offset, cross) = (At(inner, cross) - crossSize) * At(alignFrac, cross);
        c.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
        c.set_sizeDelta(size);
        const Vector2 pivot = c.pivot();
        // The offset points at the child's top-left corner but the position belongs to its pivot,
        // and y is negated because positions grow upwards. With top padding 10, height 40 and a
        // centred pivot, y is -(10 + 0 + 20) = -30.
        c.set_anchoredPosition(Vector2(static_cast<float>(padding.left) + offset.x + pivot.x * size.x,
                                       -(static_cast<float>(padding.top) + offset.y + (1.0f - pivot.y) * size.y)));
        pos += cells[i] + spacing;
    }
    // Taken after the children are resized, because their sizes are part of the hash; an earlier
    // value would make the next check rebuild again.
    signature_ = Signature();
}

std::uint64_t LayoutGroup::Signature() const {
    std::uint64_t h = 14695981039346656037ull;
    const RectTransform* rt = rectTransform();
    if (!rt) return h;
    Mix(h, padding);
    Mix(h, spacing);
    Mix(h, childAlignment);
    Mix(h, childControlWidth);
    Mix(h, childControlHeight);
    Mix(h, childForceExpandWidth);
    Mix(h, childForceExpandHeight);
    Mix(h, rt->rect().size());
    for (const RectTransform* c : LayoutChildren(*rt)) {
        // The child's address goes in, in list order, so swapping two children of equal size still
        // counts as a change.
        Mix(h, c);
        Mix(h, c->size());
        Mix(h, c->pivot());
        Mix(h, PreferredSize(*c, Axis::Horizontal));
        Mix(h, PreferredSize(*c, Axis::Vertical));
    }
    return h;
}

void LayoutGroup::RebuildIfChanged() {
    if (Signature() != signature_) Rebuild();
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = RectOf(gameObject());
    if (!rt) return;
    const Vector2 size = rt->size();
    auto preferred = [&](Axis a) {
        if (auto* g = GetComponent<LayoutGroup>(); g && g->enabled()) return At(g->preferredSize(), static_cast<int>(a));
        if (auto* l = GetComponent<Label>(); l && l->enabled()) return a == Axis::Horizontal ? l->preferredWidth() : l->preferredHeight();
        return At(size, static_cast<int>(a));
    };
    if (horizontalFit == FitMode::PreferredSize) {
        const float w = preferred(Axis::Horizontal);
        if (w != size.x) rt->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    }
    if (verticalFit == FitMode::PreferredSize) {
        // The height is measured after the new width has been applied, so a height that depends on
        // the width sees the final one. With neither a group nor a label enabled, the old size
        // comes back and nothing is written.
        const float h = preferred(Axis::Vertical);
        if (h != size.y) rt->SetSizeWithCurrentAnchors(Axis::Vertical, h);
    }
}

}  // namespace ui
}  // namespace engine
