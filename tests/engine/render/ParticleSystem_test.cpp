// Particle systems: emission by rate and bursts in game time, stop and clear, the end of a
// non-looping cycle, pooling through deactivation, determinism, and motion.

#include <vector>

#include "RenderTest.h"
#include "engine/core/Random.h"

namespace hf::test::render {
namespace {

using engine::ParticleSystem;
using engine::Vector3;

class ParticleTest : public RenderTest {
protected:
    // A system that plays from now with long-lived particles, 10 a second.
    ParticleSystem& MakeSystem(const char* name = "Sparks") {
        ParticleSystem& ps = tw.Make(name).AddComponent<ParticleSystem>();
        // Clears whatever adding the component may have started, so that Play below begins at time
        // zero with no particles. Tests that change more settings do the same again before their
        // own Play.
        ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps.emissionRate = 10.0f;
        // Longer than any wait in these tests, so unless a test shortens it the particle count
        // equals the number emitted.
        ps.startLifetime = 100.0f;
        ps.Play();
        return ps;
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest frame, as a
    // product just below a whole number, say 23.999, would otherwise be cut to 23.
    void Seconds(float s) { tw.Frames(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(ParticleTest, EmissionFollowsGameTime) {
    ParticleSystem& ps = MakeSystem();
    Seconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_TRUE(ps.isEmitting());

    engine::Time::set_timeScale(0.0f);
    // A copy, not a reference, so it keeps the state from the moment time stopped.
    const std::vector<ParticleSystem::Particle> frozen = ps.particles();
    Seconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 10) << "nothing is emitted at time scale 0";
    // Emit works while paused; nothing ages or moves.
    ps.Emit(3);
    Seconds(0.5f);
    ASSERT_EQ(ps.particleCount(), 13);
    // Only the ten frozen particles are compared. The three from Emit come after them in the list,
    // so the indices still match.
    for (std::size_t i = 0; i < frozen.size(); ++i) {
        EXPECT_EQ(ps.particles()[i].position, frozen[i].position);
        EXPECT_EQ(ps.particles()[i].remainingLifetime, frozen[i].remainingLifetime);
    }

    engine::Time::set_timeScale(0.5f);
    Seconds(2.0f);
    // Two seconds at half speed are one second of game time: 13 + 10 = 23.
    EXPECT_EQ(ps.particleCount(), 23) << "slow motion emits at half the pace";
    engine::Time::set_timeScale(1.0f);

    // Unscaled systems go on while the game is paused.
    ParticleSystem& ui = MakeSystem("Menu");
    // With the time scale at 0 this system still gets a full second, and so emits its ten
    // particles.
    ui.useUnscaledTime = true;
    engine::Time::set_timeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(ui.particleCount(), 10);
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutAndClearDropsThem) {
    ParticleSystem& ps = MakeSystem();
    // At 10 a second and half a second of life, old particles expire while new ones appear, so the
    // test compares with the count at the stop instead of a fixed number.
    ps.startLifetime = 0.5f;
    Seconds(1.0f);
    const int before = ps.particleCount();
    EXPECT_GT(before, 0);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    // After Stop, isPlaying turns false at once, while IsRunning stays true until the last
    // particle is gone.
    EXPECT_TRUE(ps.IsRunning()) << "particles remain after a stop";
    EXPECT_EQ(ps.particleCount(), before);
    Seconds(0.25f);
    EXPECT_LT(ps.particleCount(), before);
    EXPECT_GT(ps.particleCount(), 0);
    // This makes 0.55 s since the stop, longer than the 0.5 s a particle lives, so even the newest
    // one has expired.
    Seconds(0.3f);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());

    ps.Play();
    Seconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 5);
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isPlaying()) << "clearing does not stop";
    ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, ControlReachesChildSystemsUnlessAskedNotTo) {
    ParticleSystem& parent = MakeSystem("Explosion");
    // The children are made directly, without MakeSystem, because here they are to be driven
    // through the parent.
    ParticleSystem& child = tw.Make("Smoke", &parent.gameObject()).AddComponent<ParticleSystem>();
    ParticleSystem& hidden = tw.Make("Hidden", &parent.gameObject()).AddComponent<ParticleSystem>();
    hidden.gameObject().SetActive(false);
    parent.Stop();
    EXPECT_FALSE(child.isPlaying());
    // Restarts the child alone, so that the parent's Stop(false) has a playing child to leave
    // untouched.
    child.Play(false);
    parent.Stop(false);
    EXPECT_TRUE(child.isPlaying());
    child.Emit(4);
    // Clear, Stop and Play reach the children when called without an argument; passing false
    // limits them to the system itself.
    parent.Clear();
    EXPECT_EQ(child.particleCount(), 0);
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_FALSE(hidden.isPlaying()) << "inactive children are left alone";
}

TEST_F(ParticleTest, BurstsFireAtTheirTimeInEveryCycle) {
    ParticleSystem& ps = MakeSystem();
    ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // With no steady emission the counts below come from the bursts alone.
    ps.emissionRate = 0;
    ps.duration = 1.0f;
    ps.bursts = {{0.0f, 3}, {0.5f, 7}};
    ps.Play();
    Seconds(0.25f);
    EXPECT_EQ(ps.particleCount(), 3);
    // At 0.75 s the burst at 0.5 s has fired as well: 3 + 7 = 10.
    Seconds(0.5f);
    EXPECT_EQ(ps.particleCount(), 10);
    Seconds(0.5f);  // 1.25 s: the second cycle's first burst
    EXPECT_EQ(ps.particleCount(), 13);
    // The system's time is measured within the cycle: 1.25 s of play reads as 0.25.
    EXPECT_NEAR(ps.time(), 0.25f, 1e-3f);

    // By 2.25 s the bursts at 1.5 s and 2.0 s would bring the count from 13 to 23; the limit holds
    // it at 15.
    ps.maxParticles = 15;
    Seconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 15) << "capped at maxParticles";
}

TEST_F(ParticleTest, NonLoopingSystemStopsAfterItsLastParticleAndRunsItsStopAction) {
    ParticleSystem& ps = MakeSystem("Flash");
    ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps.loop = false;
    ps.duration = 1.0f;
    // The delay shifts the whole cycle: emission runs from 0.5 to 1.5 s, and the last particles
    // are gone by about 2.0 s.
    ps.startDelay = 0.5f;
    ps.startLifetime = 0.5f;
    ps.stopAction = engine::ParticleSystemStopAction::Disable;
    ps.Play();
    Seconds(0.4f);
    EXPECT_EQ(ps.particleCount(), 0) << "still in the start delay";
    // During the start delay the system counts as playing but not as emitting.
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    Seconds(1.2f);  // 1.6 s: the cycle (0.5 to 1.5 s) is over, its last particles still live
    EXPECT_FALSE(ps.isEmitting());
    // A finished cycle ends emission only. The system goes on playing until its last particle
    // dies, and the stop action waits for that too.
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0);
    EXPECT_TRUE(ps.gameObject().activeSelf());
    // Now at 2.1 s, past the death of the last particle, so the stop action has run.
    Seconds(0.5f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.gameObject().activeSelf()) << "the stop action hid the object";

