#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr std::uint32_t kSeedMultiplier = 1812433253u;

}  // namespace

void Random::Generator::InitState(std::uint32_t seed) {
    state_.s0 = seed;
    state_.s1 = state_.s0 * kSeedMultiplier + 1u;
    state_.s2 = state_.s1 * kSeedMultiplier + 1u;
    state_.s3 = state_.s2 * kSeedMultiplier + 1u;
}

void Random::Generator::SetState(const State& state) {
    // All-zero is the one state xorshift never leaves; fall back to the default seed.
    if (state == State{}) {
        InitState(0);
        return;
    }
    state_ = state;
}

std::uint32_t Random::Generator::NextUInt() {
    const std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int Random::Generator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextUInt() % span);
}

float Random::Generator::Range(float min, float max) {
    const float t = value();
    // Weighted this way both ends come out exactly at t = 0 and t = 1.
    return min * (1.0f - t) + max * t;
}

float Random::Generator::value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

Vector3 Random::Generator::insideUnitSphere() {
    // Rejection keeps the distribution uniform; about half the draws are accepted.
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::Generator::insideUnitCircle() {
    const float angle = value() * 2.0f * Mathf::PI;
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::Generator::onUnitSphere() {
    // Uniform height and longitude give a uniform sphere (Archimedes' hat-box theorem).
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * 2.0f * Mathf::PI;
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * r, std::sin(angle) * r, z};
}

Quaternion Random::Generator::rotation() {
    const float u1 = value();
    const float a = value() * 2.0f * Mathf::PI;
    const float b = value() * 2.0f * Mathf::PI;
    const float s1 = std::sqrt(1.0f - u1);
    const float s2 = std::sqrt(u1);
    return Quaternion{s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)}.normalized();
}

Random::Generator& Random::Shared() {
    // Process-wide by design: the game's randomness is one seedable stream.
    static Generator shared;
    return shared;
}

}  // namespace engine
