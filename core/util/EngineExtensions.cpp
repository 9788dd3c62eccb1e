/*
 * Stateless helpers for logging, child picking, layer tests and screen projection. The log calls
 * build their text through one shared prefix function, so they differ only in severity.
 */
#include "core/util/EngineExtensions.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace Extensions {

namespace {

std::string Line(const engine::Component& component, std::string_view message) {
    return engine::text::Concat({"[", EngineExtensions::TextOf(component), "]: ", message});
}

}  // namespace

std::string EngineExtensions::TextOf(const engine::Component& component) {
    return component.name() + " (" + component.TypeName() + ")";
}

void EngineExtensions::Log(const engine::Component& component, std::string_view message) {
    engine::log::Info(Line(component, message));
}

void EngineExtensions::LogWarning(const engine::Component& component, std::string_view message) {
    engine::log::Warning(Line(component, message));
}

void EngineExtensions::LogError(const engine::Component& component, std::string_view message) {
    engine::log::Error(Line(component, message));
}

engine::Transform* EngineExtensions::RandomChild(const engine::Transform& transform) {
    const int count = transform.childCount();
    // Without children there is no valid index to draw, so this returns before Random is asked.
    if (count == 0) return nullptr;
    return transform.children()[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

bool EngineExtensions::Includes(int mask, int layer) {
    // The shift count is the layer modulo 32 as a shift of a 32-bit number takes it: its low five
    // bits, so a negative layer shifts by a valid count too.
    const std::uint32_t bit = std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31u);
    // Mask 12 with layer 35 tests bit 3: 12 & 8 is 8, so true. Layer -1 becomes 31, whose masked
    // result is negative or zero, so false.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mask) & bit) > 0;
}

engine::Vector3 EngineExtensions::WorldToScreenPointProjected(const engine::Camera& camera,
                                                              const engine::Vector3& worldPos) {
    const engine::Transform& view = camera.transform();
    const engine::Vector3 forward = view.forward();
    // Signed distance from the camera plane along the view direction, negative behind it.
    const float d = engine::Vector3::Dot(forward, worldPos - view.position());
    engine::Vector3 point = worldPos;
    // A point 2 units behind has d = -2 and moves forward 2.02, ending 0.02 in front.
    if (d <= 0.0f) point = point + forward * (1.01f * std::fabs(d));
    return camera.WorldToScreenPoint(point);
}

}  // namespace Extensions
