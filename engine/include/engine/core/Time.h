#pragma once
// Frame time of the current world. Every value is in seconds unless named otherwise; nothing here
// reads the operating system's clock (the world's frame driver supplies the frame time).

#include <cstdint>

namespace engine {

struct TimeState {
    // Multiplier from real to game time; 0 pauses game time (no fixed steps, deltaTime 0).
    float timeScale = 1.0f;
    // Game time of this frame: unscaledDeltaTime * timeScale.
    float deltaTime = 0.0f;
    // Real time of this frame, capped at maximumDeltaTime.
    float unscaledDeltaTime = 0.0f;
    // Length of a physics step in game time; 0 turns fixed steps off. May change at any moment.
    float fixedDeltaTime = 0.02f;
    // fixedDeltaTime / timeScale while the time scale is above 0.
    float fixedUnscaledDeltaTime = 0.02f;
    // Game time since start (sum of deltaTime).
    float time = 0.0f;
    // Game time at the start of the current physics step (sum of fixed steps).
    float fixedTime = 0.0f;
    // Sum of unscaledDeltaTime.
    float unscaledTime = 0.0f;
    // Real time since start: the sum of the driver's frame times, not capped.
    float realtimeSinceStartup = 0.0f;
    // Frames begun; 1 during the first frame.
    std::int64_t frameCount = 0;
    // Frames per second the real-time driver aims at; -1 (or 0) means as fast as possible.
    int targetFrameRate = -1;
    // Cap of one frame's unscaled time, so a stall does not turn into a burst of game time.
    float maximumDeltaTime = 1.0f / 3.0f;
    // True while FixedUpdate and fixed-step routines run.
    bool inFixedTimeStep = false;

    // Precise sums behind time, unscaledTime and realtimeSinceStartup; waits compare these, so
    // long sessions do not lose resolution.
    double timeExact = 0.0;
    double unscaledTimeExact = 0.0;
    double realtimeExact = 0.0;
};

// Static facade over World::Current().time().
class Time {
public:
    static float timeScale();
    // Negative values clamp to 0.
    static void set_timeScale(float scale);
    // Inside FixedUpdate (and fixed-step routines) this is fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // 0 is allowed (no fixed steps); negative values clamp to 0.
    static void set_fixedDeltaTime(float seconds);
    static float fixedUnscaledDeltaTime();
    // Inside FixedUpdate this is fixedTime.
    static float time();
    static float fixedTime();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static float maximumDeltaTime();
    // Values below 0.001 s clamp to 0.001 s.
    static void set_maximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
};

}  // namespace engine
