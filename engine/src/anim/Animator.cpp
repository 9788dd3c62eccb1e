// Animator: the state machine run of a controller, parameters, events and poses.

#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "anim/AnimationSystem.h"
#include "anim/PoseWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Messages.h"

namespace engine {

namespace detail {

// Runs a controller's state machines, one per layer, and turns them into poses and messages. Bind
// resolves the controller's names into indices once and Rebind sets parameters and layer runs to
// their defaults; what changes while running lives in AnimatorRuntime, and the controller is only
// read. Setters and Play change parameters or runs without touching the scene. Advance then moves
// each layer's time, collects the events crossed, picks transitions, writes the poses and sends
// the events last. Its arrays are parallel to the controller's layers, states and parameters, so a
// change of controller must go through Bind.
struct ResolvedCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A transition with its names replaced by indices into the layer's states and the controller's
// parameters. Advance uses these indices without checking them.
struct ResolvedTransition {
    int to = -1;
    std::vector<ResolvedCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = false;
};

// Lookup data for one layer. The per-state vectors share the order of the layer's states;
// transitions keep the controller's order within their list, which decides who wins when several
// could be taken.
struct ResolvedLayer {
    std::vector<ResolvedTransition> any;
    std::vector<std::vector<ResolvedTransition>> fromState;
    std::vector<int> speedParameter;  // per state, -1 for none
    std::vector<int> shortHash;
    std::vector<int> fullHash;
    int defaultState = 0;
};

// Storage for a parameter of any type: f serves Float, i serves Int, and b serves both Bool and
// Trigger. Slot checks the type so that callers touch the matching member.
struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
};

struct StateRun {
    int state = -1;
    // Normalized time: passes completed plus the fraction of the current one.
    double n = 0.0;
    // Just started: the next advance includes the start point, so events at 0 fire.
    bool fresh = true;
};

// Where one layer stands. While inTransition is false only current counts; otherwise next holds
// the incoming state and elapsed runs towards duration, both in seconds.
struct LayerRun {
    StateRun current;
    StateRun next;
    bool inTransition = false;
    double elapsed = 0.0;
    double duration = 0.0;
    float weight = 1.0f;
};

// Holds a copy of the event and not a pointer into the controller, so a handler that swaps the
// controller does not disturb the events still to be sent.
struct PendingEvent {
    double at = 0.0;
    AnimationEvent event;
};

// values and parameterHash follow the order of the controller's parameters, layers and runs that
// of its layers. The warned keys outlive a Bind, so a message already logged stays silent under a
// new controller.
struct AnimatorRuntime {
    std::vector<ResolvedLayer> layers;
    std::vector<int> parameterHash;
    std::vector<ParameterValue> values;
    std::vector<LayerRun> runs;
    std::set<std::string, std::less<>> warned;
};

}  // namespace detail

