#pragma once
// Animator: plays an AnimatorController on its object.
//
// Each frame, after Update and the routines (with the tweens, see World.h phase 6), every active
// and enabled animator advances in creation order by the frame's game time (Normal) or real time
// (UnscaledTime), times its speed. With no time passing (time scale 0 in Normal mode) nothing
// happens at all: no time, no transitions, no events. Per layer, in one advance:
//   1. the current state (and the destination of a running transition) advances; the events whose
//      normalized times were crossed are collected, each once per crossing (a state that has just
//      started includes its start point, so an event at 0 fires when the state begins);
//   2. a running transition that has lasted its duration ends: the destination becomes current;
//   3. otherwise, when no transition runs, the first transition whose conditions (and exit time)
//      hold starts: any-state transitions first, then the current state's, in their data order;
//      its triggers are consumed, and the destination starts at its offset (at once when the
//      duration is 0). A running transition is not interrupted by another.
// Then the layers' poses are written (layer order) and the collected events are sent to the
// object with SendMessage, in layer order and, within a layer, in order of their crossing,
// even when one frame crosses several (or several passes of a short looping state).
//
// Triggers stay set until a transition consumes them or ResetTrigger clears them. Play and
// CrossFade take effect at once (GetCurrentAnimatorStateInfo sees the new state immediately).
// Names that do not exist (parameters, states) and calls of the wrong parameter type log a
// warning once per animator and name, and change nothing. Turning the animator off stands it
// still; turning it on again (component or object) starts over from the default states and
// parameter values, unless keepAnimatorStateOnDisable is set.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Registry;
class Transform;

namespace detail {
struct AnimatorRuntime;
struct ParameterValue;
struct PendingEvent;
}

enum class AnimatorUpdateMode : std::uint8_t {
    Normal,        // game time: Time::deltaTime
    UnscaledTime,  // real time: Time::unscaledDeltaTime, goes on at time scale 0
};

// Bones an animator can be asked for; a character's rig names them in the animator's "bones"
// map, or by a child whose name ends with the bone's name.
enum class HumanBodyBones : std::uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};
// "Hips", "LeftUpperArm", ...
const char* ToString(HumanBodyBones bone);

// A snapshot of a layer's state. Default (no state): empty name, every number 0.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    int shortNameHash = 0;
    // Hash of "<layer name>.<state name>".
    int fullPathHash = 0;
    // Passes completed plus the fraction of the current one (1.25: a quarter into the second).
    float normalizedTime = 0.0f;
    // Seconds of one pass at speed 1.
    float length = 0.0f;
    // The state's speed.
    float speed = 1.0f;
    // The speed parameter's factor (1 without one).
    float speedMultiplier = 1.0f;
    bool loop = false;

    // The state's name, or "<layer name>.<state name>".
    bool IsName(std::string_view stateName) const;
};

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    static void Reflect(Registry& registry);

    // Stable 32-bit hash of a name, for parameter and state ids kept in statics.
    static int StringToHash(std::string_view name);

    // The controller (not owned; content assets live for the process). Setting it starts over:
    // default states, default parameter values; an invalid controller is refused with an error.
    const AnimatorController* runtimeAnimatorController() const { return controller_; }
    void set_runtimeAnimatorController(const AnimatorController* controller);
    bool hasController() const { return controller_ != nullptr; }

    // Multiplies every state's speed; negative values count as 0.
    float speed() const { return speed_; }
    void set_speed(float value) { speed_ = value; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void set_updateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool keepAnimatorStateOnDisable = false;
    // Design-time bone map ("Hips" -> the hips transform), see GetBoneTransform.
    std::map<std::string, Ref<Transform>> bones;

    // Parameters by name or by StringToHash id.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    // True when the controller has a parameter of that name (no warning either way).
    bool HasParameter(std::string_view name) const;

    // Jumps to STATENAME on LAYER (-1: the first layer that has it) at NORMALIZEDTIME, ending any
    // transition on that layer. Playing the current state again restarts it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    // Blends from the current state to STATENAME over DURATIONSECONDS of animator time (0 is
    // Play). A transition already running on the layer is finished first.
    void CrossFade(std::string_view stateName, float durationSeconds, int layer = -1, float normalizedTime = 0.0f);

    // Layers out of range give the default info (and a warning once).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of a running transition; the default info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;

    int layerCount() const;
    // "" when out of range.
    std::string GetLayerName(int layer) const;
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // The bone from the "bones" map, else the first descendant (depth first) whose name ends with
    // the bone's name ("mixamo:Hips" counts for Hips); nullptr when neither exists.
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    // Advances by SECONDS of animator time now, whatever the time scale, enabled state or update
    // mode (speed still applies). The frame's own advance is separate.
    void Evaluate(float seconds);
    // Back to the default states and parameter values.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    // The frame's advance (AnimationSystem).
    void Tick();
    void Advance(double seconds);
    void Warn(std::string_view key, const std::string& message) const;
    bool Bind(const AnimatorController* controller);
    // The value of the parameter named NAME ("" : the one whose hash is ID) when it is of TYPE;
    // warns once and gives nullptr otherwise.
    detail::ParameterValue* Slot(std::string_view name, int id, AnimatorControllerParameterType type) const;
    void PlayIndex(int layer, int state, float normalizedTime);
    void Fire(const std::vector<detail::PendingEvent>& events);
    void ApplyPoses();

    const AnimatorController* controller_ = nullptr;
    std::unique_ptr<detail::AnimatorRuntime> rt_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool registered_ = false;
    bool wasDisabled_ = false;
};

}  // namespace engine
