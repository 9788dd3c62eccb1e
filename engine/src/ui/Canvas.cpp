// Canvases, scalers, canvas groups and the safe area.

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/Internal.h"

namespace engine {
namespace ui {

CanvasList& CanvasList::Of(World& world) {
    if (auto* list = world.GetService<CanvasList>()) return *list;
    return world.OwnService(std::make_unique<CanvasList>());
}

// A disabled canvas above still owns the subtree (it just draws nothing), as for RectTransform.
bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    // Each canvas met on the way up replaces the one before, so the outermost wins; with none
    // above, the canvas is its own root.
    Canvas* found = const_cast<Canvas*>(this);
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

float Canvas::effectiveScaleFactor() const {
    // An enabled scaler on the same object decides alone. Otherwise the canvas's own factor is
    // used, with zero, negative or NaN read as 1, since size() and Sync divide by the result.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(Screen::width(), Screen::height());
    return scaleFactor > 0.0f ? scaleFactor : 1.0f;
}

Vector2 Canvas::size() const {
    if (const RectTransform* rt = RectOf(gameObject())) return rt->rect().size();
    // Without a rect transform the size is worked out in canvas units: a screen 1920 pixels wide
    // at factor 2 is 960 units wide.
    const float s = effectiveScaleFactor();
    return Vector2(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
}

// The root canvas's transform maps canvas units to screen pixels: centred on the screen, scaled
// by the scale factor. Children are re-placed against the new rectangle (RectTransform rules).
void Canvas::Sync() {
    if (!isRootCanvas()) return;
    RectTransform* rt = RectOf(gameObject());
    if (!rt) return;
    const int w = Screen::width();
    const int h = Screen::height();
    const float s = effectiveScaleFactor();
    const Vector3 centre(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, 0.0f);
    // The placement is compared as well as the size, so a root canvas that was moved, scaled or
    // rotated is put back even when the screen hasn't changed.
    const bool placed = rt->localPosition() == centre && rt->localScale() == Vector3(s, s, s) &&
                        rt->localRotation() == Quaternion::identity;
    if (w == syncedWidth_ && h == syncedHeight_ && s == syncedScale_ && placed) return;
    // Recorded first: the re-placement below queries rectangles, which ask for a sync again.
    syncedWidth_ = w;
    syncedHeight_ = h;
    syncedScale_ = s;
    rt->ResolveChain();
    RectTransform::ResolveTree(*rt);
    rt->anchorMin_ = Vector2(0.5f, 0.5f);
    rt->anchorMax_ = Vector2(0.5f, 0.5f);
    rt->pivot_ = Vector2(0.5f, 0.5f);
    // The size is in canvas units, and the scale set below brings it back to pixels: 1920 x 1080
    // at a factor of 1.5 gives 1280 x 720.
    rt->sizeDelta_ = Vector2(static_cast<float>(w) / s, static_cast<float>(h) / s);
    rt->set_localRotation(Quaternion::identity);
    rt->set_localScale(Vector3(s, s, s));
    if (rt->parent()) rt->set_position(centre);
    else rt->set_localPosition(centre);
    RectTransform::ResolveTree(*rt);
}

std::vector<Canvas*> Canvas::RootCanvases(World& world) {
    std::vector<Canvas*> out;
    CanvasList& list = CanvasList::Of(world);
    // References to destroyed canvases go first, because the loop below uses the pointer without a
    // null test.
    std::erase_if(list.canvases, [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& ref : list.canvases) {
        Canvas* c = ref.get();
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Lower sorting orders come first. Equal ones are ordered by instance ID, so the result
        // doesn't depend on which canvas was enabled first.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void Canvas::Awake() { Sync(); }

void Canvas::OnEnable() {
    CanvasList& list = CanvasList::Of(world());
    const Ref<Canvas> self(this);
    // A canvas is listed at most once; a second entry would make RootCanvases return it twice.
    if (std::find(list.canvases.begin(), list.canvases.end(), self) == list.canvases.end())
        list.canvases.push_back(self);
    Sync();
}

void Canvas::OnDisable() {
    CanvasList& list = CanvasList::Of(world());
    const Ref<Canvas> self(this);
    std::erase_if(list.canvases, [&](const Ref<Canvas>& c) { return !c || c == self; });
}

float CanvasScaler::ComputeScaleFactor(int width, int height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Unusable reference sides fall back to 1920 x 1080 and screen sides are raised to at least 1,
    // so the logarithms below aren't taken of zero or a negative number.
    const float rw = referenceResolution.x > 0.0f ? referenceResolution.x : 1920.0f;
    const float rh = referenceResolution.y > 0.0f ? referenceResolution.y : 1080.0f;
    const float w = static_cast<float>(std::max(width, 1));
    const float h = static_cast<float>(std::max(height, 1));
    const float m = Mathf::Clamp01(std::isnan(matchWidthOrHeight) ? 0.0f : matchWidthOrHeight);
    const float logW = std::log2(w / rw);
    const float logH = std::log2(h / rh);
    // Blending logarithms makes opposite ratios cancel out. With width at twice the reference,
    // height at half and m at 0.5, the logs 1 and -1 meet at 0 and the factor is 1, where a plain
    // average of the ratios would give 1.25.
    const float s = std::exp2(Mathf::LerpUnclamped(logW, logH, m));
    return s > 0.0f && std::isfinite(s) ? s : 1.0f;
}

// NaN is caught before the clamp because comparisons with it are false and could let it through;
// it would then spread through the products in EffectiveAlpha.
void CanvasGroup::set_alpha(float a) { alpha_ = std::isnan(a) ? 0.0f : Mathf::Clamp01(a); }

namespace {

// Calls F on every group that counts for OBJECT, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled()) continue;
            f(*g);
            // The flag is acted on only after the inner loop, so all enabled groups on this object
            // count, even those listed after the one that ignores its parents.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1.0f;
    // Alphas multiply: a group at 0.5 inside another at 0.5 gives 0.25, and an object with no
    // group stays at 1.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

// The walk applies the same rules top-down: a group that ignores its parents starts afresh.
void ApplyObject(const GameObject& object, ElementState& state) {
    // The reset is decided in a pass of its own. Done inside the loop below, it would wipe out the
    // effect of groups listed earlier on the same object. Clipping is left alone, so masks higher
    // up still apply to a group that ignores its parents.
    bool reset = false;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && g->ignoreParentGroups) reset = true;
    if (reset) {
        state.alpha = 1.0f;
        state.interactable = true;
        state.blocksRaycasts = true;
    }
    for (const auto& c : object.components()) {
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) {
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        } else if (auto* m = dynamic_cast<const RectMask*>(c.get()); m && m->enabled()) {
            if (const RectTransform* rt = m->rectTransform()) {
                const Rect r = rt->screenRect();
                // The first mask sets the clip outright, as there is nothing valid to intersect
                // with until clipped is true; nested masks can then only shrink it.
                state.clip = state.clipped ? Intersect(state.clip, r) : r;
                state.clipped = true;
            }
        }
    }
}

namespace {

struct SafeAreaState {
    bool set = false;
    Rect pixels;
};

SafeAreaState& SafeAreaSlot() {
    // One slot for the whole process, built on first use, so every world sees the same safe area.
    static SafeAreaState state;
    return state;
}

}  // namespace

Rect SafeArea::Get() {
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const SafeAreaState& s = SafeAreaSlot();
    if (!s.set) return screen;
    // A rectangle given with negative sides is put the right way round, then cut to the screen. If
    // nothing is left, the full screen is returned, so callers don't get an empty area.
    const Rect r = Intersect(s.pixels.Normalized(), screen);
    return r.width > 0.0f && r.height > 0.0f ? r : screen;
}

void SafeArea::Set(const Rect& pixels) {
    // Stored as given; Get does the clipping, so the result follows later changes of screen size.
    SafeAreaSlot().set = true;
    SafeAreaSlot().pixels = pixels;
}

void SafeArea::Reset() { SafeAreaSlot() = SafeAreaState{}; }

void SafeArea::Fit(RectTransform& element) {
    const Rect safe = Get();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // Anchors are fractions of the screen: a safe area from x 192 to 1728 on a 1920 pixel screen
    // gives 0.1 and 0.9. With the size delta and position at zero, the element fills exactly that
    // span of its parent. The anchors are computed once, so Fit has to be called again after the
    // safe area or the screen changes.
    element.SetAnchors(Vector2(safe.xMin() / w, safe.yMin() / h), Vector2(safe.xMax() / w, safe.yMax() / h));
    element.set_sizeDelta(Vector2::zero);
    element.set_anchoredPosition(Vector2::zero);
}

}  // namespace ui
}  // namespace engine
