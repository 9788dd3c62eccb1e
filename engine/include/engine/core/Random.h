#pragma once
// Seedable pseudo-random numbers: xorshift128 with its four words seeded from one 32-bit seed by
// the classic multiply-add recurrence (s[i] = s[i-1] * 1812433253 + 1). Integer arithmetic only,
// so a seed gives the same sequence on every platform and compiler.
//
// Random's static functions read one process-wide generator: the game's own randomness comes
// from there, and a determinism run seeds it with InitState. It is not thread-safe: use it from
// the main thread, and give worker threads or simulations their own Random::Generator.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    struct State {
        std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    // One independent stream with the same operations as the static functions.
    class Generator {
    public:
        // Seeded as if by InitState(0).
        Generator() { InitState(0); }
        explicit Generator(std::uint32_t seed) { InitState(seed); }

        void InitState(std::uint32_t seed);
        State GetState() const { return state_; }
        void SetState(const State& state);

        // Next raw 32-bit output.
        std::uint32_t NextUInt();
        // Integer in [MININCLUSIVE, MAXEXCLUSIVE); MININCLUSIVE when the range is empty.
        int Range(int minInclusive, int maxExclusive);
        // Float in [MIN, MAX], both ends reachable; MIN > MAX is allowed (the range runs backwards).
        float Range(float min, float max);
        // Float in [0, 1], both ends reachable, in steps of 1 / 8388607.
        float value();
        // Uniform point inside (or on) the unit sphere / circle.
        Vector3 insideUnitSphere();
        Vector2 insideUnitCircle();
        // Uniform point on the unit sphere.
        Vector3 onUnitSphere();
        // Uniform random rotation.
        Quaternion rotation();

    private:
        State state_;
    };

    Random() = delete;

    // Reseeds the shared generator. Until the first call it is seeded as if by InitState(0); the
    // program seeds it from the clock at start when it wants varied runs.
    static void InitState(std::uint32_t seed) { Shared().InitState(seed); }
    static State GetState() { return Shared().GetState(); }
    static void SetState(const State& state) { Shared().SetState(state); }

    static int Range(int minInclusive, int maxExclusive) { return Shared().Range(minInclusive, maxExclusive); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float value() { return Shared().value(); }
    static Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }
    static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
    static Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
    static Quaternion rotation() { return Shared().rotation(); }

    // The process-wide generator behind the static functions.
    static Generator& Shared();
};

}  // namespace engine
