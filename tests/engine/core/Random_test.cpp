/*
 * Tests the seedable random generator and the static functions that share one generator. Exact
 * comparisons cover what must be reproducible: the raw sequence, a saved state and reseeding.
 * Integer, float and geometric samples are held to bounds and averages instead. The sampling tests
 * use fixed seeds, so a pass or a failure repeats from run to run.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace engine {
namespace {

TEST(Random, SeededSequenceIsPinned) {
    // Fixed outputs: a saved determinism hash depends on this sequence never changing.
    const struct {
        std::uint32_t seed;
        std::array<std::uint32_t, 4> first;
    } cases[] = {{0, {1900725526u, 1900725046u, 559298752u, 107093222u}},
                 {12345, {692788716u, 3673367756u, 558115199u, 1391799970u}}};
    for (const auto& c : cases) {
        Random::Generator g(c.seed);
        for (std::uint32_t expected : c.first) EXPECT_EQ(g.NextUInt(), expected) << "seed " << c.seed;
    }
    // A default-constructed generator is seed 0.
    Random::Generator unseeded;
    EXPECT_EQ(unseeded.NextUInt(), 1900725526u);
}

TEST(Random, StateSavesAndReplays) {
    Random::Generator g(99);
    // Ten draws move the state away from the seed, so the replay below has to restore a mid-stream
    // state and could not pass by reseeding.
    for (int i = 0; i < 10; ++i) g.value();
    const Random::State saved = g.GetState();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(g.Range(0, 1000));
    g.SetState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(g.Range(0, 1000), first[static_cast<std::size_t>(i)]);

    // The all-zero state would stick at zero forever; it falls back to the default seed.
    g.SetState(Random::State{});
    EXPECT_EQ(g.GetState(), Random::Generator(0).GetState());
}

TEST(Random, IntegerRangeBounds) {
    Random::Generator g(3);
    const struct {
        int min, max;
    } ranges[] = {{0, 1}, {-5, 5}, {10, 13}, {INT_MIN, INT_MAX}, {-3, -1}};
    // The maximum is exclusive, so {0, 1} can give only 0. INT_MIN to INT_MAX spans 4294967295
    // values, more than an int holds, so a signed max - min would overflow.
    for (const auto& r : ranges) {
        for (int i = 0; i < 2000; ++i) {
            const int v = g.Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
        }
    }
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(g.Range(7, 7), 7);
    EXPECT_EQ(g.Range(7, 2), 7);
}

TEST(Random, IntegerRangeCoversEveryValue) {
    Random::Generator g(11);
    std::array<int, 10> counts{};
    for (int i = 0; i < 10000; ++i) ++counts[static_cast<std::size_t>(g.Range(0, 10))];
    for (int c : counts) {
        // 10000 draws over ten values average 1000 each with a standard deviation of 30, so both
        // limits lie five deviations out.
        EXPECT_GT(c, 850);
        EXPECT_LT(c, 1150);
    }
}

TEST(Random, FloatRangesAreInclusive) {
    Random::Generator g(5);
    // Both start at the wrong end of [0, 1], so they close in on the real extremes as samples
    // arrive.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = g.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
        const float r = g.Range(-2.5f, 4.0f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 4.0f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(g.Range(3.0f, 3.0f), 3.0f);
    // The integer overload returns its first argument for a reversed range; here any value between
    // the two bounds is accepted.
    const float backwards = g.Range(5.0f, 1.0f);
    EXPECT_GE(backwards, 1.0f);
    EXPECT_LE(backwards, 5.0f);
}

TEST(Random, GeometricSamples) {
    Random::Generator g(21);
    Vector3 sphereSum, onSum;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 in = g.insideUnitSphere();
        ASSERT_LE(in.sqrMagnitude(), 1.0f);
        sphereSum += in;
        const Vector2 disc = g.insideUnitCircle();
        ASSERT_LE(disc.sqrMagnitude(), 1.0f + 1e-6f);
        const Vector3 on = g.onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        onSum += on;
        const Quaternion q = g.rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Uniform samples centre on the origin.
    EXPECT_LT((sphereSum / 5000.0f).magnitude(), 0.05f);
    // The mean of 5000 independent unit vectors typically has length 1/sqrt(5000), about 0.014,
    // well under the limit.
    EXPECT_LT((onSum / 5000.0f).magnitude(), 0.05f);
}

TEST(Random, SharedGeneratorIsSeedable) {
    // The shared state outlives this test, so it is saved here and put back at the end.
    const Random::State before = Random::GetState();
    Random::InitState(42);
    const float a = Random::value();
    const int b = Random::Range(0, 100);
    Random::InitState(42);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 100), b);
    // The statics read the same stream as Shared().
    Random::InitState(42);
    Random::Generator copy(42);
    EXPECT_EQ(Random::Shared().NextUInt(), copy.NextUInt());
    Random::SetState(before);
}

}  // namespace
}  // namespace engine
