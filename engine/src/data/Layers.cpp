// Layer and tag names from content/settings/layers.json.

#include "engine/data/Layers.h"

#include <algorithm>

#include "data/Context.h"
#include "data/JsonText.h"
#include "data/Store.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"

namespace engine {

namespace {

// Answers layer and tag queries from a single LayerTable held in the DataStore. The public methods
// reach it through Table, apart from calls that an empty name or an out-of-range number settles
// early; the first access sets the built-in names and lays the settings file over them. The file
// is read into a copy that replaces the table at the end, so one bad entry rejects the whole file
// and not just itself. The table then counts as loaded, and a later change to the file is not seen
// while that flag stays set.
constexpr const char* kSettingsFile = "settings/layers.json";

void SetBuiltins(LayerTable& t) {
    t.names = {};
    t.names[0] = "Default";
    t.names[1] = "TransparentFX";
    t.names[2] = "Ignore Raycast";
    t.names[4] = "Water";
    t.names[5] = "UI";
    t.ignoredCollisions.clear();
    t.tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

// A layer of a collision pair: a name of T, or a number 0..31.
int PairLayer(const Json& j, const LayerTable& t) {
    // Unnamed slots are skipped, so an empty string matches no layer.
    if (j.is_string()) {
        for (std::size_t i = 0; i < t.names.size(); ++i)
            if (!t.names[i].empty() && t.names[i] == j.get_ref<const std::string&>()) return static_cast<int>(i);
        return -1;
    }
    int layer = -1;
    // 3.0 counts as 3, while 3.5 and 40 give -1. A negative number such as -3 passes through
    // unchanged, so callers test for < 0 rather than for -1.
    if (!JsonToInteger(j, layer) || layer > 31) return -1;
    return layer;
}

// {"ignore": [[a, b], ...]} into T's ignored pairs; on failure WHERE and WHAT say why.
bool ReadCollisionMatrix(const Json& m, LayerTable& t, std::string& where, std::string& what) {
    auto fail = [&](std::string at, std::string message) {
        where = std::move(at);
        what = std::move(message);
        return false;
    };
    if (!m.is_object()) return fail("/collisionMatrix", "expected an object {\"ignore\": [[layer, layer], ...]}");
    for (auto it = m.begin(); it != m.end(); ++it)
        if (it.key() != "ignore") return fail("/collisionMatrix/" + it.key(), "unknown member '" + it.key() + "'");
    const auto ignore = m.find("ignore");
    // A matrix without "ignore" is valid and adds no pairs.
    if (ignore == m.end()) return true;
    if (!ignore->is_array()) return fail("/collisionMatrix/ignore", "expected an array of layer pairs");
    for (std::size_t i = 0; i < ignore->size(); ++i) {
        const Json& pair = (*ignore)[i];
        const std::string at = "/collisionMatrix/ignore/" + std::to_string(i);
        if (!pair.is_array() || pair.size() != 2) return fail(at, "expected a pair [layer, layer]");
        const int a = PairLayer(pair[0], t);
        const int b = PairLayer(pair[1], t);
        if (a < 0) return fail(at + "/0", "no layer " + pair[0].dump());
        if (b < 0) return fail(at + "/1", "no layer " + pair[1].dump());
        t.ignoredCollisions.emplace_back(a, b);
    }
    return true;
}

// Reads the file over the built-in names; a broken file is logged and the built-ins stay.
void ReadFile(LayerTable& t) {
    std::string text;
    // A file that cannot be read is no error here: the built-ins stay, and this function logs
    // nothing.
    if (!Content::ReadText(kSettingsFile, text, nullptr)) return;
    const std::string file = Content::PathOf(kSettingsFile);
    Json doc;
    std::string error;
    if (!ParseJsonText(text, file, doc, error)) {
        log::Error(error + "; using the built-in layer and tag names");
        return;
    }
    LayerTable read = t;
    auto fail = [&](const std::string& where, const std::string& what) {
        log::Error(file + ": " + where + ": " + what + "; using the built-in layer and tag names");
    };
    if (!doc.is_object()) return fail("/", "expected an object");
    if (const auto layers = doc.find("layers"); layers != doc.end()) {
        if (!layers->is_object()) return fail("/layers", "expected an object of names by number");
        for (auto it = layers->begin(); it != layers->end(); ++it) {
            char* end = nullptr;
            // The end pointer catches keys such as "5a". A number too large for long comes back as
            // the largest long, which the range test refuses.
            const long index = std::strtol(it.key().c_str(), &end, 10);
            if (it.key().empty() || *end != '\0' || index < 0 || index > 31)
                return fail("/layers/" + it.key(), "a layer number is 0..31");
            if (!it->is_string()) return fail("/layers/" + it.key(), "expected a name");
            // Replaces the name in that slot, built-in or not: {"5": "HUD"} renames layer 5 from
            // "UI" to "HUD".
            read.names[static_cast<std::size_t>(index)] = it->get<std::string>();
        }
    }
    if (const auto tags = doc.find("tags"); tags != doc.end()) {
        if (!tags->is_array()) return fail("/tags", "expected an array of names");
        for (std::size_t i = 0; i < tags->size(); ++i) {
            if (!(*tags)[i].is_string()) return fail("/tags/" + std::to_string(i), "expected a name");
            const std::string tag = (*tags)[i].get<std::string>();
            // Tags from the file are added to the built-in ones; a repeated tag is kept once.
            if (std::find(read.tags.begin(), read.tags.end(), tag) == read.tags.end()) read.tags.push_back(tag);
        }
    }
    // Read after the layers, so that a pair can use a name the same file has just defined.
    if (const auto matrix = doc.find("collisionMatrix"); matrix != doc.end()) {
        std::string where, what;
        if (!ReadCollisionMatrix(*matrix, read, where, what)) return fail(where, what);
    }
    t = std::move(read);
}

const LayerTable& Table() {
    LayerTable& t = DataStore::Get().layers;
    if (!t.loaded) {
        SetBuiltins(t);
        ReadFile(t);
        // Set even if the file was missing or broken, so the attempt and its log message are not
        // repeated on later calls.
        t.loaded = true;
    }
    return t;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot, which is 3 in the
    // built-in table.
    if (name.empty()) return -1;
    const LayerTable& t = Table();
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Table().names[static_cast<std::size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        // Unknown names add nothing: with the built-in names, {"Water", "UI", "Nope"} gives 16 +
        // 32 = 48.
        const int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

bool Layers::IsTag(std::string_view tag) {
    const auto& tags = Table().tags;
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The reference points into the shared table and is not a copy.
const std::vector<std::string>& Layers::Tags() { return Table().tags; }

const std::vector<std::pair<int, int>>& Layers::IgnoredCollisionPairs() { return Table().ignoredCollisions; }

}  // namespace engine
