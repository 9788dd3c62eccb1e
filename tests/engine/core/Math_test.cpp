/*
 * Pins down the numeric contracts of the engine's math types: rounding and wrapping rules, the
 * +Z-forward axis convention, Euler order, matrix layout, and what degenerate input such as zero
 * vectors or singular matrices yields. The tests share no state, so they can run in any order.
 * Many walk a table of cases and stream the input into the failure message; the checks are
 * non-fatal, so one bad row does not hide the others. Vectors are compared through ExpectNear or
 * the types' own tolerant equality, while rotations go through ExpectSameRotation, which measures
 * the angle between them instead of comparing components.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Absolute, not relative, and also applied to angles in degrees, so it suits values of modest
// size; tests with larger numbers or accumulated error pass their own bound.
constexpr float kTol = 1e-4f;

// Checks the components one by one, so a failure names the axis that is off, while the message
// prints both whole vectors for context.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tol) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tol) << actual << " vs " << expected;
}

// Measures the turn between the two in degrees. A quaternion and its negation therefore count as
// equal here, although operator== tells them apart.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float maxDegrees = 0.01f) {
    EXPECT_LE(Quaternion::Angle(a, b), maxDegrees) << a << " vs " << b;
}

// ---- Mathf ----

TEST(Mathf, RoundIsHalfToEven) {
    // Ties go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. The last row holds the
    // largest float below one half: adding 0.5 to it rounds up to 1.0, so a floor(x + 0.5)
    // implementation would wrongly return 1.
    const struct {
        float in;
        float out;
    } cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},  {-0.5f, -0.0f}, {-1.5f, -2.0f},
                 {-2.5f, -2.0f}, {2.4999f, 2.0f}, {2.5001f, 3.0f}, {-2.6f, -3.0f}, {7.0f, 7.0f},   {0.49999997f, 0.0f}};
    for (const auto& c : cases) {
        // Floating-point equality treats 0.0 and -0.0 as the same, so the -0.5 row does not check
        // the sign of the zero.
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

// A plain cast of NaN or of a float outside the int range is undefined in C++, so these results
// depend on explicit handling before the cast.
TEST(Mathf, IntConversionsSaturateAndTreatNanAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    EXPECT_EQ(Mathf::FloorToInt(nan), 0);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    // Floor and ceil differ from truncation on opposite sides of zero: -0.5 floors to -1, where a
    // bare cast would give 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
}

TEST(Mathf, SignClampAndLerpEdges) {
    // Sign has no zero result: both zeros count as positive, so callers can multiply by it without
    // losing the value.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    // Lerp clamps t to 1 and stops at 4, while the unclamped form carries on to 2 + 2 * 1.5 = 5.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    // Equal ends would divide by zero; the answer is defined as 0 whatever the value is.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 25.0f), 1.0f);
    // A descending range works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    // The third argument is the blend factor, not a value to place between two edges: 3 * 0.25 - 2
    // * 0.125 = 0.5, giving 5.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -2.0f, 8.0f}), -2.0f);
    EXPECT_EQ(Mathf::Max({3, -2, 8}), 8);
    // An empty list yields 0 instead of reading a first element that does not exist.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(Mathf, RepeatAndPingPongWrapNegativeInput) {
    // Repeat stays in [0, length) by flooring, so -1 with length 3 becomes -1 + 3 = 2. PingPong
    // folds a period of twice the length: -1 becomes 5 within 6, and 3 - |5 - 3| = 1. At t equal
    // to the length the two part ways: Repeat restarts at 0, PingPong is at its peak of 3.
    const struct {
        float t, length, repeat, pingPong;
    } cases[] = {{7.0f, 3.0f, 1.0f, 1.0f},   {-1.0f, 3.0f, 2.0f, 1.0f}, {3.0f, 3.0f, 0.0f, 3.0f},
                 {4.5f, 3.0f, 1.5f, 1.5f},   {-7.5f, 5.0f, 2.5f, 2.5f}, {0.0f, 2.0f, 0.0f, 0.0f},
                 {5.0f, 2.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " " << c.length;
    }
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // An exact half turn could go either way; it is reported as +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The raw difference is -810 degrees; dropping the two whole turns leaves -90.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720.0f, -90.0f), -90.0f);
    // The result continues from the start angle and is not wrapped: 350 + 20 * 0.5 = 360, not 0.
    // The next line shows t clamped to 1, which ends at 370, an equivalent of the target 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Lands exactly on the target when within reach, even across the wrap.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    // A negative step moves away from the target: 1 - 1 = 0.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.0f, 5.0f, -1.0f), 0.0f);
}

TEST(Mathf, NormalizeAndClampAngle) {
    // The signed form covers (-180, 180], so -180 turns into +180. The unsigned form covers [0,
    // 360). Adding 360 to -1e-6 rounds to exactly 360 in float, so that row needs special care to
    // come out as 0, and the strict less-than check below guards it.
    const struct {
        float in, to180, to360;
    } norm[] = {{180.0f, 180.0f, 180.0f}, {-180.0f, 180.0f, 180.0f}, {190.0f, -170.0f, 190.0f},
                {-190.0f, 170.0f, 170.0f}, {360.0f, 0.0f, 0.0f},     {-1e-6f, -1e-6f, 0.0f},
                {725.0f, 5.0f, 5.0f},      {-540.0f, 180.0f, 180.0f}};
    for (const auto& c : norm) {
        EXPECT_NEAR(Mathf::NormalizeAngle180(c.in), c.to180, 1e-4f) << c.in;
        EXPECT_NEAR(Mathf::NormalizeAngle360(c.in), c.to360, 1e-4f) << c.in;
        EXPECT_LT(Mathf::NormalizeAngle360(c.in), 360.0f) << c.in;
    }
    // Values beyond a full turn are brought back by one before clamping: 370 becomes 10 and -370
    // becomes -10. Exactly 360 is not reduced, so it clamps to the upper limit 80 and does not
    // count as 0.
    const struct {
        float angle, min, max, out;
    } clamp[] = {{370.0f, -80.0f, 80.0f, 10.0f}, {-370.0f, -80.0f, 80.0f, -10.0f}, {100.0f, -80.0f, 80.0f, 80.0f},
                 {360.0f, -80.0f, 80.0f, 80.0f}, {-90.0f, -80.0f, 80.0f, -80.0f},  {30.0f, -80.0f, 80.0f, 30.0f}};
    for (const auto& c : clamp) EXPECT_FLOAT_EQ(Mathf::ClampAngle(c.angle, c.min, c.max), c.out) << c.angle;
}

TEST(Mathf, Approximately) {
    // The tolerance grows with the operands: 5e-7 passes next to 1, and a gap of 0.5 passes next
    // to 1e6, while 1e-5 next to 1 does not.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Near zero a relative tolerance shrinks to almost nothing, so 1e-30 is different from 0; a
    // tiny absolute floor still lets Epsilon match it.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
}

TEST(Mathf, SmoothDampReachesWithoutOvershootFromEitherSide) {
    for (const float target : {10.0f, -10.0f}) {
        float current = 0.0f;
        // SmoothDamp takes the velocity by reference and updates it, so it must live outside the
        // loop; resetting it each step would restart the motion from rest.
        float velocity = 0.0f;
        float previous = current;
        // 200 steps of 1/30 s make about 6.7 s, some 22 smoothing times, which leaves ample room
        // to settle within 1e-3.
        for (int i = 0; i < 200; ++i) {
            current = Mathf::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 30.0f);
            // Monotonic approach: never past the target, never back.
            EXPECT_LE(std::fabs(target - current), std::fabs(target - previous));
            // Multiplying by the target's sign folds the -10 run onto the positive side, so the
            // same two bounds serve both directions.
            EXPECT_GE(current * Mathf::Sign(target), 0.0f);
            EXPECT_LE(current * Mathf::Sign(target), std::fabs(target));
            previous = current;
        }
        EXPECT_NEAR(current, target, 1e-3f);
    }
}

TEST(Mathf, SmoothDampStepAndLimits) {
    // One hand-computed step: omega 2, x 0.2, exp = 1 / 1.22108.
    float velocity = 0.0f;
    // The step starts from a change of -10 and a velocity of 0. The intermediate term is 2 * -10 *
    // 0.1 = -2, the new velocity (0 + 2 * 2) * 0.81895 = 3.27579, and the position 10 - 12 *
    // 0.81895 = 0.17264.
    EXPECT_NEAR(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 0.17264f, 1e-4f);
    EXPECT_NEAR(velocity, 3.27579f, 1e-4f);

    // The speed cap limits how far the spring pulls per step.
    velocity = 0.0f;
    float current = 0.0f;
    // Ten steps of 0.1 s last one second, so a cap of 2 units per second allows at most 2 units of
    // travel despite the target at 1000.
    for (int i = 0; i < 10; ++i) current = Mathf::SmoothDamp(current, 1000.0f, velocity, 0.5f, 2.0f, 0.1f);
    EXPECT_LE(current, 2.0f * 1.0f + 1e-3f);
    EXPECT_LE(velocity, 2.0f + 1e-3f);

    // No time passing leaves everything alone (and never divides by zero).
    velocity = 4.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(velocity, 4.0f);
    velocity = 0.0f;
    // Here time does pass, but the value already rests on the target, so it must stay there
    // exactly and the velocity must not turn into NaN.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.5f, Mathf::Infinity, 0.02f), 3.0f);
    EXPECT_FALSE(std::isnan(velocity));
}

TEST(Mathf, SmoothDampAngleGoesAcrossTheWrap) {
    float velocity = 0.0f;
    float angle = 350.0f;
    // The angle is fed back without wrapping, so it climbs towards 370; that is why it is
    // normalised before being compared with 10.
    for (int i = 0; i < 300; ++i) angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(Mathf::NormalizeAngle360(angle), 10.0f, 1e-2f);
    EXPECT_GT(angle, 350.0f);  // it went up through 360, not down through 180
}

// ---- Vectors ----

TEST(Vector, EqualityIsApproximate) {
    // Vector equality tolerates a difference of about 1e-6 but not 1e-4. The EXPECT_EQ checks on
    // vectors below rely on this and are not bitwise comparisons.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_EQ(Vector2(1, 2), Vector2(1, 2.000001f));
    EXPECT_NE(Vector2(1, 2), Vector2(1, 2.001f));
    EXPECT_EQ(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.000001f));
    EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.01f));
}

TEST(Vector, DirectionsAreLeftHanded) {
    // The ordinary cross formula gives (1,0,0) x (0,1,0) = (0,0,1), so with X right and Y up,
    // forward is +Z. Swapping the operands flips the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(-Vector3::forward, Vector3::back);
    EXPECT_EQ(-Vector3::right, Vector3::left);
    // Turning from forward to right is a positive turn about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, kTol);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, kTol);
}

TEST(Vector, NormalizeDropsTinyVectors) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector2(1e-6f, 0).normalized(), Vector2::zero);
    // A length of 2e-5 still normalises while 1e-6 above collapses to zero, so the cutoff lies
    // between the two.
    Vector3 v(0, 0, 2e-5f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::forward);
    EXPECT_EQ(Vector4(0, 0, 0, 5).normalized(), Vector4(0, 0, 0, 1));
}

TEST(Vector, AnglesAndProjections) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3(1, 0, 1)), 45.0f, kTol);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, kTol);
    // A zero vector has no direction; the angle is defined as 0 so that no NaN spreads from a
    // division by its length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // For almost parallel vectors rounding can push the cosine past 1, where acos returns NaN. The
    // loose bound is needed because acos is steep there: a cosine error of 1.2e-7 already shows up
    // as about 0.03 degrees.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 1, 1), Vector3(1, 1, 1) * 1.0000001f), 0.0f, 0.05f);
    // In 2D, counterclockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, kTol);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, kTol);

    // The axis need not be unit length: the dot product 8 over the squared length 4 gives 2, and 2
    // * (0, 2, 0) is (0, 4, 0). A zero axis would divide by zero, so it yields the zero vector.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5));
    // The part along the normal is subtracted twice: (1, -1, 0) - 2 * -1 * (0, 1, 0) = (1, 1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2.0f), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 0, 4)), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 0, 4)), Vector3(3, 5, 4));
}

TEST(Vector, MoveTowardsAndLerpStopAtTheTarget) {
    const Vector3 a(0, 0, 0), b(0, 3, 4);
    // The distance from a to b is 5, so a step of 1 covers one fifth of (0, 3, 4).
    EXPECT_EQ(Vector3::MoveTowards(a, b, 1.0f), Vector3(0, 0.6f, 0.8f));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 100.0f), b);
    // With no distance left there is no direction to step in, so the target must be returned
    // before dividing by the length.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(0, 6, 8));
    EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f), Vector2(1.5f, 2.0f));
    // Narrowing to 2D drops z, and widening back sets it to 0, so a round trip through Vector2
    // loses the depth.
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    Vector3 indexed(1, 2, 3);
    indexed[2] = 7;
    EXPECT_EQ(indexed[0] + indexed[1] + indexed[2], 10.0f);
}

TEST(Vector, RotateTowardsTurnsByTheGivenRadians) {
    // The direction and the length have separate limits: 45 of the 90 degrees are turned, while
    // the length grows from 1 towards 2 by at most 0.5, giving 1.5.
    const Vector3 turned = Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, Mathf::PI / 4.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 45.0f, 0.01f);
    EXPECT_NEAR(turned.magnitude(), 1.5f, kTol);
    // Oversized limits stop at the target and do not swing past it.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 10.0f), Vector3::right);
    // Opposite directions still turn (about some perpendicular axis).
    const Vector3 half = Vector3::RotateTowards(Vector3::forward, Vector3::back, Mathf::PI / 2.0f, 0.0f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward), 90.0f, 0.01f);
}

TEST(Vector, SlerpKeepsToTheArc) {
    // The length is blended along with the direction: halfway between 1 and 3 is 2, at 45 degrees.
    const Vector3 mid = Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, kTol);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward), 45.0f, 0.01f);
    EXPECT_EQ(Vector3::Slerp(Vector3::forward, Vector3::right, 7.0f), Vector3::right);
    // Opposite vectors have a zero cross product and so define no turning plane; the check asks
    // for 90 degrees without fixing the axis.
    EXPECT_NEAR(Vector3::Angle(Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f), Vector3::forward), 90.0f, 0.01f);
    // With a zero end there is no arc to follow, so the result is the straight blend: half of (0,
    // 2, 0).
    EXPECT_EQ(Vector3::Slerp(Vector3::zero, Vector3::up * 2.0f, 0.5f), Vector3::up);
}

TEST(Vector, SmoothDampVectorConvergesWithoutOvershoot) {
    Vector3 current(0, 0, 0);
    const Vector3 target(3, -4, 12);
    Vector3 velocity;
    float lastDistance = Vector3::Distance(current, target);
    for (int i = 0; i < 200; ++i) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
        const float d = Vector3::Distance(current, target);
        // The small slack absorbs float rounding once the distance has almost vanished.
        EXPECT_LE(d, lastDistance + 1e-5f);
        // Stays on the segment: never past the target.
        EXPECT_GE(Vector3::Dot(target - current, target), -1e-3f);
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 1e-3f);

    Vector2 v2;
    // The same distance, smoothing time and step gave 0.17264 without a cap in
    // SmoothDampStepAndLimits, so the bound of 0.1 really exercises the speed limit.
    Vector2 p2 = Vector2::SmoothDamp(Vector2(0, 0), Vector2(10, 0), v2, 1.0f, 1.0f, 0.1f);
    EXPECT_GT(p2.x, 0.0f);
    EXPECT_LE(p2.x, 0.1f + 1e-4f);  // capped at 1 unit per second
}

// ---- Quaternions ----

TEST(Quaternion, EulerFollowsTheEngineConvention) {
    // Rows with two angles fix the order. With {90, 90, 0}, pitch carries up to forward and yaw
    // then carries forward to right. With {30, 90, 0}, forward dips to (0, -0.5, cos 30) and yaw
    // swings its horizontal part onto X.
    const struct {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},   // yaw right
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{90, 0, 0}, Vector3::forward, Vector3::down},    // positive pitch tips the nose down
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{0, 0, 90}, Vector3::right, Vector3::up},        // roll
        {{0, 0, 90}, Vector3::up, Vector3::left},
        // Order: roll, then pitch, then yaw.
        {{90, 90, 0}, Vector3::up, Vector3::right},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{30, 90, 0}, Vector3::forward, Vector3(std::cos(Mathf::PI / 6), -0.5f, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "euler " << c.euler << " on " << c.in);
        ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
        // Rotating through a matrix must agree with rotating by the quaternion directly, so both
        // run on the same table.
        ExpectNear(Matrix4x4::Rotate(Quaternion::Euler(c.euler)).MultiplyVector(c.in), c.out);
    }
    // Quaternion products apply from right to left, so the rightmost factor, the roll about
    // forward, acts first and the yaw about up last.
    ExpectSameRotation(Quaternion::Euler(10, 20, 30), Quaternion::AngleAxis(20, Vector3::up) *
                                                          Quaternion::AngleAxis(10, Vector3::right) *
                                                          Quaternion::AngleAxis(30, Vector3::forward));
}

TEST(Quaternion, EulerAnglesReadBackInRange) {
    // Angles read back in [0, 360), so -10 becomes 350 and -45 becomes 315. The 89.5 degree rows
    // sit just short of straight down and straight up, where yaw and roll can still be told apart.
    const struct {
        Vector3 in;
        Vector3 out;
    } cases[] = {{{0, 0, 0}, {0, 0, 0}},       {{-10, 370, 0}, {350, 10, 0}},  {{10, 20, 30}, {10, 20, 30}},
                 {{0, -90, 0}, {0, 270, 0}},   {{0, 180, 0}, {0, 180, 0}},     {{45, 0, -45}, {45, 0, 315}},
                 {{89.5f, 30, 0}, {89.5f, 30, 0}}, {{-89.5f, 200, 10}, {270.5f, 200, 10}}};
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        SCOPED_TRACE(::testing::Message() << c.in << " -> " << e);
        for (int i = 0; i < 3; ++i) {
            // Compared as a wrapped difference, so a reading of 359.999 still matches an expected
            // 0.
            const float diff = Mathf::DeltaAngle(e[i], c.out[i]);
            EXPECT_NEAR(diff, 0.0f, 0.02f) << "component " << i;
        }
    }
}

TEST(Quaternion, EulerAnglesRoundTripForAnyRotation) {
    // A fixed seed keeps the sequence the same on each run, so a failure can be reproduced.
    Random::Generator rng(7);
    for (int i = 0; i < 500; ++i) {
        const Quaternion q = rng.rotation();
        const Vector3 e = q.eulerAngles();
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(e[k], 0.0f);
            EXPECT_LT(e[k], 360.0f);
        }
        // Compares the rotations and not the angles, since different Euler triples can describe
        // the same orientation. The bound is wider than the default to leave room for the
        // trigonometric round trip.
        ExpectSameRotation(Quaternion::Euler(e), q, 0.05f);
    }
    // Straight down and straight up, with roll folded into yaw.
    for (const Vector3 in : {Vector3(90, 30, 20), Vector3(-90, 0, 45), Vector3(90, 0, 0)}) {
        // At a pitch of 90 or -90 degrees, yaw and roll turn about the same vertical line, so
        // their separate values cannot be recovered. Looking down, roll is subtracted from yaw:
        // (90, 30, 20) is the same rotation as (90, 10, 0).
        const Quaternion q = Quaternion::Euler(in);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.05f);
        EXPECT_NEAR(q.eulerAngles().z, 0.0f, 1e-3f);
    }
}

TEST(Quaternion, EqualityAndAngle) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(q, q);
    // The same rotation in the other sign: unequal by the dot rule, yet no angle apart.
    EXPECT_NE(q, negated);
    EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 0.01f);
    // A yaw of 270 is reached by turning 90 the other way, and Angle reports that shorter turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 270, 0)), 90.0f, 0.01f);
    EXPECT_NE(Quaternion::identity, Quaternion::Euler(0, 1, 0));
    // A default-constructed quaternion is the identity, not four zeros, so it can be used as a
    // rotation straight away.
    EXPECT_EQ(Quaternion(), Quaternion::identity);
}

TEST(Quaternion, AngleAxisInverseAndNormalize) {
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
    // The axis need not be unit length.
    ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::forward, Vector3::right);
    const Quaternion q = Quaternion::Euler(33, -71, 12);
    ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::identity);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    // Four zeros describe no rotation and have no length to divide by; identity is the defined
    // fallback.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    const Quaternion n = Quaternion(0, 2, 0, 2).normalized();
    EXPECT_NEAR(Quaternion::Dot(n, n), 1.0f, 1e-6f);

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 0.01f);
    // The axis comes back at unit length although (1, 1, 0) went in.
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
    Quaternion::identity.ToAngleAxis(angle, axis);
    // The axis is left unchecked because any axis describes a turn of zero degrees.
    EXPECT_EQ(angle, 0.0f);
}

TEST(Quaternion, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::forward, Vector3::right);
    ExpectNear(Quaternion::LookRotation(Vector3::right) * Vector3::up, Vector3::up);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    // Looking straight down is parallel to the default up, so another up hint is passed to fix the
    // roll. The head then points forward, as with a pitch of 90.
    ExpectSameRotation(Quaternion::LookRotation(Vector3::down, Vector3::forward), Quaternion::Euler(90, 0, 0));

    const Vector3 dir(3, -2, 5);
    const Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::forward, dir.normalized());
    // Up stays in the plane of the world up and the view direction, on its side.
    const Vector3 up = q * Vector3::up;
    // The cross product is the normal of the plane holding the view direction and world up; a zero
    // dot product with it means the camera has no roll.
    EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(dir, Vector3::up).normalized()), 0.0f, kTol);
    EXPECT_GT(up.y, 0.0f);
    // Up parallel to the view still faces the view.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::LookRotation(Vector3(0, -3, 0)) * Vector3::forward, Vector3::down);
}

TEST(Quaternion, FromToRotation) {
    // Covers inputs that are not unit length, identical directions and opposite ones. Opposite
    // pairs have a zero cross product, so the rotation needs some other perpendicular axis.
    const struct {
        Vector3 from, to;
    } cases[] = {{Vector3::forward, Vector3::right}, {Vector3::up, Vector3(1, 1, 1)},  {Vector3(2, 0, 0), Vector3(0, 0, 3)},
                 {Vector3::forward, Vector3::back},  {Vector3::right, Vector3::left},  {Vector3::up, Vector3::down},
                 {Vector3(1, 2, 3), Vector3(1, 2, 3)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // A rotation keeps length, so both sides are normalised before comparing, as with (2, 0,
        // 0) and (0, 0, 3).
        ExpectNear(q * c.from.normalized(), c.to.normalized());
        // Many rotations carry one vector onto another; matching the angle between the vectors
        // demands the one without extra twist.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 0.01f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, SlerpLerpAndRotateTowards) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // Lerp and Slerp agree at the midpoint by symmetry. At other factors the normalised blend
    // moves at a different rate, so 0.5 is the value to compare with.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // The other sign of B is the same rotation: still the short way.
    const Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
    // Nearly equal inputs take the linear path and stay unit length.
    const Quaternion near = Quaternion::Slerp(a, Quaternion::Euler(0, 0.01f, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Dot(near, near), 1.0f, 1e-5f);

    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    // A limit of 120 degrees exceeds the 90 degree gap, so the result is the target itself.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120.0f), b);
    // A zero angle between the inputs must not end up as a divisor for the step fraction.
    EXPECT_EQ(Quaternion::RotateTowards(b, b, 1.0f), b);
}

// ---- Matrices ----

TEST(Matrix4x4, TrsMatchesScaleRotateTranslate) {
    const Vector3 pos(1, 2, 3);
    const Quaternion rot = Quaternion::Euler(20, 40, 60);
    const Vector3 scale(2, 0.5f, 3);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p(0.3f, -1.2f, 4.0f);
    // A point is scaled first, then rotated, then moved, so the scale acts along the object's own
    // axes.
    ExpectNear(m.MultiplyPoint3x4(p), rot * Vector3::Scale(scale, p) + pos);
    ExpectNear(m.MultiplyPoint(p), rot * Vector3::Scale(scale, p) + pos);
    // Vectors stand for directions, so the translation is left out while scale still applies.
    ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p));
    EXPECT_EQ(m.GetPosition(), pos);
    ExpectNear(m.lossyScale(), scale);
    ExpectSameRotation(m.rotation(), rot);
    // The rightmost factor acts first, which is why the product reads in the opposite order to the
    // operations.
    const Matrix4x4 composed = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-5f) << i;
    // Column-major storage: translation sits in elements 12..14.
    EXPECT_EQ(m.m[12], 1.0f);
    // The call operator takes row then column, so (0, 3) is element 3 * 4 + 0 = 12.
    EXPECT_EQ(m(0, 3), 1.0f);
}

TEST(Matrix4x4, InverseOfGeneralAndSingularMatrices) {
    Matrix4x4 general;
    // Stored by columns, this makes the bottom row 3, 0, 1, 5. An inverse that assumed an affine
    // bottom row of 0, 0, 0, 1 would fail on it, as it would on the perspective matrix below.
    const float values[16] = {2, 1, 0, 3, -1, 4, 2, 0, 0.5f, 0, 3, 1, 1, 2, -2, 5};
    for (int i = 0; i < 16; ++i) general.m[i] = values[i];
    for (const Matrix4x4& m : {general, Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 80, -30), {2, 3, 0.5f}),
                               Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f)}) {
        const Matrix4x4 product = m * m.inverse();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-4f) << r << "," << c;
        }
    }
    EXPECT_NEAR(general.determinant(), general.transpose().determinant(), 1e-3f);
    // A zero scale on one axis cannot be undone; the zero matrix is the result for a singular
    // input, so callers can detect it.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_TRUE((Matrix4x4::identity * Matrix4x4::identity).isIdentity());
}

TEST(Matrix4x4, CameraMatrices) {
    const Vector3 camPos(0, 10, -20);
    const Quaternion camRot = Quaternion::Euler(30, 45, 0);
    // Built by carrying a camera-local offset into the world, so the view matrix has to recover
    // exactly that offset.
    const Vector3 ahead = camPos + camRot * Vector3(0, 0, 7);
    const Vector3 rightOf = camPos + camRot * Vector3(2, 0, 0);
    // Engine view: in front of the camera is +Z, its right is +X.
    ExpectNear(Matrix4x4::WorldToCamera(camPos, camRot).MultiplyPoint3x4(ahead), Vector3(0, 0, 7));
    ExpectNear(Matrix4x4::WorldToCamera(camPos, camRot).MultiplyPoint3x4(rightOf), Vector3(2, 0, 0));
    // GL view looks down -Z.
    const Matrix4x4 view = Matrix4x4::WorldToCameraGL(camPos, camRot);
    ExpectNear(view.MultiplyPoint3x4(ahead), Vector3(0, 0, -7));
    // The near plane maps to depth -1, the far plane to +1, the view centre to x = y = 0.
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 2.0f, 0.5f, 100.0f);
    // The points have negative z because the projection expects the GL view space. MultiplyPoint
    // divides by w, which is needed to land on -1 and 1.
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -100.0f}).z, 1.0f, 1e-4f);
    // The top edge of a 60 degree view at distance 1 is tan(30).
    EXPECT_NEAR(proj.MultiplyPoint({0, std::tan(Mathf::PI / 6), -1}).y, 1.0f, 1e-4f);
    // The aspect ratio of 2 doubles the horizontal half-extent, so the right edge lies at twice
    // tan(30).
    EXPECT_NEAR(proj.MultiplyPoint({2 * std::tan(Mathf::PI / 6), 0, -1}).x, 1.0f, 1e-4f);
    const Matrix4x4 ortho = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
    // The arguments are left, right, bottom and top, so the 1920 by 1080 corner maps to (1, 1) and
    // the origin to (-1, -1).
    ExpectNear(ortho.MultiplyPoint({1920, 1080, 0}), Vector3(1, 1, 0));
    ExpectNear(ortho.MultiplyPoint({0, 0, 0}), Vector3(-1, -1, 0));
    // LookAt is the object's own matrix: its forward faces the target.
    const Matrix4x4 look = Matrix4x4::LookAt({1, 1, 1}, {1, 1, 5});
    // Two units along local forward from (1, 1, 1) towards (1, 1, 5) is (1, 1, 3).
    ExpectNear(look.MultiplyPoint3x4({0, 0, 2}), Vector3(1, 1, 3));
}

// ---- Colours and rectangles ----

TEST(Color, ConversionsAndOperators) {
    // Channels are clamped, then scaled by 255 and rounded to nearest: 0.5 gives 127.5 and so 128,
    // while 0.998 gives 254.49 and so 254. Truncation would fail the 0.5 row.
    const struct {
        float in;
        std::uint8_t out;
    } cases[] = {{0.0f, 0}, {1.0f, 255}, {1.5f, 255}, {-0.2f, 0}, {0.5f, 128}, {0.2f, 51}, {0.998f, 254}};
    for (const auto& c : cases) EXPECT_EQ(Color32(Color(c.in, 0, 0, 1)).r, c.out) << c.in;
    EXPECT_EQ(static_cast<Color>(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_EQ(Color::red * Color(0.5f, 1, 1, 0.5f), Color(0.5f, 0, 0, 0.5f));
    // Scaling by a number affects alpha as well; WithAlpha below replaces alpha and leaves the
    // colour channels alone.
    EXPECT_EQ(Color::white * 0.25f, Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::red.WithAlpha(0.3f), Color(1, 0, 0, 0.3f));
}

TEST(Color, HsvRoundTrip) {
    // Gray has no hue of its own, so it checks that zero saturation survives the round trip
    // without a division by the zero channel spread.
    for (const Color c : {Color::red, Color::yellow, Color(0.2f, 0.4f, 0.9f), Color(0.7f, 0.1f, 0.35f), Color::gray}) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        // Hue is a fraction of a turn, with 1 excluded because it is the same red as 0.
        EXPECT_LT(h, 1.0f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f) << c;
        EXPECT_NEAR(back.g, c.g, 1e-5f) << c;
        EXPECT_NEAR(back.b, c.b, 1e-5f) << c;
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green);
}

TEST(Rect, EdgesAndContainment) {
    const Rect r(10, 20, 100, 50);
    EXPECT_EQ(r.xMax(), 110.0f);
    EXPECT_EQ(r.yMax(), 70.0f);
    EXPECT_EQ(r.center(), Vector2(60, 45));
    EXPECT_EQ(r.size(), Vector2(100, 50));
    // The minimum edges are inside and the maximum edges outside, so two rectangles placed side by
    // side never both contain a point on their shared edge.
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{10, 20}, true},    {{109.9f, 69.9f}, true}, {{110, 30}, false}, {{50, 70}, false},
                 {{9.99f, 30}, false}, {{60, 45}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
    // With a negative size the minimum edge lies beyond the maximum, so nothing is inside.
    // Normalized turns this one into a rectangle from (-10, -10) to (0, 0), which holds (-5, -5).
    EXPECT_FALSE(Rect(0, 0, -10, -10).Contains({-5, -5}));
    EXPECT_TRUE(Rect(0, 0, -10, -10).Normalized().Contains({-5, -5}));
    // The first rectangle ends at (110, 70) and the second starts at (100, 60), so they share a 10
    // by 10 corner.
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 20, 20)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 5, 5)));  // touching edges only
    // Takes two corners and stores a size: 4 - 1 = 3 wide and 6 - 2 = 4 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
