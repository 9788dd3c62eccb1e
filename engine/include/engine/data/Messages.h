#pragma once
// By-name messages: call a registered method by name on every component of an object that has it.
//
// SendMessage reaches the object's own components, SendMessageUpwards the object's and then each
// parent's, BroadcastMessage the object's and its descendants' (active ones only). No receiver is
// required: a message nobody answers is silent. Components receive it whether or not they are
// enabled. An argument is converted to the method's argument type when the forms fit (a number to a
// float or int, a component Ref to a game-object Ref); a method without an argument is called
// without it. An exception in a receiver is caught, logged as "[Type]: message", and the remaining
// receivers are still called. Returns true when at least one receiver was called.

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"

namespace engine {

enum class MessageReach { Self, Upwards, Broadcast };

namespace detail {
bool SendMessageErased(GameObject& target, std::string_view method, MessageReach reach, const void* arg,
                       const FieldCodec* argCodec);

template<class A>
bool SendWithArg(GameObject& target, std::string_view method, MessageReach reach, const A& arg) {
    if constexpr (std::is_convertible_v<const A&, std::string_view> && !std::is_same_v<A, std::string>) {
        const std::string text(arg);
        return SendMessageErased(target, method, reach, &text, &CodecFor<std::string>());
    } else {
        return SendMessageErased(target, method, reach, &arg, &CodecFor<A>());
    }
}
}  // namespace detail

inline bool SendMessage(GameObject& target, std::string_view method) {
    return detail::SendMessageErased(target, method, MessageReach::Self, nullptr, nullptr);
}
template<class A>
bool SendMessage(GameObject& target, std::string_view method, const A& arg) {
    return detail::SendWithArg(target, method, MessageReach::Self, arg);
}
inline bool SendMessageUpwards(GameObject& target, std::string_view method) {
    return detail::SendMessageErased(target, method, MessageReach::Upwards, nullptr, nullptr);
}
template<class A>
bool SendMessageUpwards(GameObject& target, std::string_view method, const A& arg) {
    return detail::SendWithArg(target, method, MessageReach::Upwards, arg);
}
inline bool BroadcastMessage(GameObject& target, std::string_view method) {
    return detail::SendMessageErased(target, method, MessageReach::Broadcast, nullptr, nullptr);
}
template<class A>
bool BroadcastMessage(GameObject& target, std::string_view method, const A& arg) {
    return detail::SendWithArg(target, method, MessageReach::Broadcast, arg);
}

// The same, from a component (its game object).
inline bool SendMessage(Component& from, std::string_view method) { return SendMessage(from.gameObject(), method); }
template<class A>
bool SendMessage(Component& from, std::string_view method, const A& arg) {
    return SendMessage(from.gameObject(), method, arg);
}
inline bool SendMessageUpwards(Component& from, std::string_view method) {
    return SendMessageUpwards(from.gameObject(), method);
}
template<class A>
bool SendMessageUpwards(Component& from, std::string_view method, const A& arg) {
    return SendMessageUpwards(from.gameObject(), method, arg);
}

}  // namespace engine