namespace {

using detail::AnimatorRuntime;
using detail::LayerRun;
using detail::PendingEvent;
using detail::StateRun;

// A frame of several seconds over a very short looping state would otherwise collect thousands
// of crossings; past this many passes per advance the rest are skipped.
constexpr int kMaxPassesPerAdvance = 1000;

detail::ResolvedTransition Resolve(const AnimatorController& c, const AnimatorControllerLayer& layer,
                                   const AnimatorStateTransition& t) {
    detail::ResolvedTransition r;
    r.to = layer.FindState(t.to);
    r.hasExitTime = t.hasExitTime;
    r.exitTime = t.exitTime;
    r.duration = t.duration;
    r.offset = t.offset;
    r.canTransitionToSelf = t.canTransitionToSelf;
    for (const AnimatorCondition& cond : t.conditions)
        r.conditions.push_back({c.FindParameter(cond.parameter), cond.mode, cond.threshold});
    return r;
}

// Passes per second of normalized time: a state 4 s long at speed 2 and factor 1 advances 0.5 per
// second. A negative speed or factor counts as 0 and freezes the state.
double StateRate(const AnimatorState& s, float speedFactor) {
    const double speed = std::max(0.0f, s.speed) * std::max(0.0f, speedFactor);
    return speed / static_cast<double>(s.length);
}

// Seconds into the current pass, for pose curves.
float PoseTime(const AnimatorState& s, double n) {
    // With a length of 4 s and n = 2.25, a looping state is 0.25 into its pass, at 1 s; one that
    // does not loop stays at its end, 4 s.
    const double within = s.loop ? n - std::floor(n) : std::min(n, 1.0);
    return static_cast<float>(within * s.length);
}

// Events of S crossed while its normalized time moves from A to B (A itself counts when
// INCLUSIVE), in order of crossing.
void CollectEvents(const AnimatorState& s, double a, double b, bool inclusive, std::vector<PendingEvent>& out) {
    if (s.events.empty()) return;
    const std::size_t first = out.size();
    for (const AnimationEvent& e : s.events) {
        const double t = e.time;
        if (!s.loop) {
            // The interval is open at A and closed at B, so an event exactly on the border of two
            // advances fires in the first and not again in the second.
            if ((t > a || (inclusive && t >= a)) && t <= b) out.push_back({t, e});
            continue;
        }
        // Begins at a pass whose crossing is not after A, and not before pass 0. With A = 2.3, B =
        // 3.5 and an event at 0.4, k starts at 1: 1.4 is skipped, 2.4 and 3.4 are collected, and
        // 4.4 ends the loop.
        double k = std::max(0.0, std::floor(a - t));
        for (int passes = 0; passes < kMaxPassesPerAdvance; ++passes, k += 1.0) {
            const double p = k + t;
            if (p > b) break;
            if (p > a || (inclusive && p >= a)) out.push_back({p, e});
        }
    }
    // OUT is shared by several runs, so only the part added here is sorted. Events crossed at the
    // same moment keep the order they have in the state.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const PendingEvent& x, const PendingEvent& y) { return x.at < y.at; });
}

// Tells whether the exit time permits leaving after a move from A to B. Below 1 on a looping state
// it is a point crossed anew in each pass; otherwise it is a threshold that stays reached once
// passed.
bool ExitReached(const detail::ResolvedTransition& t, const AnimatorState& s, double a, double b, bool inclusive) {
    if (!t.hasExitTime) return true;
    const double exit = t.exitTime;
    if (s.loop && exit < 1.0) {
        // The latest pass whose exit point is not after B. For A = 1.7, B = 2.1 and exit 0.9, k is
        // 1 and the point 1.9 lies in the span. A move from 1.95 to 2.1 misses it, and the
        // transition waits for 2.9.
        const double k = std::floor(b - exit);
        if (k < 0.0) return false;
        const double p = k + exit;
        return p > a || (inclusive && p >= a);
    }
    return b >= exit;
}

}  // namespace

// The runtime exists from construction on, so parameter calls and warnings work before a
// controller is set.
Animator::Animator() : rt_(std::make_unique<detail::AnimatorRuntime>()) {}
Animator::~Animator() = default;

// 32-bit FNV-1a over the bytes of the name. Unsigned arithmetic makes the multiplication wrap, and
// the unsigned char keeps bytes above 127 from being sign-extended. The result may be negative, so
// a negative id is no sign of failure.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

const char* ToString(HumanBodyBones bone) {
    // The names must stand in the order of the enum's values, which index this table.
    // GetBoneTransform matches them against the ends of object names, so changing one changes
    // which objects are found.
    static const char* const kNames[] = {"Hips",          "Spine",         "Chest",        "Neck",
                                         "Head",          "LeftUpperArm",  "LeftLowerArm", "LeftHand",
                                         "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg",
                                         "LeftLowerLeg",  "LeftFoot",      "RightUpperLeg", "RightLowerLeg",
                                         "RightFoot"};
    const auto i = static_cast<std::size_t>(bone);
    return i < std::size(kNames) ? kNames[i] : "";
}

// Accepts the bare state name or layer.state, such as "Run" or "Base.Run". The info of no state
// has an empty name and matches nothing.
bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (name.empty()) return false;
    if (stateName == name) return true;
    // The length test comes first, so the index of the dot is inside the string.
    return stateName.size() == layerName.size() + 1 + name.size() && stateName.starts_with(layerName) &&
           stateName[layerName.size()] == '.' && stateName.ends_with(name);
}

