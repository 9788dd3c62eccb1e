#pragma once
// An observable value: the state holder of every screen model. A new subscriber is called at once
// with init = true and the current value; afterwards every subscriber is called with init = false
// and the new value whenever a set changes the value. Main thread only.
//
// Equality decides what counts as a change (SubjectEquality below):
//   bool, int, enums         by value;
//   float, double            by value, except that NaN equals NaN (0 and -0 are equal anyway);
//   std::string              ordinal text;
//   std::optional<std::string>
//                            the game's nullable text: ordinal text, and "no text" equals only
//                            "no text" (std::optional's own equality);
//   engine::Ref<C>           identity of the component; a destroyed component counts as none
//                            (engine::Ref's own equality);
//   record states            their own operator==, field by field (a list held as
//                            std::shared_ptr<const std::vector<...>> compares by identity, which
//                            is what the shop and store-pack page states want).
//
// Subscribers are engine::Delegate values, so a receiver-and-method registration can be named
// again to unsubscribe. Unlike engine::Event, a subscriber's exception is not caught here: it
// propagates to the code that set the value, and the subscribers after it are not called.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace Utilities {

// The "is this set a change" rule of Subject<T>. Specialize for a type whose operator== is not
// the rule the game wants.
template <class T>
struct SubjectEquality {
    static bool Equal(const T& a, const T& b) { return a == b; }
};

template <std::floating_point F>
struct SubjectEquality<F> {
    static bool Equal(F a, F b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

template <class T>
class Subject {
public:
    // (init, value): init is true only for the call Subscribe makes to a new subscriber.
    using SubscriptionCallback = engine::Delegate<bool, T>;

    Subject() : value_{} {}
    explicit Subject(T initialValue) : value_(std::move(initialValue)) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    const T& Value() const { return value_; }

    // Stores V when it differs from the stored value, then calls the subscribers registered at
    // that moment, in subscription order. Registrations made or removed during those calls take
    // effect from the next change. The value is stored even when nobody listens. Every one of
    // those subscribers receives V, even when an earlier one set the subject again meanwhile.
    void set_Value(T v) {
        if (SubjectEquality<T>::Equal(value_, v)) return;
        std::shared_ptr<const List> snapshot = subscribers_;
        value_ = v;
        if (!snapshot) return;
        for (const SubscriptionCallback& callback : *snapshot) callback(false, v);
    }

    operator const T&() const { return value_; }

    // Calls CALLBACK at once with init = true and the current value, then registers it (a
    // callback that throws on that first call is not registered). A null callback does nothing.
    // Subscribing the same callback twice registers it twice.
    void Subscribe(SubscriptionCallback callback) {
        if (!callback) return;
        callback(true, value_);
        auto next = std::make_shared<List>(subscribers_ ? *subscribers_ : List{});
        next->push_back(std::move(callback));
        subscribers_ = std::move(next);
    }

    // Removes the most recent registration equal to CALLBACK (same receiver and method, same
    // function, or same key); an unregistered callback is ignored.
    void Unsubscribe(const SubscriptionCallback& callback) {
        if (!subscribers_) return;
        for (std::size_t i = subscribers_->size(); i-- > 0;) {
            if ((*subscribers_)[i] == callback) {
                auto next = std::make_shared<List>(*subscribers_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                subscribers_ = std::move(next);
                return;
            }
        }
    }

    std::size_t subscriberCount() const { return subscribers_ ? subscribers_->size() : 0; }

private:
    using List = std::vector<SubscriptionCallback>;

    T value_;
    // Copy-on-write, so a notification's snapshot is a reference count, not a copy.
    std::shared_ptr<const List> subscribers_;
};

}  // namespace Utilities
