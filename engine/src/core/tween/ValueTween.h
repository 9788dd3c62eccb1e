#pragma once
// The tween of one value through a getter and a setter, for every TweenValue type.

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/tween/TweenCore.h"
#include "engine/core/Math.h"

namespace engine::detail {

// Interpolation with exact ends: float arithmetic would land a hair off the end value, and the
// end of a tween (or of a yoyo back to its start) must be exactly what was asked for.
inline float Interpolate(float a, float b, float e) {
    return e == 0.0f ? a : (e == 1.0f ? b : a + (b - a) * e);
}
// Ints interpolate in double (counters reach millions, beyond float's exact integers) and round
// half to even.
inline int Interpolate(int a, int b, float e) {
    if (e == 0.0f) return a;
    if (e == 1.0f) return b;
    const double v = static_cast<double>(a) + (static_cast<double>(b) - a) * static_cast<double>(e);
    double r = std::floor(v);
    const double rest = v - r;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<int>(std::clamp(r, -2147483648.0, 2147483647.0));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float e) {
    return e == 0.0f ? a : (e == 1.0f ? b : Vector2::LerpUnclamped(a, b, e));
}
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float e) {
    return e == 0.0f ? a : (e == 1.0f ? b : Vector3::LerpUnclamped(a, b, e));
}
inline Color Interpolate(const Color& a, const Color& b, float e) {
    return e == 0.0f ? a : (e == 1.0f ? b : Color::LerpUnclamped(a, b, e));
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float e) {
    return e == 0.0f ? a : (e == 1.0f ? b : Quaternion::SlerpUnclamped(a, b, e));
}

// The end of the next Incremental loop: as far again as START to END.
template <class T>
T NextLoopEnd(const T& start, const T& end, const T& loopEnd) {
    return loopEnd + (end - start);
}
template <>
inline int NextLoopEnd<int>(const int& start, const int& end, const int& loopEnd) {
    return static_cast<int>(static_cast<long long>(loopEnd) + (static_cast<long long>(end) - start));
}
template <>
inline Quaternion NextLoopEnd<Quaternion>(const Quaternion& start, const Quaternion& end, const Quaternion& loopEnd) {
    return (end * Quaternion::Inverse(start)) * loopEnd;
}

template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
        : TweenCore(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void ReadStart() override {
        start_ = get_ ? get_() : end_;
        loopStart_ = start_;
        loopEnd_ = end_;
    }
    void Write(float e) override {
        if (set_) set_(Interpolate(loopStart_, loopEnd_, e));
    }
    void ShiftLoop() override {
        const T next = NextLoopEnd(start_, end_, loopEnd_);
        loopStart_ = loopEnd_;
        loopEnd_ = next;
    }
    void ResetLoops() override {
        loopStart_ = start_;
        loopEnd_ = end_;
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    T start_{};
    T loopStart_{};
    T loopEnd_{};
};

}  // namespace engine::detail