// Logs once per KEY for this animator. Callers choose the key: every call made without a
// controller shares "controller", so only the first of those is reported.
void Animator::Warn(std::string_view key, const std::string& message) const {
    if (rt_->warned.contains(key)) return;
    rt_->warned.emplace(key);
    const std::string who = ownerWorld() ? "Animator on '" + gameObject().name() + "'" : std::string("Animator");
    log::Warning(who + ": " + message);
}

// A controller that fails validation is replaced by none, so the previous one is dropped as well.
// Validation comes before Bind because Bind uses looked-up state indices directly.
void Animator::set_runtimeAnimatorController(const AnimatorController* controller) {
    std::string error;
    if (controller && !controller->Validate(error)) {
        log::Error("Animator: controller '" + controller->name + "' is refused: " + error);
        controller = nullptr;
    }
    Bind(controller);
}

bool Animator::Bind(const AnimatorController* controller) {
    // Only the pointer is kept and it is read on each advance, so the controller must outlive its
    // use here.
    controller_ = controller;
    AnimatorRuntime& rt = *rt_;
    rt.layers.clear();
    rt.parameterHash.clear();
    rt.runs.clear();
    if (!controller) {
        rt.values.clear();
        return false;
    }
    for (const AnimatorControllerParameter& p : controller->parameters) rt.parameterHash.push_back(StringToHash(p.name));
    for (const AnimatorControllerLayer& layer : controller->layers) {
        detail::ResolvedLayer r;
        r.fromState.resize(layer.states.size());
        for (const AnimatorState& s : layer.states) {
            r.speedParameter.push_back(s.speedParameter.empty() ? -1 : controller->FindParameter(s.speedParameter));
            r.shortHash.push_back(StringToHash(s.name));
            r.fullHash.push_back(StringToHash(layer.name + "." + s.name));
        }
        for (const AnimatorStateTransition& t : layer.transitions) {
            // Transitions from any state go in a list of their own, which Advance tries before
            // those of the current state.
            if (t.from == kAnyState) r.any.push_back(Resolve(*controller, layer, t));
            else r.fromState[static_cast<std::size_t>(layer.FindState(t.from))].push_back(Resolve(*controller, layer, t));
        }
        r.defaultState = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
        rt.layers.push_back(std::move(r));
    }
    // Must follow the loop above, since Rebind reads each layer's default state from rt.layers.
    Rebind();
    return true;
}

// Back to the start: default parameter values, default states, no transitions and the controller's
// layer weights. Values set by the game and pending triggers are lost.
void Animator::Rebind() {
    AnimatorRuntime& rt = *rt_;
    rt.values.clear();
    rt.runs.clear();
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters)
        rt.values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
        LayerRun run;
        run.current.state = rt.layers[l].defaultState;
        // The base layer counts fully whatever weight the controller gives it.
        run.weight = l == 0 ? 1.0f : controller_->layers[l].weight;
        rt.runs.push_back(run);
    }
}

// ---- parameters -------------------------------------------------------------------------------

namespace {

const char* ParameterTypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

// Finds a parameter's storage by name, or by hash when NAME is empty. An unknown parameter or one
// of another type gives nullptr and one warning; setters then do nothing and getters return false
// or 0. The pointer is good until the next Bind or Rebind.
detail::ParameterValue* Animator::Slot(std::string_view name, int id, AnimatorControllerParameterType type) const {
    const bool byId = name.empty();
    const std::string label = byId ? "#" + std::to_string(id) : std::string(name);
    if (!controller_) {
        Warn("controller", "it has no controller, parameter '" + label + "' is ignored");
        return nullptr;
    }
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
        const AnimatorControllerParameter& p = controller_->parameters[i];
        if (byId ? rt_->parameterHash[i] != id : p.name != name) continue;
        // Trigger and Bool share storage but are still told apart here, so SetBool on a trigger is
        // refused.
        if (p.type != type) {
            Warn("type:" + p.name, "parameter '" + p.name + "' is a " + ParameterTypeName(p.type) + ", not a " + ParameterTypeName(type));
            return nullptr;
        }
        return &rt_->values[i];
    }
    Warn("param:" + label, "parameter '" + label + "' does not exist");
    return nullptr;
}

