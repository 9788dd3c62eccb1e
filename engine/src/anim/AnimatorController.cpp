// Animator controllers: lookups, validation, and the strict reader of content/animators files.

#include "engine/anim/AnimatorController.h"

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "anim/AnimInternal.h"
#include "data/JsonText.h"
#include "engine/core/Log.h"
#include "engine/data/Content.h"

namespace engine {

using Json = nlohmann::json;

// Scans from the front and returns the first match, or -1 for no match. ValidateState relies on
// that first-match rule to spot repeated names.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Same first-match scan as FindState, with -1 for an unknown name, so callers must test the sign
// before using the result as an index.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

namespace {

// Builds the path used in error texts: At(0, "states", 2) gives "/layers/0/states/2".
std::string At(std::size_t layer, std::string_view what, std::size_t index) {
    return "/layers/" + std::to_string(layer) + "/" + std::string(what) + "/" + std::to_string(index);
}

// Decides which tests make sense for a parameter type. Exact comparison is kept to Int, so a Float
// can be tested with Greater or Less but not with Equals.
bool ConditionFits(AnimatorControllerParameterType type, AnimatorConditionMode mode) {
    using T = AnimatorControllerParameterType;
    using M = AnimatorConditionMode;
    switch (type) {
        case T::Trigger: return mode == M::If;
        case T::Bool: return mode == M::If || mode == M::IfNot;
        case T::Float: return mode == M::Greater || mode == M::Less;
        case T::Int: return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEqual;
    }
    // Reached when type holds a value that no case names; such a parameter accepts no condition.
    return false;
}

// Checks one transition against its own layer and the controller's parameters. States are looked
// up in this layer alone, so a transition cannot name a state of another layer.
bool ValidateTransition(const AnimatorController& c, const AnimatorControllerLayer& layer,
                        const AnimatorStateTransition& t, const std::string& at, std::string& error) {
    // kAnyState is accepted as a source without a lookup. The target below has no such exemption
    // and must be a state of the layer.
    if (t.from != kAnyState && layer.FindState(t.from) < 0) {
        error = at + "/from: no state '" + t.from + "' in layer '" + layer.name + "'";
        return false;
    }
    if (layer.FindState(t.to) < 0) {
        error = at + "/to: no state '" + t.to + "' in layer '" + layer.name + "'";
        return false;
    }
    // Either one is enough: conditions without an exit time pass, and so does an exit time with an
    // empty condition list.
    if (t.conditions.empty() && !t.hasExitTime) {
        error = at + ": a transition needs conditions or an exit time";
        return false;
    }
    // Written as a negated >= so that NaN is refused too: each comparison with NaN is false,
    // whereas a plain "< 0" test would let it through.
    if (!(t.duration >= 0.0f) || !(t.exitTime >= 0.0f)) {
        error = at + ": duration and exit time must be 0 or more";
        return false;
    }
    for (std::size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& cond = t.conditions[k];
        const std::string where = at + "/conditions/" + std::to_string(k);
        const int p = c.FindParameter(cond.parameter);
        if (p < 0) {
            error = where + "/parameter: no parameter '" + cond.parameter + "'";
            return false;
        }
        // The sign test above makes the cast to an index valid. A file condition that leaves out
        // its mode arrives here as If, so on a Float parameter it fails with a "/mode" error.
        if (!ConditionFits(c.parameters[static_cast<std::size_t>(p)].type, cond.mode)) {
            error = where + "/mode: the mode does not fit parameter '" + cond.parameter + "'";
            return false;
        }
    }
    return true;
}

// Checks one state; si serves both as the position in the error path and as the index that the
// duplicate test compares with.
bool ValidateState(const AnimatorControllerLayer& layer, std::size_t li, std::size_t si,
                   const AnimatorController& c, std::string& error) {
    const AnimatorState& s = layer.states[si];
    const std::string at = At(li, "states", si);
    if (s.name.empty()) {
        error = at + "/name: a state needs a name";
        return false;
    }
    // FindState gives the lowest index with this name, so a later twin gets a different one. With
    // "Run" at 1 and 3, index 1 passes, while index 3 gets back 1 and is reported.
    if (layer.FindState(s.name) != static_cast<int>(si)) {
        error = at + "/name: state '" + s.name + "' appears twice in layer '" + layer.name + "'";
        return false;
    }
    // The negated comparison catches zero, negative values and NaN; isfinite is still needed
    // because infinity is above 0.
    if (!(s.length > 0.0f) || !std::isfinite(s.length)) {
        error = at + "/length: the length must be above 0 seconds";
        return false;
    }
    // An empty speedParameter means the state uses none. Otherwise p < 0 has to be tested first,
    // since it keeps the index on the right of || from being used for an unknown name.
    if (!s.speedParameter.empty()) {
        const int p = c.FindParameter(s.speedParameter);
        if (p < 0 || c.parameters[static_cast<std::size_t>(p)].type != AnimatorControllerParameterType::Float) {
            error = at + "/speedParameter: no Float parameter '" + s.speedParameter + "'";
            return false;
        }
    }
    for (std::size_t e = 0; e < s.events.size(); ++e) {
        const AnimationEvent& ev = s.events[e];
        // Both ends of the range are accepted, and NaN fails because neither comparison holds for
        // it.
        if (!(ev.time >= 0.0f && ev.time <= 1.0f) || ev.functionName.empty()) {
            error = at + "/events/" + std::to_string(e) + ": an event needs a function and a time in [0, 1]";
            return false;
        }
        // Equal times are allowed: 0.2, 0.2, 0.5 passes, while 0.5, 0.2 is reported at event 1.
        // The e > 0 test guards the access to e - 1.
        if (e > 0 && ev.time < s.events[e - 1].time) {
            error = at + "/events/" + std::to_string(e) + "/time: events must come in ascending time";
            return false;
        }
    }
    return true;
}

}  // namespace

// Stops at the first problem and leaves error untouched on success. Parameters are checked before
// layers because states and transitions refer to them by name, and those lookups are unambiguous
// once the names are unique.
bool AnimatorController::Validate(std::string& error) const {
    if (layers.empty()) {
        error = "/layers: a controller needs at least one layer";
        return false;
    }
    for (std::size_t p = 0; p < parameters.size(); ++p) {
        // Uniqueness again rests on the first-match lookup: a second parameter of the same name
        // finds the earlier index instead of p.
        if (parameters[p].name.empty() || FindParameter(parameters[p].name) != static_cast<int>(p)) {
            error = "/parameters/" + std::to_string(p) + "/name: parameter names must be present and unique";
            return false;
        }
    }
    for (std::size_t li = 0; li < layers.size(); ++li) {
        const AnimatorControllerLayer& layer = layers[li];
        if (layer.states.empty()) {
            error = "/layers/" + std::to_string(li) + "/states: a layer needs at least one state";
            return false;
        }
        // An empty defaultState is valid and skips the lookup; a name that is given must exist in
        // this layer.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0) {
            error = "/layers/" + std::to_string(li) + "/defaultState: no state '" + layer.defaultState + "'";
            return false;
        }
        // States go before transitions, so when transitions are checked the state names are known
        // to be non-empty and unique. An empty "to" therefore finds no state and is refused.
        for (std::size_t si = 0; si < layer.states.size(); ++si)
            if (!ValidateState(layer, li, si, *this, error)) return false;
        for (std::size_t ti = 0; ti < layer.transitions.size(); ++ti)
            if (!ValidateTransition(*this, layer, layer.transitions[ti], At(li, "transitions", ti), error)) return false;
    }
    return true;
}

