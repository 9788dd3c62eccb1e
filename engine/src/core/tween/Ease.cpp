// The ease curves. Computed in double so that the curves with large intermediate terms (the
// elastic and bounce ones) keep their shape in float output; the ends are pinned exactly.

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Tween.h"

namespace engine::tween {
namespace {

constexpr double kPi = std::numbers::pi;
// Overshoot of the Back curves: about 10 % past the end.
constexpr double kBack = 1.70158;
// InOut halves the curve and with it the overshoot; the larger constant brings it back to about 10
// %.
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal curvature. Since n is d squared, neighbours meet at exactly 1: at t = 1
// / d the first gives 1, and the second gives 0.25 + 0.75.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Mirrors an In curve into its InOut form.
template <class F>
double InOut(double t, F in) {
    // The second half is the first one turned about the middle. For a quadratic, t = 0.75 gives 1
    // - 0.25 / 2 = 0.875. IN must reach 1 at 1, or the halves would not join.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double InElastic(double t) {
    constexpr double c = 2.0 * kPi / 3.0;
    // The swing doubles with every 0.1 of t and repeats every 0.3. At 1 the sine is -1, so the
    // result is 1; at 0 about -0.0005 remains, which is why Evaluate pins the start.
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * c);
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad: return InOut(t, [](double u) { return u * u; });
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic: return InOut(t, [](double u) { return u * u * u; });
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart: return InOut(t, [](double u) { return u * u * u * u; });
        case Ease::InBack: return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return InOut(t, [](double u) { return (kBackInOut + 1.0) * u * u * u - kBackInOut * u * u; });
        case Ease::InElastic: return InElastic(t);
        // An Out curve is its In curve run backwards and flipped; the bounce pair uses the same
        // identity the other way round.
        case Ease::OutElastic: return 1.0 - InElastic(1.0 - t);
        case Ease::InOutElastic: return InOut(t, InElastic);
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](double u) { return 1.0 - OutBounce(1.0 - u); });
    }
    // Reached only by a value that is no enumerator, which is treated as linear.
    return t;
}

struct EaseEntry {
    Ease ease;
    const char* name;
};

// Serves both name lookups, so a new curve needs an entry here and a larger count. A count above
// the number of entries would leave null names, which Folded can't take.
constexpr std::array<EaseEntry, 22> kEases{{
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// Lower case without the separators people write between the words of a name.
std::string Folded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '-' || c == '_' || c == ' ') continue;
        // tolower is undefined for negative values other than EOF, hence the cast for bytes above
        // 127.
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // NaN lands on 0 too: a broken time never produces a broken value.
    if (!(t > 0.0f)) return 0.0f;
    // Only time is limited to 0..1: the Back and Elastic curves go outside that range in between,
    // and callers get those values as they are.
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Curve(ease, static_cast<double>(t)));
}

const char* EaseName(Ease ease) {
    for (const EaseEntry& e : kEases)
        if (e.ease == ease) return e.name;
    // The same fallback as in Curve: an unknown value is called what it is computed as.
    return "Linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    // Both sides are folded, so "in-out_quad" and "InOutQuad" both match as "inoutquad". Text that
    // folds to nothing matches no entry and gives nullopt.
    const std::string wanted = Folded(name);
    for (const EaseEntry& e : kEases)
        if (Folded(e.name) == wanted) return e.ease;
    return std::nullopt;
}

}  // namespace engine::tween
