#pragma once
// The stand-ins' settings: the publisher's keys, ids, tokens and addresses, and the knobs of the
// local simulation (fill rate, latencies, revenue, consent and review outcomes, the seed).
//
// They are flat text settings in content/settings/: services.json, and purchasing.json for the
// purchasing stand-in. A knob's key starts with "sim-" ("sim-ads-fill-rate": "0.9"); every other
// key is configuration the SDK calls carry ("mediation-sdk-key", "attribution-app-token", ...).
//
// Command line: every program flag that starts with "--sim-" goes to ApplySimulationFlags. A flag
// "--sim-<name>=<value>" sets the knob "sim-<name>" for every later Services of the process. It
// is refused when no settings file defines that knob, or when the value is not of the knob's
// kind in the file: a number for a numeric default, "true" or "false" for a boolean one, any text
// otherwise. Configuration keys cannot be set from the command line.
//
// A file that is missing or malformed is logged once and its keys are absent: the getters then
// answer their defaults, so a broken settings file never stops the game. Main thread only.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sdk {

class SimulationSettings {
public:
    // The settings files read, in order; a key in a later file replaces an earlier one.
    static constexpr std::string_view kFiles[] = {"services.json", "purchasing.json"};

    // Empty settings (every getter answers its default).
    SimulationSettings() = default;
    // The files of kFiles from the content folder, then the process's command-line knobs.
    static SimulationSettings Load();
    // VALUES as they are, then the command-line knobs (tests).
    static SimulationSettings FromValues(std::map<std::string, std::string> values);

    // Text of KEY, or DEF when absent.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    // KEY as a number; DEF when absent or not a number (the latter logged once per key).
    double GetDouble(std::string_view key, double def) const;
    // KEY as "true" or "false"; DEF when absent or neither (logged once per key).
    bool GetBool(std::string_view key, bool def) const;
    bool Has(std::string_view key) const;
    // Sets KEY for this object only (tests and scripted runs).
    void Set(std::string key, std::string value);
    const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Applies the "--sim-" flags of a program's command line (see the header comment). Returns true
// when every flag was applied; otherwise nothing is applied, USAGE (when given) receives the usage
// line naming the refused flag and the knobs there are, and the program should exit with code 2.
bool ApplySimulationFlags(std::span<const std::string_view> flags, std::string* usage = nullptr);
// Forgets the knobs set by ApplySimulationFlags (tests).
void ResetSimulationFlags();

}  // namespace sdk
