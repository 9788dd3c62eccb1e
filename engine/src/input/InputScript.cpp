/*
 * Plays back a scripted list of pointer and key actions by feeding an InputSystem. The builder
 * calls append actions; Apply, meant to run once per frame, starts those that are due and hands
 * each to Step, which marks it done when its last event is fed. The events take effect at the
 * input's next BeginFrame. Actions run independently, so several can overlap.
 */
#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

InputScript& InputScript::Add(Action action) {
    actions_.push_back(action);
    return *this;
}

InputScript& InputScript::Down(When when, Vector2 pos) { return Add({Kind::Down, when, pos, pos}); }

InputScript& InputScript::Move(When when, Vector2 pos) { return Add({Kind::Move, when, pos, pos}); }

InputScript& InputScript::Up(When when, Vector2 pos) { return Add({Kind::Up, when, pos, pos}); }

InputScript& InputScript::Tap(When when, Vector2 pos) { return Add({Kind::Tap, when, pos, pos}); }

InputScript& InputScript::Drag(When when, Vector2 from, Vector2 to, int frames) {
    // At least one frame, since Step divides by this count.
    return Add({Kind::Drag, when, from, to, std::max(1, frames)});
}

InputScript& InputScript::KeyPress(When when, Key key) {
    return Add({Kind::KeyPress, when, {}, {}, 0, key});
}

InputScript& InputScript::KeyDown(When when, Key key) {
    return Add({Kind::KeyDown, when, {}, {}, 0, key});
}

InputScript& InputScript::KeyUp(When when, Key key) {
    return Add({Kind::KeyUp, when, {}, {}, 0, key});
}

void InputScript::Step(Action& a, InputSystem& input) {
    // Done unless a drag still has steps left, which clears the flag again.
    a.done = true;
    switch (a.kind) {
        case Kind::Down: input.PointerDown(a.from); break;
        case Kind::Move: input.PointerMove(a.from); break;
        case Kind::Up: input.PointerUp(a.from); break;
        case Kind::Tap:
            // Both in one gap: the input latches the press now and the release a frame later.
            input.PointerDown(a.from);
            input.PointerUp(a.from);
            break;
        case Kind::KeyPress:
            input.KeyDown(a.key);
            input.KeyUp(a.key);
            break;
        case Kind::KeyDown: input.KeyDown(a.key); break;
        case Kind::KeyUp: input.KeyUp(a.key); break;
        case Kind::Drag: {
            if (a.step == 0) {
                input.PointerDown(a.from);
                a.done = false;
                break;
            }
            // With frames = 4, step 0 presses at the start, steps 1 to 3 move to 25, 50 and 75
            // percent, and step 4 releases at the end: five calls in all.
            float t = static_cast<float>(a.step) / static_cast<float>(a.frames);
            Vector2 at(a.from.x + (a.to.x - a.from.x) * t, a.from.y + (a.to.y - a.from.y) * t);
            if (a.step < a.frames) {
                input.PointerMove(at);
                a.done = false;
            } else {
                input.PointerUp(a.to);
            }
            break;
        }
    }
    ++a.step;
}

void InputScript::Apply(InputSystem& input, int frameIndex, double timeSeconds) {
    for (Action& a : actions_) {
        if (a.done) continue;
        if (a.step < 0) {
            // A frame of 0 or more takes precedence over seconds. Comparing with >= still starts
            // an action whose exact frame was skipped.
            bool due = a.when.frame >= 0 ? frameIndex >= a.when.frame : timeSeconds >= a.when.seconds;
            if (!due) continue;
            a.step = 0;
        }
        Step(a, input);
    }
}

// An empty script counts as finished.
bool InputScript::Finished() const {
    return std::all_of(actions_.begin(), actions_.end(), [](const Action& a) { return a.done; });
}

}  // namespace engine