    // A pooled effect: reactivation plays it anew from a clean state.
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);

    ParticleSystem& once = MakeSystem("Once");
    once.stopAction = engine::ParticleSystemStopAction::Destroy;
    // Stopping with a clear leaves no particle to wait for, so a single frame is enough for the
    // stop action.
    once.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    // The Ref can be asked whether the component still exists; the plain reference must not be
    // used after the frame below.
    engine::Ref<ParticleSystem> ref(once);
    tw.Frames(1);
    EXPECT_FALSE(ref) << "destroyed at the end of the frame it stopped in";
}

TEST_F(ParticleTest, DeactivationDropsParticlesAndPlayOnAwakeRestarts) {
    ParticleSystem& ps = MakeSystem();
    Seconds(1.0f);
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    // Deactivation has already ended the play, and with playOnAwake off nothing starts it again on
    // reactivation.
    ps.playOnAwake = false;
    ps.gameObject().SetActive(true);
    EXPECT_FALSE(ps.isPlaying());
    Seconds(1.0f);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    auto run = [&](bool autoSeed, std::uint32_t seed) {
        // Seeded before the system is made, so that whatever the system draws from the shared
        // generator depends on this argument alone.
        engine::Random::InitState(seed);
        ParticleSystem& ps = MakeSystem();
        ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps.autoRandomSeed = autoSeed;
        ps.randomSeed = 77;
        // Speed and size are given as ranges, so they are drawn at random for each particle; fixed
        // values would hide a difference between seeds.
        ps.startSpeed = {1.0f, 9.0f};
        ps.startSize = {0.1f, 0.5f};
        ps.shape = engine::ParticleSystemShape::Sphere;
        ps.Play();
        Seconds(0.5f);
        std::vector<Vector3> out;
        // Adds the size to x, so that one vector comparison covers both position and size.
        for (const auto& p : ps.particles()) out.push_back(p.position + Vector3(p.size, 0, 0));
        Destroy(ps.gameObject());
        return out;
    };
    const auto fixed = run(false, 1);
    EXPECT_EQ(fixed.size(), 5u);
    EXPECT_EQ(run(false, 2), fixed) << "an explicit seed ignores the shared generator";
    // With automatic seeding the outcome follows the shared generator: seed 5 repeats itself and
    // seed 6 differs, although randomSeed is 77 in each run.
    const auto shared = run(true, 5);
    EXPECT_EQ(run(true, 5), shared);
    EXPECT_NE(run(true, 6), shared);
}

