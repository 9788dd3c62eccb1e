#pragma once
// A light: directional (like the sun: only its direction counts), point (from its position, out
// to its range) or spot (a cone of spotAngle degrees along its forward axis, out to its range).
// It lights what the renderer draws while it is enabled and its object is active in the
// hierarchy. Its direction is the object's forward (+Z) axis.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType : std::uint8_t { Directional, Point, Spot };
enum class LightShadows : std::uint8_t { None, Hard, Soft };

class Light : public Component {
public:
    LightType type() const { return type_; }
    void set_type(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    // Brightness multiplier of the colour; negative values clamp to 0.
    float intensity() const { return intensity_; }
    void set_intensity(float value);
    // World units (point and spot); negative values clamp to 0.
    float range() const { return range_; }
    void set_range(float value);
    // Full cone angle in degrees (spot), kept within [1, 179].
    float spotAngle() const { return spotAngle_; }
    void set_spotAngle(float degrees);
    LightShadows shadows() const { return shadows_; }
    void set_shadows(LightShadows s) { shadows_ = s; }
    // Layers it lights (bit i: layer i); every layer by default.
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int mask) { cullingMask_ = mask; }

    // Enabled lights on active objects of the current world, in creation order (of TYPE only,
    // in the second form). Cost: every component of the world.
    static std::vector<Light*> GetLights();
    static std::vector<Light*> GetLights(LightType type);

private:
    LightType type_ = LightType::Directional;
    Color color_ = Color::white;
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    int cullingMask_ = -1;
};

}  // namespace engine
