// The clip table: clips by name, made on first use from code, built-ins, content definitions or
// WAV files.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "audio/Mixer.h"
#include "data/JsonText.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Hands out audio clips by name and keeps each one it makes in a single process-wide table. Get
// calls Find, which answers from the table or asks Make, and Make tries the built-ins, then the
// definitions file named here, then a WAV file. Failures are stored as well, so a missing clip
// does not cost a file search on every request. Add puts in a clip made by code, which must happen
// before anything else creates that name, because an existing clip is not replaced.
constexpr const char* kDefinitions = "audio/clips.synth";

// Process-wide like every asset: clips live as long as the program, so pointers never dangle.
struct ClipTable {
    // std::less<> lets a string_view be looked up without building a std::string first.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    // Name to reason, so a repeated request gets the same message back.
    std::map<std::string, std::string, std::less<>> failed;
    // Names that Get has already logged.
    std::set<std::string, std::less<>> warned;
    std::map<std::string, SynthSpec, std::less<>> definitions;
    // The content root the definitions were read from: another root reads its own file.
    std::string definitionsRoot;
    bool definitionsRead = false;

    static ClipTable& Get() {
        static ClipTable table;
        return table;
    }
};

const std::map<std::string, SynthSpec, std::less<>>& BuiltIns() {
    static const std::map<std::string, SynthSpec, std::less<>> kBuiltIns{
        {"beep", SynthSpec{SynthKind::Beep, 0.15f, 880.0f, 0.6f, 0.0f, 1}},
        {"shot", SynthSpec{SynthKind::Shot, 0.3f, 160.0f, 0.9f, 0.0f, 7}},
        {"explosion", SynthSpec{SynthKind::Explosion, 1.5f, 0.0f, 1.0f, 0.0f, 11}},
        {"music", SynthSpec{SynthKind::Music, 9.6f, 220.0f, 0.5f, 100.0f, 1}},
    };
    return kBuiltIns;
}

// On false, error names the offending member, and spec may be half filled, so the caller must drop
// it.
bool ReadSpec(const Json& j, const std::string& where, SynthSpec& spec, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    static const std::map<std::string, SynthKind, std::less<>> kKinds{{"beep", SynthKind::Beep},
                                                                       {"shot", SynthKind::Shot},
                                                                       {"explosion", SynthKind::Explosion},
                                                                       {"music", SynthKind::Music},
                                                                       {"silence", SynthKind::Silence}};
    auto synth = j.find("synth");
    // The order counts: get<std::string> throws on a value that is not a string, so is_string has
    // to come first.
    if (synth == j.end() || !synth->is_string() || !kKinds.contains(synth->get<std::string>())) {
        error = where + "/synth: expected beep, shot, explosion, music or silence";
        return false;
    }
    // Starts from the defaults, so members left out of the JSON keep them.
    spec = SynthSpec{};
    spec.kind = kKinds.find(synth->get<std::string>())->second;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "synth") continue;
        const bool isSeed = key == "seed";
        // Unknown members are refused, so a misspelling such as "temp" is reported instead of
        // ignored.
        if (key != "length" && key != "tone" && key != "volume" && key != "tempo" && !isSeed) {
            error = where + "/" + key + ": unknown member '" + key + "'";
            return false;
        }
        // A seed of -1 or 1.5 is refused here, while the other members take 2 as well as 2.5.
        if (isSeed ? !it->is_number_unsigned() : !it->is_number()) {
            error = where + "/" + key + (isSeed ? ": expected a whole number 0 or more" : ": expected a number");
            return false;
        }
        // Null stands for the seed, the one member that is not a float.
        float* number = key == "length" ? &spec.length
                        : key == "tone"   ? &spec.tone
                        : key == "volume" ? &spec.volume
                        : key == "tempo"  ? &spec.tempo
                                          : nullptr;
        if (number ? !JsonToFloat(*it, *number) : !JsonToInteger(*it, spec.seed)) {
            error = where + "/" + key + ": number " + it->dump() + " is out of range";
            return false;
        }
    }
    // Written as a negated range so that NaN would fail too. It also checks the default length
    // when the member is absent.
    if (!(spec.length > 0.0f && spec.length <= 600.0f)) {
        error = where + "/length: expected seconds above 0 (at most 600)";
        return false;
    }
    return true;
}

