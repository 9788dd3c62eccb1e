/*
 * Keeps the simulation's settings as strings by key and turns them into numbers or booleans only
 * when asked. The values come in layers: the settings files, or the map passed to FromValues, and
 * then the command-line knobs on top. A value that does not parse gives the caller's default and
 * one warning per key. ApplySimulationFlags fills the process-wide knobs and has to run before a
 * settings object is made, because each object copies them at that point.
 */
#include "sdk/SimulationSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"

namespace sdk {

namespace {

// The knobs given on the command line. The program's flags are one per process, so they are
// process state, like the application's data folder.
std::map<std::string, std::string, std::less<>>& CommandLineKnobs() {
    static std::map<std::string, std::string, std::less<>> knobs;
    return knobs;
}

// The whole text has to be one finite number: "1e3" passes, "5s" fails because strtod stops before
// the end, and "inf" fails the isfinite test.
std::optional<double> ParseNumber(std::string_view text) {
    // Without this test an empty text would pass as 0, since strtod consumes nothing and end
    // already equals the end of the string.
    if (text.empty()) return std::nullopt;
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an old error would make a good
    // number look bad.
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// The settings files' values, later files replacing earlier ones. A file that is missing is
// normal (purchasing.json belongs to another part of the program); a malformed one is logged.
std::map<std::string, std::string, std::less<>> ReadFiles() {
    std::map<std::string, std::string, std::less<>> values;
    for (std::string_view name : SimulationSettings::kFiles) {
        const std::string path = engine::settings::PathOf(engine::Content::Root(), std::string(name));
        if (!engine::files::Exists(path)) continue;
        std::string error;
        auto read = engine::settings::ReadStrings(path, &error);
        if (!read) {
            engine::log::Warning("[SimulationSettings]: " + error + "; its settings take their defaults");
            continue;
        }
        // Merging goes key by key, so a later file changes just the keys it names.
        for (auto& [k, v] : *read) values[k] = v;
    }
    return values;
}

void LogOnce(std::string_view key, std::string_view what) {
    static std::set<std::string, std::less<>> logged;
    // Getters may run often, so the set remembers for the whole process which keys were logged; a
    // second bad value under the same key stays silent.
    if (logged.insert(std::string(key)).second)
        engine::log::Warning("[SimulationSettings]: \"" + std::string(key) + "\" " + std::string(what));
}

}  // namespace

SimulationSettings SimulationSettings::Load() {
    SimulationSettings s;
    s.values_ = ReadFiles();
    for (auto& [k, v] : CommandLineKnobs()) s.values_[k] = v;
    return s;
}

// Reads no files, but command-line knobs still override the values passed in.
SimulationSettings SimulationSettings::FromValues(std::map<std::string, std::string> values) {
    SimulationSettings s;
    for (auto& [k, v] : values) s.values_[k] = v;
    for (auto& [k, v] : CommandLineKnobs()) s.values_[k] = v;
    return s;
}

std::string SimulationSettings::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(def) : it->second;
}

double SimulationSettings::GetDouble(std::string_view key, double def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto v = ParseNumber(it->second)) return *v;
    LogOnce(key, "is not a number; its default is used");
    return def;
}

bool SimulationSettings::GetBool(std::string_view key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto v = ParseBool(it->second)) return *v;
    LogOnce(key, "is neither true nor false; its default is used");
    return def;
}

bool SimulationSettings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void SimulationSettings::Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

// Takes all the flags or none: they collect in accepted, and the first refusal returns before the
// process-wide knobs are touched. The settings files define which knobs exist, so a key missing
// from them is refused.
bool ApplySimulationFlags(std::span<const std::string_view> flags, std::string* usage) {
    const auto defaults = ReadFiles();
    std::map<std::string, std::string, std::less<>> accepted;
    auto refuse = [&](std::string_view flag, std::string_view why) {
        if (usage) {
            std::string knobs;
            for (auto& [k, v] : defaults)
                if (k.starts_with("sim-")) knobs += " --" + k + "=" + v;
            *usage = "refused " + std::string(flag) + ": " + std::string(why) + ". Usage: --sim-<name>=<value>; knobs:" + knobs;
        }
        return false;
    };
    for (std::string_view flag : flags) {
        if (!flag.starts_with("--sim-")) return refuse(flag, "not a simulation flag");
        const auto eq = flag.find('=');
        if (eq == std::string_view::npos) return refuse(flag, "no value");
        // For "--sim-seed=7" the '=' is at index 10, so the key is the 8 characters "sim-seed" and
        // the value is "7". Later '=' signs stay in the value.
        const std::string key(flag.substr(2, eq - 2));
        const std::string_view value = flag.substr(eq + 1);
        auto def = defaults.find(key);
        if (def == defaults.end()) return refuse(flag, "no such knob");
        // The file's own value sets the expected type; if it is neither a number nor a boolean,
        // any text is accepted.
        if (ParseNumber(def->second) && !ParseNumber(value)) return refuse(flag, "a number is expected");
        if (ParseBool(def->second) && !ParseBool(value)) return refuse(flag, "true or false is expected");
        accepted[key] = std::string(value);
    }
    for (auto& [k, v] : accepted) CommandLineKnobs()[k] = v;
    return true;
}

// Settings objects made earlier keep their copies of the knobs.
void ResetSimulationFlags() { CommandLineKnobs().clear(); }

}  // namespace sdk