TEST_F(ParticleTest, ParticlesMoveFallAndFollowTheirSpace) {
    ParticleSystem& ps = MakeSystem();
    ps.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps.shape = engine::ParticleSystemShape::Point;
    ps.startSpeed = 2.0f;
    ps.gravityModifier = 1.0f;
    ps.colorOverLifetime = true;
    ps.startLifetime = 2.0f;
    ps.endColor = engine::Color::clear;
    ps.gameObject().transform().set_rotation(engine::Quaternion::Euler(-90, 0, 0));  // +Z turned to +Y
    ps.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Emit works on a stopped system, and the particle is simulated although Play was not called,
    // so exactly one particle exists.
    ps.Emit(1);
    Seconds(1.0f);
    const ParticleSystem::Particle& p = ps.particles().front();
    // Up at 2 m/s against gravity for one second (frame-stepped, so within a frame's fall).
    EXPECT_NEAR(p.velocity.y, 2.0f - 9.81f, 1e-3f);
    // The exact fall gives 2 - 4.905 = -2.905. Stepping at 60 frames a second can be off by about
    // 9.81 / 120 = 0.08, which the tolerance of 0.1 covers.
    EXPECT_NEAR(p.position.y, 2.0f - 9.81f * 0.5f, 0.1f);
    // One second of a two-second life fades alpha halfway to the clear end colour.
    EXPECT_NEAR(p.color.a, 0.5f, 0.01f) << "half its life gone";

    // World-space particles stay behind when the emitter moves; local ones go along.
    const Vector3 before = ps.WorldPosition(p);
    ps.gameObject().transform().set_position({10, 0, 0});
    ExpectNear(ps.WorldPosition(ps.particles().front()), before, 1e-5f, "world");

    ParticleSystem& local = MakeSystem("Exhaust");
    local.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    local.shape = engine::ParticleSystemShape::Point;
    // With no speed and the Point shape the particle stays at the emitter's origin, so its world
    // position shows the emitter's movement alone.
    local.startSpeed = 0.0f;
    local.transform().set_position({0, 3, 0});
    local.Emit(1);
    Seconds(0.5f);
    local.transform().set_position({5, 3, 0});
    ExpectNear(local.WorldPosition(local.particles().front()), {5, 3, 0}, 1e-5f, "local");
}

}  // namespace
}  // namespace hf::test::render
