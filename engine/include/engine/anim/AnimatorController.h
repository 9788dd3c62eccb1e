#pragma once
// Animator controllers: state machines as data, shared by every Animator that plays them.
//
// A controller is plain data: parameters, and layers of named states with their transitions.
// It names everything by text (states, parameters); an Animator resolves the names once when it
// takes the controller. Controllers come from content/animators/<Name>.animator (Load, or a
// template field {"asset": "<Name>"}) or are built in code. The files are JSON text; their own
// extension keeps them apart from the content's .json templates.
//
// File form (every member optional unless marked; unknown members are errors):
//   {
//     "parameters": [ {"name": "Shoot", "type": "Trigger"},            // name, type required
//                     {"name": "open", "type": "Bool", "default": false},
//                     {"name": "speed", "type": "Float", "default": 1.0},
//                     {"name": "variant", "type": "Int", "default": 0} ],
//     "layers": [ {                                                      // at least one
//       "name": "Base Layer", "weight": 1.0, "defaultState": "Idle",    // default: first state
//       "states": [ {"name": "Idle", "length": 1.0, "speed": 1.0, "loop": true,   // name required
//                    "speedParameter": "speed",
//                    "events": [ {"time": 0.5, "function": "AnimReload", "arg": 1.0} ],
//                    "curves": [ {"path": "Lid", "property": "Rotation",
//                                 "keys": [[0, 0, 0, 0], [1.0, -80, 0, 0]]} ] } ],
//       "transitions": [ {"from": "Idle", "to": "Shoot",                 // "from": "*" = any state
//                         "conditions": [ {"parameter": "Shoot"},
//                                         {"parameter": "speed", "mode": "Greater", "threshold": 0.1} ],
//                         "exitTime": 0.9,                               // present = has exit time
//                         "duration": 0.1, "offset": 0.0, "canTransitionToSelf": false} ]
//     } ]
//   }
// A key is [time, x, y, z]. An event's "arg" is a number, a string or a boolean (sent as an int
// 0 or 1); integral numbers are sent as int, others as float; without "arg" the method is called
// with no argument.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Pose.h"

namespace engine {

enum class AnimatorControllerParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : std::uint8_t {
    If,        // bool true, or trigger set (the only mode for triggers)
    IfNot,     // bool false
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equal to threshold
    NotEqual,  // int different from threshold
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

enum class AnimationEventArg : std::uint8_t { None, Float, Int, String };

// A by-name call on the animator's object (SendMessage) when a state's normalized time crosses
// TIME: once per crossing, so once per loop of a looping state.
struct AnimationEvent {
    // Normalized state time in [0, 1].
    float time = 0.0f;
    std::string functionName;
    AnimationEventArg arg = AnimationEventArg::None;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    // Seconds of one pass at speed 1; above 0.
    float length = 1.0f;
    // Multiplies the pass speed; negative values count as 0.
    float speed = 1.0f;
    // A Float parameter that further multiplies the speed; "" for none.
    std::string speedParameter;
    // A looping state runs on (normalized time 1.3 is 30% into the second pass); otherwise the
    // normalized time still grows past 1 while the state holds its last pose.
    bool loop = false;
    // By ascending time.
    std::vector<AnimationEvent> events;
    std::vector<PoseCurve> curves;
};

// "*" as the source state: a transition from any state, checked before the current state's own.
inline constexpr std::string_view kAnyState = "*";

struct AnimatorStateTransition {
    std::string from;
    std::string to;
    // All must hold. Triggers among them are consumed when the transition starts.
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition also waits for the source state's normalized time to reach
    // exitTime: for a looping state with exitTime below 1, at that point of every pass; otherwise
    // once the normalized time is at or past it. A transition needs conditions or an exit time.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // Seconds over which the destination blends in (0 switches at once).
    float duration = 0.0f;
    // Normalized time at which the destination starts.
    float offset = 0.0f;
    // For any-state transitions: whether one may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

struct AnimatorControllerLayer {
    std::string name;
    // 0 to 1: how much the layer's poses override the layers before it. Layer 0 always counts 1.
    float weight = 1.0f;
    // Name of the state the layer starts in; "" means the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    // In order: the first one whose conditions hold wins.
    std::vector<AnimatorStateTransition> transitions;

    // Index in states, or -1.
    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    // The asset name ("Soldier" for content/animators/Soldier.animator); free text for built ones.
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Index in parameters, or -1.
    int FindParameter(std::string_view parameterName) const;

    // Checks the names and values an Animator relies on (states, parameters and condition modes
    // that exist and fit, lengths above 0, at least one layer with states). Returns false with
    // ERROR naming the first problem by its place ("/layers/0/transitions/2/to").
    bool Validate(std::string& error) const;

    // content/animators/<NAME>.animator, parsed and validated once and kept for the process (pointers
    // never dangle). nullptr after an error log naming the file and the JSON path. Also what a
    // template field {"asset": "<NAME>"} of this type loads.
    static const AnimatorController* Load(std::string_view name);
    // Parses TEXT (the file form above) into OUT; SOURCE names the text in errors. False with
    // ERROR ("<source>: /layers/0/states/1/length: ...") when it is malformed or fails Validate.
    static bool Parse(std::string_view text, std::string_view source, AnimatorController& out, std::string& error);
};

}  // namespace engine
