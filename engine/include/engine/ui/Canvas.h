#pragma once
// Canvases, their scaling from the reference resolution, canvas groups and the screen's safe area.
//
// A root canvas is a Canvas on a root game object with a RectTransform: a screen-space overlay.
// It keeps its own transform so that world coordinates under it are screen pixels (origin
// bottom-left): position = the screen's centre, scale = the scale factor, no rotation, and its
// rect is the screen's size divided by the scale factor, in canvas units. It follows
// Screen::width()/height() on activation, at every UI layout pass and whenever one of its
// elements is queried after a resize. A Canvas below another canvas is an ordinary element: it
// draws and takes the pointer with its root canvas. Disabling a root canvas component hides its
// whole tree from drawing and from the pointer.
//
// Drawing and pointer order: root canvases by sortingOrder (higher on top), equal orders by
// creation (the later one on top); inside a canvas depth-first in sibling order, so a child is
// on top of its parent and a later sibling on top of an earlier one.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;
class GameObject;

namespace ui {

class RectTransform;

class Canvas : public Component {
public:
    // Higher draws on top and takes the pointer first.
    int sortingOrder = 0;
    // Canvas units to pixels when no CanvasScaler is on the object; values <= 0 read as 1.
    float scaleFactor = 1.0f;

    // True for a canvas with no canvas above it.
    bool isRootCanvas() const;
    // The top-most canvas at or above this one.
    Canvas* rootCanvas() const;
    // Pixels per canvas unit in effect (the scaler's, else scaleFactor).
    float effectiveScaleFactor() const;
    // The canvas's size in canvas units (root canvases: screen size / scale factor).
    Vector2 size() const;

    // Applies the screen size and the scale factor to a root canvas now when either changed
    // since the last time. Cheap when nothing changed.
    void Sync();

    // Enabled root canvases of WORLD that are active in the hierarchy, bottom first (see the
    // header comment). Cost: the number of canvases.
    static std::vector<Canvas*> RootCanvases(World& world);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float syncedScale_ = -1.0f;
    int syncedWidth_ = -1;
    int syncedHeight_ = -1;
};

enum class ScaleMode : int {
    // One canvas unit is scaleFactor pixels.
    ConstantPixelSize = 0,
    // Scaled so the reference resolution fits the screen, matched by width, height or between.
    ScaleWithScreenSize = 1,
};

// Sits on a root canvas's object and sets the canvas's scale factor from the screen size.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    // 0: the canvas is as wide as the reference; 1: as high; between: a blend in log space, so
    // 0.5 gives the geometric mean of the two ratios.
    float matchWidthOrHeight = 0.0f;
    // ConstantPixelSize mode only.
    float scaleFactor = 1.0f;

    // The scale factor for a screen of WIDTH x HEIGHT pixels. A reference size component <= 0
    // reads as the default reference; the result is always above 0.
    float ComputeScaleFactor(int width, int height) const;
};

// Alpha, interactivity and pointer blocking of a subtree. Groups multiply down the hierarchy:
// the effective alpha is the product of the alphas of the enabled groups on the object and its
// ancestors, up to and including the first one that ignores its parent groups; interactable and
// blocksRaycasts hold only when every such group allows them. A disabled group counts as absent.
class CanvasGroup : public Component {
public:
    // Clamped to [0, 1] on the way in.
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    // False: selectables below are not interactable and pointer presses below reach no handler
    // (the elements still cover what lies under them).
    bool interactable = true;
    // False: the graphics below are invisible to the pointer (it passes through them).
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The rules above, for OBJECT.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

// The part of the screen that is not covered by notches or rounded corners, in pixels (origin
// bottom-left). The whole screen unless set: the window or a test may set it. Process-wide; main
// thread only.
class SafeArea {
public:
    SafeArea() = delete;
    // The set area clipped to the screen, or the whole screen.
    static Rect Get();
    static void Set(const Rect& pixels);
    static void Reset();
    // Stretches ELEMENT over the safe area of the screen: anchors become the safe area's fractions
    // of its root canvas (the whole canvas when none), offsets zero. For a full-screen child of a
    // root canvas.
    static void Fit(RectTransform& element);
};

}  // namespace ui
}  // namespace engine
