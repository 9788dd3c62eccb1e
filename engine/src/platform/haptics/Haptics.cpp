/*
 * Simulates a phone's vibration motor: playing a pattern records it in a history and logs its
 * pulses and length. The pattern's number indexes both the pulse table and the name table, and an
 * unknown number is turned away before either is touched. The history and the play count belong to
 * one device per process, and its mutex is taken for each access, so calls may come from several
 * threads.
 */
#include "engine/platform/Haptics.h"

#include <array>
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Sizes both tables below, whose entries must stay in the same order as the pattern numbers.
constexpr std::size_t kPatternCount = 8;

// The motor programme of each pattern, by its number. Short, light ticks for selections, two or
// three pulses for outcomes (the failure's last one strongest), one pulse of rising strength for
// the impacts.
const std::array<std::vector<HapticPulse>, kPatternCount>& Programmes() {
    static const std::array<std::vector<HapticPulse>, kPatternCount> programmes = {{
        {{0, 12, 0.35f}},                                    // Selection
        {{0, 40, 0.6f}, {80, 60, 1.0f}},                     // Success
        {{0, 60, 0.9f}, {100, 40, 0.6f}},                    // Warning
        {{0, 40, 0.8f}, {60, 40, 0.8f}, {60, 80, 1.0f}},     // Failure
        {{0, 20, 0.4f}},                                     // LightImpact
        {{0, 30, 0.7f}},                                     // MediumImpact
        {{0, 45, 1.0f}},                                     // HeavyImpact
        {},                                                  // None
    }};
    return programmes;
}

constexpr std::array<const char*, kPatternCount> kNames = {
    "Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact", "None",
};

// A negative number turns into a huge std::size_t, so one comparison covers both ends of the
// range.
bool Known(HapticPattern pattern) { return static_cast<std::size_t>(pattern) < kPatternCount; }

// The simulated device: what it played. One per process, like the phone.
struct Device {
    std::mutex mutex;
    std::deque<HapticPattern> history;
    // Counts plays since the last clear, including those already dropped from the history.
    std::uint64_t count = 0;
};

Device& TheDevice() {
    static Device device;
    return device;
}

}  // namespace

void Haptics::Play(HapticPattern pattern) {
    if (!Known(pattern)) {
        log::Warning("Haptics: unknown pattern " + std::to_string(static_cast<int>(pattern)) + " ignored");
        return;
    }
    {
        Device& d = TheDevice();
        std::lock_guard<std::mutex> lock(d.mutex);
        d.history.push_back(pattern);
        // Drops the oldest entry, so the history keeps the latest kHistoryLimit plays.
        if (d.history.size() > kHistoryLimit) d.history.pop_front();
        ++d.count;
    }
    // Logged after the lock is released, so other threads do not wait for the log.
    log::Info("Haptics: " + std::string(Name(pattern)) + " (" + std::to_string(Pulses(pattern).size()) +
              " pulses, " + std::to_string(TotalMilliseconds(pattern)) + " ms)");
}

const char* Haptics::Name(HapticPattern pattern) {
    return Known(pattern) ? kNames[static_cast<std::size_t>(pattern)] : "Unknown";
}

std::optional<HapticPattern> Haptics::Parse(std::string_view text) {
    for (std::size_t i = 0; i < kPatternCount; ++i) {
        // Accepts the exact name or the plain decimal number: "Failure" and "3" both give pattern
        // 3, while "failure" and "03" give nothing.
        if (text == kNames[i] || text == std::to_string(i)) return static_cast<HapticPattern>(i);
    }
    return std::nullopt;
}

const std::vector<HapticPulse>& Haptics::Pulses(HapticPattern pattern) {
    // Static, because a reference to it is returned for unknown patterns.
    static const std::vector<HapticPulse> none;
    return Known(pattern) ? Programmes()[static_cast<std::size_t>(pattern)] : none;
}

int Haptics::TotalMilliseconds(HapticPattern pattern) {
    int total = 0;
    // Delays and durations add up, as each delay follows the pulse before it: Success takes 0 + 40
    // + 80 + 60 = 180 ms.
    for (const HapticPulse& p : Pulses(pattern)) total += p.delayMs + p.durationMs;
    return total;
}

std::vector<HapticPattern> Haptics::History() {
    Device& d = TheDevice();
    std::lock_guard<std::mutex> lock(d.mutex);
    // Returns a copy, oldest first, which the caller can use without the lock.
    return {d.history.begin(), d.history.end()};
}

std::uint64_t Haptics::PlayCount() {
    Device& d = TheDevice();
    std::lock_guard<std::mutex> lock(d.mutex);
    return d.count;
}

std::optional<HapticPattern> Haptics::Last() {
    Device& d = TheDevice();
    std::lock_guard<std::mutex> lock(d.mutex);
    if (d.history.empty()) return std::nullopt;
    return d.history.back();
}

void Haptics::ClearHistory() {
    Device& d = TheDevice();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.history.clear();
    d.count = 0;
}

}  // namespace engine