namespace {

// Reads one JSON document into a controller; the first problem stops it, named by its JSON path.
class Reader {
public:
    // Keeps a reference to the caller's string, which must outlive the reader.
    explicit Reader(std::string& error) : error_(error) {}

    // Returns false in all cases so that a caller can report and leave with one "return
    // Fail(...)". The document root has an empty path, which is printed as "/".
    bool Fail(const std::string& path, const std::string& message) {
        error_ = (path.empty() ? "/" : path) + ": " + message;
        return false;
    }

    // Checks that OBJ is an object whose members are all in ALLOWED.
    bool Object(const Json& obj, const std::string& path, std::initializer_list<const char*> allowed) {
        // This test must come before the loop, because it.key() is valid for iterators over
        // objects only.
        if (!obj.is_object()) return Fail(path, "expected an object");
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool known = false;
            for (const char* a : allowed) known = known || it.key() == a;
            // Refusing unknown members turns a misspelt key into an error; otherwise the optional
            // readers would treat the real member as absent and silently keep its default.
            if (!known) return Fail(path + "/" + it.key(), "unknown member '" + it.key() + "'");
        }
        return true;
    }
    // A missing optional member counts as success and leaves out as it was, so callers set the
    // default before the call, as Curve does with "Position".
    bool String(const Json& obj, const char* key, const std::string& path, std::string& out, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) return required ? Fail(path + "/" + key, "missing") : true;
        if (!it->is_string()) return Fail(path + "/" + key, "expected a string");
        out = it->get<std::string>();
        return true;
    }
    // Absence is success here as well, and out keeps its value. A caller that requires the member
    // has to check for it first, as Event does for "time".
    bool Number(const Json& obj, const char* key, const std::string& path, float& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        return Float(*it, path + "/" + key, out);
    }
    // Takes the value itself rather than an object and key, so it also serves array elements and
    // parameter defaults.
    bool Float(const Json& v, const std::string& path, float& out) {
        if (!v.is_number()) return Fail(path, "expected a number");
        if (!JsonToFloat(v, out)) return Fail(path, "number " + v.dump() + " is out of range for a float");
        return true;
    }
    // The test looks at how the number is written: 3 is accepted, while 3.0 is stored by the JSON
    // library as floating point and refused.
    bool Int(const Json& v, const std::string& path, int& out) {
        if (!v.is_number_integer()) return Fail(path, "expected an integer");
        if (!JsonToInteger(v, out)) return Fail(path, "integer " + v.dump() + " is out of range");
        return true;
    }
    // Strict about the type: 0 and 1 are refused, and a missing member leaves out unchanged.
    bool Bool(const Json& obj, const char* key, const std::string& path, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(path + "/" + key, "expected true or false");
        out = it->get<bool>();
        return true;
    }
    // Three outcomes: the member itself, the shared empty array when it is absent, or null when it
    // has the wrong type and the error is already set. The pointer is borrowed from the document
    // or from this reader, so it must not outlive them.
    const Json* Array(const Json& obj, const char* key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) return &empty_;
        if (!it->is_array()) {
            Fail(path + "/" + key, "expected an array");
            return nullptr;
        }
        return &*it;
    }

    // The type has to be resolved before the default is read, because it selects the field that is
    // filled and the JSON kind that is accepted.
    bool Parameter(const Json& j, const std::string& path, AnimatorControllerParameter& p) {
        if (!Object(j, path, {"name", "type", "default"})) return false;
        std::string type;
        if (!String(j, "name", path, p.name, true) || !String(j, "type", path, type, true)) return false;
        static const std::map<std::string, AnimatorControllerParameterType, std::less<>> kTypes{
            {"Float", AnimatorControllerParameterType::Float},
            {"Int", AnimatorControllerParameterType::Int},
            {"Bool", AnimatorControllerParameterType::Bool},
            {"Trigger", AnimatorControllerParameterType::Trigger}};
        auto t = kTypes.find(type);
        if (t == kTypes.end()) return Fail(path + "/type", "expected Float, Int, Bool or Trigger");
        p.type = t->second;
        auto d = j.find("default");
        if (d == j.end()) return true;
        switch (p.type) {
            case AnimatorControllerParameterType::Float:
                // A whole number is fine here: "default": 3 gives 3.0f. The Int case below refuses
                // 3.0.
                return Float(*d, path + "/default", p.defaultFloat);
            case AnimatorControllerParameterType::Int:
                return Int(*d, path + "/default", p.defaultInt);
            case AnimatorControllerParameterType::Bool:
                if (!d->is_boolean()) return Fail(path + "/default", "expected true or false");
                p.defaultBool = d->get<bool>();
                return true;
            case AnimatorControllerParameterType::Trigger:
                // Even false is refused, so a trigger entry must leave the member out.
                return Fail(path + "/default", "a trigger has no default");
        }
        return true;
    }

    bool Event(const Json& j, const std::string& path, AnimationEvent& e) {
        if (!Object(j, path, {"time", "function", "arg"})) return false;
        // Number would accept a missing time without complaint, so the requirement is enforced
        // here.
        if (!j.contains("time")) return Fail(path + "/time", "missing");
        if (!Number(j, "time", path, e.time) || !String(j, "function", path, e.functionName, true)) return false;
        auto a = j.find("arg");
        if (a == j.end()) return true;
        // The kind of the JSON value picks the argument type. A boolean has no type of its own and
        // is passed on as Int 1 or 0.
        if (a->is_boolean()) {
            e.arg = AnimationEventArg::Int;
            e.intParameter = a->get<bool>() ? 1 : 0;
        } else if (a->is_number_integer()) {
            // This branch must stay ahead of is_number(), which is also true for integers; in the
            // other order an arg of 3 would be tagged Float.
            e.arg = AnimationEventArg::Int;
            if (!Int(*a, path + "/arg", e.intParameter)) return false;
            // An integer fills both numeric fields, so arg 3 gives intParameter 3 and
            // floatParameter 3.0f, while the tag stays Int.
            e.floatParameter = static_cast<float>(e.intParameter);
        } else if (a->is_number()) {
            e.arg = AnimationEventArg::Float;
            if (!Float(*a, path + "/arg", e.floatParameter)) return false;
        } else if (a->is_string()) {
            e.arg = AnimationEventArg::String;
            e.stringParameter = a->get<std::string>();
        } else {
            return Fail(path + "/arg", "expected a number, a string or a boolean");
        }
        return true;
    }

    bool Curve(const Json& j, const std::string& path, PoseCurve& c) {
        if (!Object(j, path, {"path", "property", "keys"})) return false;
        // Preset used when the file leaves out "property".
        std::string property = "Position";
        if (!String(j, "path", path, c.path, false) || !String(j, "property", path, property, false)) return false;
        if (property == "Position") c.property = PoseProperty::Position;
        else if (property == "Rotation") c.property = PoseProperty::Rotation;
        else if (property == "Scale") c.property = PoseProperty::Scale;
        else return Fail(path + "/property", "expected Position, Rotation or Scale");
        const Json* keys = Array(j, "keys", path);
        if (!keys) return false;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const Json& k = (*keys)[i];
            const std::string at = path + "/keys/" + std::to_string(i);
            // The size is checked before the elements are indexed. [0.5, 1, 0, 2] becomes a key at
            // time 0.5 with the vector (1, 0, 2).
            if (!k.is_array() || k.size() != 4) return Fail(at, "a key is [time, x, y, z]");
            float f[4] = {0, 0, 0, 0};
            for (std::size_t n = 0; n < 4; ++n) {
                // Tested here so that the message describes the whole key; after this, the call to
                // Float can fail only on range.
                if (!k[n].is_number()) return Fail(at, "a key is [time, x, y, z] of numbers");
                if (!Float(k[n], at + "/" + std::to_string(n), f[n])) return false;
            }
            PoseKey key{f[0], Vector3{f[1], f[2], f[3]}};
            // Compares with the last key already stored, so equal times pass and a step back is
            // refused at the offending key.
            if (!c.keys.empty() && key.time < c.keys.back().time) return Fail(at, "keys must come in ascending time");
            c.keys.push_back(key);
        }
        return true;
    }

    // Reads shape and types only; limits such as a length above 0 or the order of events are left
    // to ValidateState, which runs after the whole document is read.
    bool State(const Json& j, const std::string& path, AnimatorState& s) {
        if (!Object(j, path, {"name", "length", "speed", "speedParameter", "loop", "events", "curves"})) return false;
        if (!String(j, "name", path, s.name, true) || !Number(j, "length", path, s.length) ||
            !Number(j, "speed", path, s.speed) || !String(j, "speedParameter", path, s.speedParameter, false) ||
            !Bool(j, "loop", path, s.loop))
            return false;
        const Json* events = Array(j, "events", path);
        // Curves are looked up only if events succeeded, so a second failure cannot overwrite the
        // first message, and the single null test below covers both.
        const Json* curves = events ? Array(j, "curves", path) : nullptr;
        if (!curves) return false;
        // Elements are created with their defaults and then filled in place. A failure midway
        // leaves a half-filled state, which is harmless because Parse drops the whole temporary
        // controller.
        s.events.resize(events->size());
        for (std::size_t i = 0; i < events->size(); ++i)
            if (!Event((*events)[i], path + "/events/" + std::to_string(i), s.events[i])) return false;
        s.curves.resize(curves->size());
        for (std::size_t i = 0; i < curves->size(); ++i)
            if (!Curve((*curves)[i], path + "/curves/" + std::to_string(i), s.curves[i])) return false;
        return true;
    }

    // The parameter stays a name here; whether it exists and suits the mode is settled later by
    // ValidateTransition.
    bool Condition(const Json& j, const std::string& path, AnimatorCondition& c) {
        if (!Object(j, path, {"parameter", "mode", "threshold"})) return false;
        std::string mode = "If";
        if (!String(j, "parameter", path, c.parameter, true) || !String(j, "mode", path, mode, false) ||
            !Number(j, "threshold", path, c.threshold))
            return false;
        static const std::map<std::string, AnimatorConditionMode, std::less<>> kModes{
            {"If", AnimatorConditionMode::If},          {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        auto m = kModes.find(mode);
        if (m == kModes.end()) return Fail(path + "/mode", "expected If, IfNot, Greater, Less, Equals or NotEqual");
        c.mode = m->second;
        return true;
    }

    bool Transition(const Json& j, const std::string& path, AnimatorStateTransition& t) {
        if (!Object(j, path, {"from", "to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"}))
            return false;
        if (!String(j, "from", path, t.from, true) || !String(j, "to", path, t.to, true) ||
            !Number(j, "duration", path, t.duration) || !Number(j, "offset", path, t.offset) ||
            !Bool(j, "canTransitionToSelf", path, t.canTransitionToSelf))
            return false;
        // The presence of the member is what turns the exit time on, so "exitTime": 0 counts as
        // having one and satisfies the rule that a transition needs conditions or an exit time.
        if (j.contains("exitTime")) {
            t.hasExitTime = true;
            if (!Number(j, "exitTime", path, t.exitTime)) return false;
        }
        const Json* conds = Array(j, "conditions", path);
        if (!conds) return false;
        t.conditions.resize(conds->size());
        for (std::size_t i = 0; i < conds->size(); ++i)
            if (!Condition((*conds)[i], path + "/conditions/" + std::to_string(i), t.conditions[i])) return false;
        return true;
    }

    // Reads states and transitions independently, so a transition may name states in any order;
    // the names are matched once Validate runs.
    bool Layer(const Json& j, const std::string& path, AnimatorControllerLayer& l) {
        if (!Object(j, path, {"name", "weight", "defaultState", "states", "transitions"})) return false;
        if (!String(j, "name", path, l.name, false) || !Number(j, "weight", path, l.weight) ||
            !String(j, "defaultState", path, l.defaultState, false))
            return false;
        const Json* states = Array(j, "states", path);
        const Json* transitions = states ? Array(j, "transitions", path) : nullptr;
        if (!transitions) return false;
        l.states.resize(states->size());
        for (std::size_t i = 0; i < states->size(); ++i)
            if (!State((*states)[i], path + "/states/" + std::to_string(i), l.states[i])) return false;
        l.transitions.resize(transitions->size());
        for (std::size_t i = 0; i < transitions->size(); ++i)
            if (!Transition((*transitions)[i], path + "/transitions/" + std::to_string(i), l.transitions[i]))
                return false;
        return true;
    }

    // Reads the document root. Its path is the empty string, so that members come out as
    // "/parameters" and "/layers" without a doubled slash.
    bool Controller(const Json& j, AnimatorController& c) {
        if (!Object(j, "", {"parameters", "layers"})) return false;
        const Json* params = Array(j, "parameters", "");
        const Json* layers = params ? Array(j, "layers", "") : nullptr;
        if (!layers) return false;
        c.parameters.resize(params->size());
        for (std::size_t i = 0; i < params->size(); ++i)
            if (!Parameter((*params)[i], "/parameters/" + std::to_string(i), c.parameters[i])) return false;
        c.layers.resize(layers->size());
        for (std::size_t i = 0; i < layers->size(); ++i) {
            if (!Layer((*layers)[i], "/layers/" + std::to_string(i), c.layers[i])) return false;
            // An absent name and an empty one are treated alike: index 0 becomes "Base Layer" and
            // index 2 becomes "Layer 2". This happens before Validate, whose messages quote the
            // layer name.
            if (c.layers[i].name.empty()) c.layers[i].name = i == 0 ? "Base Layer" : "Layer " + std::to_string(i);
        }
        return true;
    }

private:
    std::string& error_;
    // Array hands out the address of this member for absent arrays, so it has to live as long as
    // the reader rather than be a local.
    const Json empty_ = Json::array();
};

// Loaded controllers, kept for the process so pointers handed out never dangle. Failures are
// remembered too, so a broken file is reported once per name, not at every lookup.
struct ControllerCache {
    // std::less<> allows lookups by string_view without building a std::string first.
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> loaded;
    // Maps a controller name to the full error text of its failed load.
    std::map<std::string, std::string, std::less<>> failed;

    static ControllerCache& Get() {
        static ControllerCache cache;
        return cache;
    }
};

}  // namespace