// The trigger stays set over later advances until a transition that tests it is taken or
// ResetTrigger clears it.
void Animator::SetTrigger(std::string_view name) {
    if (auto* v = Slot(name, 0, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::SetTrigger(int id) {
    if (auto* v = Slot("", id, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = Slot(name, 0, AnimatorControllerParameterType::Trigger)) v->b = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* v = Slot("", id, AnimatorControllerParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = Slot(name, 0, AnimatorControllerParameterType::Bool)) v->b = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* v = Slot("", id, AnimatorControllerParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto* v = Slot(name, 0, AnimatorControllerParameterType::Bool);
    return v && v->b;
}
bool Animator::GetBool(int id) const {
    auto* v = Slot("", id, AnimatorControllerParameterType::Bool);
    return v && v->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* v = Slot(name, 0, AnimatorControllerParameterType::Float)) v->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* v = Slot("", id, AnimatorControllerParameterType::Float)) v->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto* v = Slot(name, 0, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    auto* v = Slot("", id, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* v = Slot(name, 0, AnimatorControllerParameterType::Int)) v->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* v = Slot("", id, AnimatorControllerParameterType::Int)) v->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto* v = Slot(name, 0, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}
int Animator::GetInteger(int id) const {
    auto* v = Slot("", id, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}
// Asks without the warning that Slot would log, for callers unsure whether the controller has the
// parameter.
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- states -----------------------------------------------------------------------------------

void Animator::PlayIndex(int layer, int state, float normalizedTime) {
    LayerRun& run = rt_->runs[static_cast<std::size_t>(layer)];
    // Marked fresh, so events lying exactly at the start time fire on the next advance. The pose
    // does not change until then.
    run.current = StateRun{state, static_cast<double>(normalizedTime), true};
    run.next = StateRun{};
    run.inTransition = false;
}

// A negative LAYER searches the layers in order and plays the state in the first that has it;
// otherwise only the given one is tried. A layer past the end leaves the loop unrun and ends in
// the warning.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Warn("controller", "it has no controller, state '" + std::string(stateName) + "' is not played");
        return;
    }
    const int count = layerCount();
    for (int l = (layer < 0 ? 0 : layer); l < count && (layer < 0 || l == layer); ++l) {
        const int s = controller_->layers[static_cast<std::size_t>(l)].FindState(stateName);
        if (s >= 0) return PlayIndex(l, s, normalizedTime);
    }
    Warn("state:" + std::string(stateName), "state '" + std::string(stateName) + "' does not exist" +
                                               (layer >= 0 ? " in layer " + std::to_string(layer) : std::string()));
}

// Matches the hash of either the state name or layer.state; the latter tells apart equal names in
// different layers. Without a controller the layer count is 0 and only the warning remains.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    const int count = layerCount();
    for (int l = (layer < 0 ? 0 : layer); l < count && (layer < 0 || l == layer); ++l) {
        const detail::ResolvedLayer& r = rt_->layers[static_cast<std::size_t>(l)];
        for (std::size_t s = 0; s < r.shortHash.size(); ++s)
            if (r.shortHash[s] == stateNameHash || r.fullHash[s] == stateNameHash)
                return PlayIndex(l, static_cast<int>(s), normalizedTime);
    }
    Warn("state:#" + std::to_string(stateNameHash), "no state with hash " + std::to_string(stateNameHash));
}

void Animator::CrossFade(std::string_view stateName, float durationSeconds, int layer, float normalizedTime) {
    // Zero, negative and NaN durations switch at once, so a fade begun below has a positive
    // duration.
    if (!(durationSeconds > 0.0f)) return Play(stateName, layer, normalizedTime);
    if (!controller_) {
        Warn("controller", "it has no controller, state '" + std::string(stateName) + "' is not played");
        return;
    }
    const int count = layerCount();
    for (int l = (layer < 0 ? 0 : layer); l < count && (layer < 0 || l == layer); ++l) {
        const int s = controller_->layers[static_cast<std::size_t>(l)].FindState(stateName);
        if (s < 0) continue;
        LayerRun& run = rt_->runs[static_cast<std::size_t>(l)];
        // A fade started during another one goes out from the state that was coming in; the older
        // outgoing state is dropped.
        if (run.inTransition) run.current = run.next;
        run.next = StateRun{s, static_cast<double>(normalizedTime), true};
        run.inTransition = true;
        run.elapsed = 0.0;
        run.duration = durationSeconds;
        return;
    }
    Warn("state:" + std::string(stateName), "state '" + std::string(stateName) + "' does not exist");
}

// Being 0 without a controller, this also guards the layer accessors: their range check fails
// before controller_ is used.
int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int l = 0; l < layerCount(); ++l)
        if (controller_->layers[static_cast<std::size_t>(l)].name == layerName) return l;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return rt_->runs[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer always counts fully
    rt_->runs[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return controller_->layers[static_cast<std::size_t>(layer)].FindState(stateName) >= 0;
}

namespace {

// Describes RUN, or returns the default info, whose name is empty, when it has no state. The time
// keeps its whole passes: 2.25 means two passes done and a quarter of the third.
AnimatorStateInfo InfoOf(const AnimatorControllerLayer& layer, const StateRun& run, float speedFactor) {
    AnimatorStateInfo info;
    if (run.state < 0) return info;
    const AnimatorState& s = layer.states[static_cast<std::size_t>(run.state)];
    info.name = s.name;
    info.layerName = layer.name;
    info.shortNameHash = Animator::StringToHash(s.name);
    info.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
    info.normalizedTime = static_cast<float>(run.n);
    info.length = s.length;
    info.speed = s.speed;
    info.speedMultiplier = speedFactor;
    info.loop = s.loop;
    return info;
}

}  // namespace

// During a transition this is still the outgoing state; GetNextAnimatorStateInfo gives the
// incoming one.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        Warn("layer:" + std::to_string(layer), "layer " + std::to_string(layer) + " does not exist");
        return {};
    }
    const auto l = static_cast<std::size_t>(layer);
    const LayerRun& run = rt_->runs[l];
    const int sp = run.current.state < 0 ? -1 : rt_->layers[l].speedParameter[static_cast<std::size_t>(run.current.state)];
    return InfoOf(controller_->layers[l], run.current, sp < 0 ? 1.0f : rt_->values[static_cast<std::size_t>(sp)].f);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        Warn("layer:" + std::to_string(layer), "layer " + std::to_string(layer) + " does not exist");
        return {};
    }
    const auto l = static_cast<std::size_t>(layer);
    const LayerRun& run = rt_->runs[l];
    // No transition is a normal answer and not a mistake, so the empty info comes without a
    // warning.
    if (!run.inTransition) return {};
    const int sp = rt_->layers[l].speedParameter[static_cast<std::size_t>(run.next.state)];
    return InfoOf(controller_->layers[l], run.next, sp < 0 ? 1.0f : rt_->values[static_cast<std::size_t>(sp)].f);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return rt_->runs[static_cast<std::size_t>(layer)].inTransition;
}

