#pragma once
// Multicast callbacks. A Delegate is a callable with an identity, so that the same registration
// can be named again to remove it; an Event is a list of delegates invoked on a snapshot.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

namespace detail {

// Who a delegate is, independent of its callable: receiver and member, free function, explicit
// key, or a unique id for anonymous callables.
struct DelegateIdentity {
    enum class Kind : std::uint8_t { None, Member, Function, Key, Unique };
    Kind kind = Kind::None;
    const void* receiver = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::uint64_t unique = 0;

    bool operator==(const DelegateIdentity& o) const {
        return kind == o.kind && receiver == o.receiver && unique == o.unique && method == o.method &&
               (type == o.type || (type && o.type && *type == *o.type));
    }
};

std::uint64_t NextDelegateId();
// Logs "[Event]: message" at error level for a handler that threw.
void LogHandlerError(std::string_view message);
// Logs that a handler was skipped because its receiver was destroyed.
void LogDeadReceiver(const std::type_info& type);

template <class M>
std::array<unsigned char, 2 * sizeof(void*)> MethodBytes(M m) {
    static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer wider than expected");
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    std::memcpy(bytes.data(), &m, sizeof(M));
    return bytes;
}

}  // namespace detail

template <class... Args>
class Delegate {
public:
    using Fn = std::function<void(Args...)>;

    Delegate() = default;

    // Equal to another delegate of the same receiver and the same member function. When the
    // receiver is an engine Object, a call after its destruction is skipped with a warning
    // instead of running on freed memory.
    template <class C>
    Delegate(C* receiver, void (C::*method)(Args...)) {
        SetMember(receiver, method, [receiver, method](Args... a) { (receiver->*method)(std::forward<Args>(a)...); });
    }
    template <class C>
    Delegate(const C* receiver, void (C::*method)(Args...) const) {
        SetMember(receiver, method, [receiver, method](Args... a) { (receiver->*method)(std::forward<Args>(a)...); });
    }
    // Equal to another delegate of the same function.
    Delegate(void (*fn)(Args...)) {
        if (!fn) return;
        fn_ = fn;
        id_.kind = detail::DelegateIdentity::Kind::Function;
        id_.method = detail::MethodBytes(fn);
    }
    // Equal to any delegate with the same key: the way to make a lambda removable.
    template <class F>
    Delegate(const void* key, F&& fn) : fn_(std::forward<F>(fn)) {
        id_.kind = detail::DelegateIdentity::Kind::Key;
        id_.receiver = key;
    }
    // Any other callable: equal only to its own copies.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> &&
                 !std::is_function_v<std::remove_pointer_t<std::decay_t<F>>> &&
                 std::is_invocable_v<F&, Args...>)
    Delegate(F&& fn) : fn_(std::forward<F>(fn)) {
        id_.kind = detail::DelegateIdentity::Kind::Unique;
        id_.unique = detail::NextDelegateId();
    }

    // Calls the target. Exceptions pass through (Event::Invoke catches them per handler).
    void operator()(Args... args) const {
        if (watched_) {
            auto life = life_.lock();
            if (!life || !life->alive) {
                detail::LogDeadReceiver(*id_.type);
                return;
            }
        }
        if (fn_) fn_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Delegate& o) const { return id_.kind != Kind::None && id_ == o.id_; }

private:
    using Kind = detail::DelegateIdentity::Kind;

    template <class C, class M, class F>
    void SetMember(C* receiver, M method, F&& call) {
        if (!receiver || !method) return;
        fn_ = std::forward<F>(call);
        id_.kind = Kind::Member;
        id_.receiver = receiver;
        id_.type = &typeid(C);
        id_.method = detail::MethodBytes(method);
        if constexpr (std::is_base_of_v<Object, C>) {
            life_ = receiver->lifeToken();
            watched_ = true;
        }
    }

    Fn fn_;
    detail::DelegateIdentity id_;
    // Set for receivers that are engine Objects: their life token, to skip calls after death.
    std::weak_ptr<detail::LifeToken> life_;
    bool watched_ = false;
};

// Bind<&Player::OnHit>(this) builds the receiver-and-member delegate without spelling the types.
template <auto Method, class C>
auto Bind(C* receiver) {
    return [receiver]<class K, class... A>(void (K::*method)(A...)) {
        return Delegate<A...>(static_cast<K*>(receiver), method);
    }(Method);
}

template <class... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    // Null delegates are ignored. Adding the same delegate twice registers it twice.
    void Add(DelegateType d) {
        if (!d) return;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(std::move(d));
        list_ = std::move(next);
    }
    // Removes the most recent equal registration; an absent one is ignored.
    void Remove(const DelegateType& d) {
        if (!list_) return;
        for (std::size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == d) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = std::move(next);
                return;
            }
        }
    }
    Event& operator+=(DelegateType d) {
        Add(std::move(d));
        return *this;
    }
    Event& operator-=(const DelegateType& d) {
        Remove(d);
        return *this;
    }

    // Calls every handler registered when the call began, in registration order; additions and
    // removals during the call take effect from the next call. A throwing handler is logged as
    // "[Event]: message" and the others still run. No allocation unless the list changes.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const DelegateType& d : *snapshot) {
            try {
                d(args...);
            } catch (const std::exception& e) {
                detail::LogHandlerError(e.what());
            } catch (...) {
                detail::LogHandlerError("unknown exception");
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { list_.reset(); }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }

private:
    using List = std::vector<DelegateType>;
    // Copy-on-write, so a snapshot is a reference count, not a copy.
    std::shared_ptr<const List> list_;
};

}  // namespace engine