// Parses the text, reads it into a temporary and validates that. On failure out is left untouched,
// so a caller never sees a partly read controller.
bool AnimatorController::Parse(std::string_view text, std::string_view source, AnimatorController& out,
                               std::string& error) {
    AnimatorController parsed;
    // The file format has no name member at its root, so the name the caller put in out is carried
    // over; otherwise the final move would erase it.
    parsed.name = out.name;
    Json doc;
    if (!ParseJsonText(text, source, doc, error)) return false;
    std::string detail;
    Reader reader(detail);
    const bool ok = GuardJsonWalk(source, error, [&] {
        // Validate runs only after a complete read. Both write to detail, which then gets the
        // source in front, as in "<source>: /layers/0/states/1/length: ...".
        if (reader.Controller(doc, parsed) && parsed.Validate(detail)) return true;
        error = std::string(source) + ": " + detail;
        return false;
    });
    if (!ok) return false;
    out = std::move(parsed);
    return true;
}

namespace detail {

// Looks in the loaded controllers, then in the remembered failures, and only then reads the file.
// The returned pointer is owned by the cache; null means that error holds the reason.
const AnimatorController* LoadController(std::string_view name, std::string& error) {
    ControllerCache& cache = ControllerCache::Get();
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second.get();
    if (auto it = cache.failed.find(name); it != cache.failed.end()) {
        error = it->second;
        return nullptr;
    }
    const std::string relative = "animators/" + std::string(name) + ".animator";
    std::string text;
    auto made = std::make_unique<AnimatorController>();
    // Must be set before Parse, which takes the name from its output argument.
    made->name = std::string(name);
    if (!Content::ReadText(relative, text, &error)) {
        // The right side is built before the assignment, so the reader's own reason ends up inside
        // the longer message.
        error = Content::PathOf(relative) + ": no such animator controller (" + error + ")";
    } else if (AnimatorController::Parse(text, Content::PathOf(relative), *made, error)) {
        // The raw pointer is taken before the move, because made is null once the cache owns the
        // controller.
        const AnimatorController* result = made.get();
        cache.loaded.emplace(std::string(name), std::move(made));
        return result;
    }
    // Reached by unreadable and invalid files alike. Nothing removes the entry, so correcting the
    // file has no effect on this name until the process restarts.
    cache.failed.emplace(std::string(name), error);
    return nullptr;
}

}  // namespace detail

const AnimatorController* AnimatorController::Load(std::string_view name) {
    // Must be asked before LoadController, which records a failure itself; asked afterwards it
    // would be true for each failed load, and nothing would be logged. A failure first met through
    // a direct LoadController call is not logged here either, as that caller already received the
    // text.
    const bool knownBad = ControllerCache::Get().failed.count(name) > 0;
    std::string error;
    const AnimatorController* c = detail::LoadController(name, error);
    if (!c && !knownBad) log::Error(error);
    return c;
}

}  // namespace engine
