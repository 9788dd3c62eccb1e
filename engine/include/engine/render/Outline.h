#pragma once
// The outline highlight: a coloured rim drawn around the meshes of an object and of its
// children. The game has two kinds on its objects (a general one and a separate one for enemies)
// that it switches and colours independently; both are the same highlight to the renderer.
//
// An outline is drawn while it is enabled and its object is active in the hierarchy. It covers
// every mesh renderer that is drawn in its object's subtree (inactive children and disabled
// renderers are left out). Two outlines over the same mesh are both drawn; the wider one shows
// outside the other.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class OutlineHighlight : public Component {
public:
    static constexpr float kDefaultWidth = 2.0f;

    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // Pixels on the screen; negative values clamp to 0.
    float width() const { return width_; }
    void set_width(float pixels);

    // Which of the two kinds this is (for the renderer's bookkeeping and log lines).
    virtual const char* kind() const = 0;

private:
    Color color_ = Color::white;
    float width_ = kDefaultWidth;
};

class Outline : public OutlineHighlight {
public:
    const char* kind() const override { return "Outline"; }
};

class OutlineFx : public OutlineHighlight {
public:
    const char* kind() const override { return "OutlineFx"; }
};

}  // namespace engine
