#pragma once
// Haptics: the phone's vibration motor, simulated. The game asks for one of eight feedback
// patterns; the simulated device writes a line naming the pattern at info level and keeps a
// history of what it played, so tests and logs show what a player would have felt.
//
// The device obeys no setting of its own: whether the player wants vibration is the game's
// business (it asks only when the setting is on). Process-wide, like the phone it stands for;
// thread-safe.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The eight patterns, with the numbers content and settings use for them.
enum class HapticPattern : std::uint8_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

// One pulse of the motor: after DELAYMS of rest it runs for DURATIONMS at AMPLITUDE (0 to 1).
struct HapticPulse {
    int delayMs = 0;
    int durationMs = 0;
    float amplitude = 0.0f;
};

class Haptics {
public:
    Haptics() = delete;

    // Plays PATTERN: records it and logs "Haptics: <Name> (<pulses> pulses, <total> ms)" at info
    // level. None is recorded too (it is a request the game made) but moves nothing. A value
    // outside the eight is refused with a warning and not recorded.
    static void Play(HapticPattern pattern);

    // "Selection", "Success", ..., "None"; "Unknown" for a value outside the eight.
    static const char* Name(HapticPattern pattern);
    // A pattern from its name (exact) or its number ("4"); nothing for anything else.
    static std::optional<HapticPattern> Parse(std::string_view text);
    // What the motor does for PATTERN, in order; empty for None and for unknown values.
    static const std::vector<HapticPulse>& Pulses(HapticPattern pattern);
    // Milliseconds from the first rest to the end of the last pulse.
    static int TotalMilliseconds(HapticPattern pattern);

    // The patterns played since the start (or the last ClearHistory), oldest first. Only the
    // most recent kHistoryLimit are kept, so a long session cannot grow it without bound.
    static constexpr std::size_t kHistoryLimit = 1024;
    static std::vector<HapticPattern> History();
    // Every pattern played since the start or the last ClearHistory, also those the history
    // has let go.
    static std::uint64_t PlayCount();
    // The pattern played last, nothing before the first.
    static std::optional<HapticPattern> Last();
    static void ClearHistory();
};

}  // namespace engine
