// Synthesized clips: small, deterministic sounds made from a few parameters, so the game has
// clicks, shots, explosions and music without shipping sample files.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

// Samples per second. Synthesize hands the same value to Create as the clip's frequency, so i /
// kRate in the generators is the time in seconds.
constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

// xorshift32: the same seed always gives the same noise.
class Noise {
public:
    // Xorshift can't leave a state of 0 and would return -1 forever, so seed 0 is replaced by a
    // fixed nonzero one.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The 32-bit state divided by 2^31 lies between 0 and 2, so the result lies between -1 and
        // 1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// 5 ms fade in and out, so clips start and end without a click.
float Edge(int i, int n) {
    // 22050 / 200 gives 110 samples. A clip shorter than two ramps doesn't reach full level: with
    // n = 101 the peak, at i = 50, is 50 / 110, about 0.45.
    const int ramp = kRate / 200;
    const float in = std::min(1.0f, static_cast<float>(i) / static_cast<float>(ramp));
    const float out = std::min(1.0f, static_cast<float>(n - 1 - i) / static_cast<float>(ramp));
    return std::max(0.0f, std::min(in, out));
}

void Beep(std::vector<float>& d, const SynthSpec& s) {
    const double tone = s.tone > 0.0f ? s.tone : 880.0;
    const int n = static_cast<int>(d.size());
    for (int i = 0; i < n; ++i)
        d[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(kTau * tone * i / kRate)) * Edge(i, n);
}

void Shot(std::vector<float>& d, const SynthSpec& s) {
    Noise noise(s.seed);
    const double base = s.tone > 0.0f ? s.tone : 160.0;
    // The pitch changes with each sample, so the phase is summed step by step. With base 160 the
    // frequency starts near 213 Hz and sinks toward 53 Hz.
    double phase = 0.0;
    const int n = static_cast<int>(d.size());
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double crack = noise.Next() * std::exp(-t / 0.035);
        // The thump falls from BASE toward a third of it.
        phase += kTau * (base / 3.0 + base * std::exp(-t / 0.05)) / kRate;
        const double thump = std::sin(phase) * std::exp(-t / 0.09);
        d[static_cast<std::size_t>(i)] = static_cast<float>(0.6 * crack + 0.5 * thump) * Edge(i, n);
    }
}

void Explosion(std::vector<float>& d, const SynthSpec& s) {
    Noise noise(s.seed);
    const int n = static_cast<int>(d.size());
    // An empty clip gives length 0, but the loop that divides by it then doesn't run.
    const double length = static_cast<double>(n) / kRate;
    double low = 0.0, lower = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Two one-pole low passes make a rumble of the white noise.
        low += 0.08 * (noise.Next() - low);
        lower += 0.02 * (low - lower);
        // Rises over 10 ms, then decays in proportion to the clip's length, so about 5% (e^-3) is
        // left at the end whether the clip is short or long.
        const double envelope = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / length);
        d[static_cast<std::size_t>(i)] = static_cast<float>((2.5 * low + 6.0 * lower) * envelope) * Edge(i, n);
    }
}

void Music(std::vector<float>& d, const SynthSpec& s) {
    const double root = s.tone > 0.0f ? s.tone : 220.0;
    const double tempo = s.tempo > 0.0f ? s.tempo : 100.0;
    // Seconds per eighth note, half of the 60 / tempo of a beat: 0.3 s at tempo 100.
    const double eighth = 30.0 / tempo;
    // A minor-seventh arpeggio over the root, a bar of eight eighths, a bass note per beat.
    static const int kSteps[] = {0, 3, 7, 10, 12, 10, 7, 3};
    // Semitones from the bass root, which lies an octave below the lead's. Each entry lasts two
    // eighths, so both tables start again together after eight.
    static const int kBass[] = {0, 0, -4, -2};
    const int n = static_cast<int>(d.size());
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const auto step = static_cast<long>(t / eighth);
        const double inNote = t - static_cast<double>(step) * eighth;
        const double lead = root * std::pow(2.0, kSteps[step % 8] / 12.0);
        const double bass = root / 2.0 * std::pow(2.0, kBass[(step / 2) % 4] / 12.0);
        const double leadWave = std::sin(kTau * lead * t) * std::exp(-inNote / (eighth * 0.6));
        // A soft triangle for the bass.
        const double bassPhase = std::fmod(bass * t, 1.0);
        // Phase 0 gives 1, phase 0.5 gives -1, with straight lines between.
        const double bassWave = 4.0 * std::fabs(bassPhase - 0.5) - 1.0;
        d[static_cast<std::size_t>(i)] = static_cast<float>(0.45 * leadWave + 0.3 * bassWave) * Edge(i, n);
    }
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->channels = std::max(1, channels);
    clip->frequency = std::max(1, frequency);
    // Holds frames times channels samples, all zero. A negative frame count gives an empty clip,
    // and the product is taken in size_t so it can't overflow int.
    clip->data.assign(static_cast<std::size_t>(std::max(0, frames)) * static_cast<std::size_t>(clip->channels), 0.0f);
    return clip;
}

std::unique_ptr<AudioClip> AudioClips::Synthesize(std::string name, const SynthSpec& spec) {
    // The finite test comes first because clamp would let NaN through. At the 600 s limit there
    // are 13,230,000 samples, which fits the int that Create takes.
    const float seconds = std::isfinite(spec.length) ? std::clamp(spec.length, 0.0f, 600.0f) : 0.0f;
    auto clip = AudioClip::Create(std::move(name), static_cast<int>(std::lround(seconds * kRate)), 1, kRate);
    switch (spec.kind) {
        case SynthKind::Beep: Beep(clip->data, spec); break;
        case SynthKind::Shot: Shot(clip->data, spec); break;
        case SynthKind::Explosion: Explosion(clip->data, spec); break;
        case SynthKind::Music: Music(clip->data, spec); break;
        // Create has already filled the data with zeros.
        case SynthKind::Silence: break;
    }
    const float volume = std::clamp(spec.volume, 0.0f, 1.0f);
    // The mixes can pass 1 (Shot's parts add up to 1.1 at most, Explosion's gains are larger), so
    // samples are limited after the volume is applied.
    for (float& v : clip->data) v = std::clamp(v * volume, -1.0f, 1.0f);
    return clip;
}

}  // namespace engine