// Reads content/audio/clips.synth once per content root. A broken file is reported once and
// defines nothing.
void ReadDefinitions(ClipTable& table) {
    if (table.definitionsRead && table.definitionsRoot == Content::Root()) return;
    // Marked as read before trying, so a missing or broken file is not opened again on every
    // lookup.
    table.definitionsRead = true;
    table.definitionsRoot = Content::Root();
    // Definitions from the previous root must not stay in force under the new one.
    table.definitions.clear();
    std::string text;
    // Having no definitions file is normal and logs nothing.
    if (!std::filesystem::exists(Content::PathOf(kDefinitions)) || !Content::ReadText(kDefinitions, text)) return;
    const std::string file = Content::PathOf(kDefinitions);
    // Filled on the side and moved into the table only when every entry is good, so one bad entry
    // discards them all.
    std::map<std::string, SynthSpec, std::less<>> read;
    std::string error;
    Json doc;
    if (!ParseJsonText(text, file, doc, error)) {
        log::Error(error);
        return;
    }
    const bool ok = GuardJsonWalk(file, error, [&] {
        // The size test refuses any top-level member besides "clips".
        if (!doc.is_object() || doc.size() != 1 || !doc.contains("clips") || !doc["clips"].is_object()) {
            error = file + ": /: expected {\"clips\": {name: definition, ...}}";
            return false;
        }
        for (auto it = doc["clips"].begin(); it != doc["clips"].end(); ++it) {
            if (!ReadSpec(*it, "/clips/" + it.key(), read[it.key()], error)) {
                error = file + ": " + error;
                return false;
            }
        }
        return true;
    });
    if (!ok) {
        log::Error(error);
        return;
    }
    table.definitions = std::move(read);
}

std::unique_ptr<AudioClip> Make(ClipTable& table, std::string_view name, std::string& error) {
    const std::string n(name);
    // Built-ins come first, so a definition or WAV file with one of their names is not used, and
    // asking for a built-in does not read the definitions.
    if (auto b = BuiltIns().find(name); b != BuiltIns().end()) return AudioClips::Synthesize(n, b->second);
    ReadDefinitions(table);
    if (auto d = table.definitions.find(name); d != table.definitions.end()) return AudioClips::Synthesize(n, d->second);
    const std::string wav = Content::PathOf("audio/" + n + ".wav");
    if (std::filesystem::exists(wav)) return detail::LoadWav(n, wav, error);
    error = "no clip '" + n + "' (not built in, not in " + Content::PathOf(kDefinitions) + ", no " + wav + ")";
    return nullptr;
}

}  // namespace

// Checks successes, then remembered failures, and only then tries to make the clip. A failure
// stands until Add supplies a clip of that name.
const AudioClip* AudioClips::Find(std::string_view name, std::string* error) {
    ClipTable& table = ClipTable::Get();
    if (auto it = table.clips.find(name); it != table.clips.end()) return it->second.get();
    if (auto it = table.failed.find(name); it != table.failed.end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    std::string why;
    // An empty name must not reach Make, which would look for a file called "audio/.wav".
    std::unique_ptr<AudioClip> made = name.empty() ? nullptr : Make(table, name, why);
    if (!made) {
        if (name.empty()) why = "an empty clip name";
        table.failed.emplace(std::string(name), why);
        if (error) *error = why;
        return nullptr;
    }
    // Taken before the move empties made; the clip itself stays at the same address.
    const AudioClip* result = made.get();
    table.clips.emplace(std::string(name), std::move(made));
    return result;
}

const AudioClip* AudioClips::Get(std::string_view name) {
    std::string error;
    const AudioClip* clip = Find(name, &error);
    ClipTable& table = ClipTable::Get();
    // Find fails again on each request, but the warning is logged once per name.
    if (!clip && !table.warned.contains(name)) {
        table.warned.emplace(name);
        log::Warning("AudioClips: " + error);
    }
    return clip;
}

// Takes ownership. For a name already in use the new clip is destroyed and the existing one
// returned, since pointers to the old clip may be held elsewhere.
const AudioClip* AudioClips::Add(std::unique_ptr<AudioClip> clip) {
    if (!clip) return nullptr;
    ClipTable& table = ClipTable::Get();
    if (auto it = table.clips.find(clip->name); it != table.clips.end()) {
        log::Error("AudioClips: a clip named '" + clip->name + "' exists already; the new one is refused");
        return it->second.get();
    }
    // Clears a remembered failure for the name, so the table does not hold it as both failed and
    // loaded.
    table.failed.erase(clip->name);
    const AudioClip* result = clip.get();
    // Copied first, because clip is moved from in the same call that needs the name.
    std::string name = clip->name;
    table.clips.emplace(std::move(name), std::move(clip));
    return result;
}

// Names come out sorted, as the map keeps them. Built-ins and definitions that nobody has asked
// for yet are not among them.
std::vector<std::string> AudioClips::Loaded() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : ClipTable::Get().clips) out.push_back(name);
    return out;
}

}  // namespace engine
