#pragma once
// The level's defeat conditions, set at design time on the game manager: with Health a level is
// lost when the helicopter's health is used up, with Clip when a clip runs dry under the clip
// rule (and the top bar and the defeat popup then show the ammunition).

#include <cstdint>

namespace Managers {

enum class EndControl : std::int32_t {
    None = 0,
    Health = 1,
    Clip = 2,
};

constexpr EndControl operator|(EndControl a, EndControl b) {
    return static_cast<EndControl>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr EndControl operator&(EndControl a, EndControl b) {
    return static_cast<EndControl>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// FLAGS holds every flag of WHICH.
constexpr bool HasFlag(EndControl flags, EndControl which) { return (flags & which) == which; }

}  // namespace Managers
