/*
 * Static accessors that read and write the clock state of the current world, which
 * World::BeginFrame and RunFixedStep advance. Setters clamp their input before storing it, and it
 * takes effect when the frame loop next reads it.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

namespace {
TimeState& T() { return World::Current().time(); }
}  // namespace

float Time::timeScale() { return T().timeScale; }

void Time::set_timeScale(float scale) { T().timeScale = scale >= 0.0f ? scale : 0.0f; }

float Time::deltaTime() {
    // Inside a fixed step this is the step length, so the same movement code works in FixedUpdate
    // and Update.
    const TimeState& t = T();
    return t.inFixedTimeStep ? t.fixedDeltaTime : t.deltaTime;
}

float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }

float Time::fixedDeltaTime() { return T().fixedDeltaTime; }

// Zero switches fixed steps off: RunFixedSteps then runs none and clears its accumulator.
void Time::set_fixedDeltaTime(float seconds) { T().fixedDeltaTime = seconds >= 0.0f ? seconds : 0.0f; }

float Time::fixedUnscaledDeltaTime() { return T().fixedUnscaledDeltaTime; }

float Time::time() {
    const TimeState& t = T();
    return t.inFixedTimeStep ? t.fixedTime : t.time;
}

float Time::fixedTime() { return T().fixedTime; }

float Time::unscaledTime() { return T().unscaledTime; }

float Time::realtimeSinceStartup() { return T().realtimeSinceStartup; }

std::int64_t Time::frameCount() { return T().frameCount; }

int Time::targetFrameRate() { return T().targetFrameRate; }

void Time::set_targetFrameRate(int fps) { T().targetFrameRate = fps; }

float Time::maximumDeltaTime() { return T().maximumDeltaTime; }

// The 1 ms floor keeps the frame cap from stopping game time; 0 becomes 0.001.
void Time::set_maximumDeltaTime(float seconds) { T().maximumDeltaTime = std::max(seconds, 0.001f); }

bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

}  // namespace engine
