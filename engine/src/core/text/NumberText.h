#pragma once
// Shared number-to-text pieces of engine::text, used by the public helpers and by Format.

#include <cstddef>
#include <string>

namespace engine::text::detail {

// "NaN", "Infinity" or "-Infinity".
std::string NonFiniteText(double value);
// VALUE with DECIMALS decimals, rounded half away from zero on its exact binary value,
// optionally with groups of thousands; never "-0".
std::string DecimalText(double value, int decimals, bool grouped);
// An integer given as sign and magnitude, grouped, with DECIMALS zero decimals.
std::string GroupedInteger(bool negative, unsigned long long magnitude, int decimals);
// An integer zero-padded to WIDTH digits after the sign.
std::string PaddedInteger(bool negative, unsigned long long magnitude, int width);
// Plain or E-notation layout of the shortest digits SCI (as printed by to_chars in scientific form).
std::string ShortestText(const char* sci, std::size_t len, bool negative);

}  // namespace engine::text::detail