// An assignment in bones comes first; one whose transform is gone falls through to the search.
// That takes the first descendant whose name ends with the bone's name, so "Rig_LeftHand" serves
// as LeftHand.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const std::string boneName = ToString(bone);
    if (auto it = bones.find(boneName); it != bones.end() && it->second) return it->second.get();
    // Depth first, in sibling order, below the animator's own object.
    std::vector<Transform*> stack{&transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t != &transform() && t->gameObject().name().ends_with(boneName)) return t;
        const auto& children = t->children();
        // Pushed in reverse so that the first sibling is popped, and searched, first.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

// ---- the advance ------------------------------------------------------------------------------

void Animator::OnEnable() {
    if (!registered_) {
        registered_ = true;
        AnimationSystem::For(world()).Add(*this);
    }
    // Re-enabling restarts the state machine unless told to keep it. The flag spares the first
    // enable, so parameters set before it are not wiped.
    if (wasDisabled_ && !keepAnimatorStateOnDisable) Rebind();
    wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

// The unscaled mode goes on animating while the world's time scale slows or stops the scaled
// delta. A delta of 0 leaves state and pose as they are.
void Animator::Tick() {
    const TimeState& time = world().time();
    const float dt = updateMode_ == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    if (dt > 0.0f) Advance(dt);
}

void Animator::Evaluate(float seconds) {
    if (seconds > 0.0f) Advance(seconds);
}

namespace {

// The stretch of normalized time covered by one advance, kept so that exit times are judged on the
// same stretch as events.
struct Span {
    double a = 0.0;
    double b = 0.0;
    bool inclusive = false;
};

float SpeedFactor(const detail::ResolvedLayer& r, const AnimatorRuntime& rt, int state) {
    const int sp = r.speedParameter[static_cast<std::size_t>(state)];
    return sp < 0 ? 1.0f : rt.values[static_cast<std::size_t>(sp)].f;
}

// Moves RUN forward and gathers the events it crosses. The fresh flag is read into the span before
// it is cleared, so the start point counts in the first advance only, even when the rate is 0.
Span AdvanceRun(const AnimatorControllerLayer& layer, const detail::ResolvedLayer& r, const AnimatorRuntime& rt,
                StateRun& run, double seconds, std::vector<PendingEvent>& events) {
    const AnimatorState& s = layer.states[static_cast<std::size_t>(run.state)];
    Span span{run.n, run.n + seconds * StateRate(s, SpeedFactor(r, rt, run.state)), run.fresh};
    CollectEvents(s, span.a, span.b, span.inclusive, events);
    run.n = span.b;
    run.fresh = false;
    return span;
}

// Conditions are joined by and, so a transition without any holds at once and is left to its exit
// time. Equals and NotEqual compare exactly, which for Float parameters means no tolerance.
bool ConditionsHold(const detail::ResolvedTransition& t, const AnimatorController& c, const AnimatorRuntime& rt) {
    for (const detail::ResolvedCondition& cond : t.conditions) {
        const auto p = static_cast<std::size_t>(cond.parameter);
        const detail::ParameterValue& v = rt.values[p];
        const bool isInt = c.parameters[p].type == AnimatorControllerParameterType::Int;
        const double value = isInt ? v.i : v.f;
        bool holds = false;
        switch (cond.mode) {
            case AnimatorConditionMode::If: holds = v.b; break;
            case AnimatorConditionMode::IfNot: holds = !v.b; break;
            case AnimatorConditionMode::Greater: holds = value > cond.threshold; break;
            case AnimatorConditionMode::Less: holds = value < cond.threshold; break;
            case AnimatorConditionMode::Equals: holds = value == cond.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = value != cond.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

}  // namespace

// One step for each layer in order, then one pose for the whole animator. Layers share the
// parameters, so what an earlier layer consumes is gone for later ones in the same step.
void Animator::Advance(double seconds) {
    if (!controller_) return;
    seconds *= std::max(0.0f, speed_);
    if (!(seconds > 0.0)) return;
    AnimatorRuntime& rt = *rt_;
    std::vector<PendingEvent> events;
    for (std::size_t l = 0; l < rt.runs.size(); ++l) {
        const AnimatorControllerLayer& layer = controller_->layers[l];
        const detail::ResolvedLayer& r = rt.layers[l];
        LayerRun& run = rt.runs[l];
        // Both states keep running and both give events. No transition is looked for meanwhile, so
        // a trigger set now waits until this one is over.
        if (run.inTransition) {
            AdvanceRun(layer, r, rt, run.current, seconds, events);
            AdvanceRun(layer, r, rt, run.next, seconds, events);
            run.elapsed += seconds;
            if (run.elapsed >= run.duration) {
                run.current = run.next;
                run.next = StateRun{};
                run.inTransition = false;
            }
            continue;
        }
        // Time moves before transitions are judged, so an exit time crossed in this step can be
        // acted on in this step.
        const Span span = AdvanceRun(layer, r, rt, run.current, seconds, events);
        const AnimatorState& s = layer.states[static_cast<std::size_t>(run.current.state)];
        const detail::ResolvedTransition* chosen = nullptr;
        for (const auto& t : r.any) {
            // Without this, a condition that stays true would restart the state it leads to on
            // every advance.
            if (t.to == run.current.state && !t.canTransitionToSelf) continue;
            if (ConditionsHold(t, *controller_, rt) && ExitReached(t, s, span.a, span.b, span.inclusive)) {
                chosen = &t;
                break;
            }
        }
        for (const auto& t : r.fromState[static_cast<std::size_t>(run.current.state)]) {
            if (chosen) break;
            if (ConditionsHold(t, *controller_, rt) && ExitReached(t, s, span.a, span.b, span.inclusive)) chosen = &t;
        }
        if (!chosen) continue;
        // Only the transition taken consumes its triggers; those tested by rejected transitions
        // stay set.
        for (const auto& cond : chosen->conditions) {
            const auto p = static_cast<std::size_t>(cond.parameter);
            if (controller_->parameters[p].type == AnimatorControllerParameterType::Trigger) rt.values[p].b = false;
        }
        // The destination starts at its offset and does not move until the next advance; time left
        // over in this step is not carried into it.
        const StateRun dest{chosen->to, static_cast<double>(chosen->offset), true};
        if (chosen->duration > 0.0f) {
            run.next = dest;
            run.inTransition = true;
            run.elapsed = 0.0;
            run.duration = chosen->duration;
        } else {
            run.current = dest;
        }
    }
    // Poses come before events, so handlers see this frame's pose. Fire stays last because a
    // handler may change the controller or destroy the object, and nothing after it touches this
    // animator.
    ApplyPoses();
    Fire(events);
}

void Animator::ApplyPoses() {
    detail::PoseWriter writer;
    bool any = false;
    for (std::size_t l = 0; l < rt_->runs.size(); ++l) {
        const AnimatorControllerLayer& layer = controller_->layers[l];
        const LayerRun& run = rt_->runs[l];
        const float w = l == 0 ? 1.0f : run.weight;
        // The share of the incoming state. At 0.1 s of a 0.4 s transition it is 0.25; on a layer
        // of weight 0.8 the current state is added with 0.8 and the next one after it with 0.8 *
        // 0.25 = 0.2.
        const float blend = run.inTransition && run.duration > 0.0 ? static_cast<float>(run.elapsed / run.duration) : 0.0f;
        const StateRun* parts[2] = {&run.current, run.inTransition ? &run.next : nullptr};
        const float weights[2] = {w, w * blend};
        for (int k = 0; k < 2; ++k) {
            if (!parts[k]) continue;
            const AnimatorState& s = layer.states[static_cast<std::size_t>(parts[k]->state)];
            const float at = PoseTime(s, parts[k]->n);
            for (const PoseCurve& c : s.curves) {
                writer.Add(detail::ResolvePosePath(transform(), c.path), c.property, c.Evaluate(at), weights[k]);
                any = true;
            }
        }
    }
    if (any) writer.Write();
}

void Animator::Fire(const std::vector<PendingEvent>& events) {
    if (events.empty()) return;
    // A handler may destroy the object, so it is looked up again before each message and the
    // remaining events are dropped once it is gone.
    const Ref<GameObject> target(&gameObject());
    for (const PendingEvent& p : events) {
        GameObject* go = target.get();
        if (!go) return;
        const AnimationEvent& e = p.event;
        switch (e.arg) {
            case AnimationEventArg::None: SendMessage(*go, e.functionName); break;
            case AnimationEventArg::Float: SendMessage(*go, e.functionName, e.floatParameter); break;
            case AnimationEventArg::Int: SendMessage(*go, e.functionName, e.intParameter); break;
            case AnimationEventArg::String: SendMessage(*go, e.functionName, e.stringParameter); break;
        }
    }
}

}  // namespace engine
