/*
 * Pins down the contract of Subject, a value that tells its subscribers about changes. Subscribing
 * calls back at once with init = true and the current value; set_Value() then stores a value and
 * calls back with init = false, but only if it differs from the old one. Most tests record these
 * calls and compare them with an expected list. The rest covers what counts as a difference, how
 * registrations are matched for removal, and what happens when a callback changes the list or
 * throws.
 */
#include "core/util/Subject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

using Utilities::Subject;

// Every call a subject makes, in order.
template <class T>
struct Recorder {
    std::vector<std::pair<bool, T>> calls;
    void On(bool init, T value) { calls.emplace_back(init, std::move(value)); }
    // Pairs this recorder's address with the method, so two calls give equal callbacks and
    // Unsubscribe() can match a fresh one. The recorder must stay at its address while it is
    // subscribed.
    typename Subject<T>::SubscriptionCallback callback() { return {this, &Recorder::On}; }
};

// Notifications (init = false) a subscriber gets when a subject holding INITIAL is set to NEXT.
template <class T>
int ChangesOnSet(T initial, T next) {
    Subject<T> subject(std::move(initial));
    Recorder<T> r;
    subject.Subscribe(r.callback());
    subject.set_Value(std::move(next));
    // One call is taken off for the initial notification from Subscribe(). Going from true to
    // false records (true, true) and (false, false), so 2 - 1 = 1 change; from true to true
    // records only the first, giving 0.
    return static_cast<int>(r.calls.size()) - 1;
}

// A page state as the shop and store-pack models keep it: the list by identity, the id by text.
struct PageState {
    std::shared_ptr<const std::vector<int>> items;
    std::optional<std::string> selectedItemId;
    friend bool operator==(const PageState& a, const PageState& b) {
        // Comparing the shared pointers compares addresses, not elements: two lists that both hold
        // 1, 2 are different, while two separate strings "301" are equal.
        return a.items == b.items && a.selectedItemId == b.selectedItemId;
    }
};

class Marker : public engine::Component {};

TEST(Subject, NewSubscriberGetsTheCurrentValueAtOnceEvenTheDefault) {
    Subject<int> defaulted;
    Recorder<int> a;
    defaulted.Subscribe(a.callback());
    ASSERT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(a.calls[0], std::make_pair(true, 0));

    Subject<std::optional<std::string>> noText;
    Recorder<std::optional<std::string>> b;
    noText.Subscribe(b.callback());
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_TRUE(b.calls[0].first);
    EXPECT_FALSE(b.calls[0].second.has_value());

    // A value stored while nobody listened reaches the next subscriber.
    Subject<int> later(1);
    later.set_Value(7);
    Recorder<int> c;
    later.Subscribe(c.callback());
    // at() throws if no call was recorded, so a missing notification fails the test instead of
    // reading past the end.
    EXPECT_EQ(c.calls.at(0), std::make_pair(true, 7));
}

TEST(Subject, ChangeCallsEverySubscriberOnceInOrderAndSameValueCallsNobody) {
    Subject<int> money(5);
    std::vector<std::string> order;
    // The initial call is filtered out here and below, so order holds changes only.
    money.Subscribe([&](bool init, int v) { if (!init) order.push_back("a" + std::to_string(v)); });
    money.Subscribe([&](bool init, int v) { if (!init) order.push_back("b" + std::to_string(v)); });
    money.set_Value(5);
    EXPECT_TRUE(order.empty());
    money.set_Value(6);
    EXPECT_EQ(order, (std::vector<std::string>{"a6", "b6"}));
    EXPECT_EQ(money.Value(), 6);
    EXPECT_EQ(static_cast<int>(money), 6);
}

TEST(Subject, EqualityRulesDecideWhatIsAChange) {
    // NaN is not equal to itself under ==, so a plain comparison would report a change on every
    // set. The cases expect NaN to NaN to be no change, and 0 to -0 to be none either, which rules
    // out comparing raw bits.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Text = std::optional<std::string>;
    const auto list = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2});
    const auto sameContentOtherList = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2});
    std::string id = "301";
    std::string sameId = std::string("30") + "1";  // another string object, same characters

    struct Case {
        const char* what;
        // std::function rather than a function pointer, because several cases capture the locals
        // above. Each case builds its own subject, so none depends on an earlier one.
        std::function<int()> changes;
        int expected;
    };
    const std::vector<Case> cases = {
        {"bool same", [] { return ChangesOnSet(true, true); }, 0},
        {"bool different", [] { return ChangesOnSet(true, false); }, 1},
        {"float 0 to -0", [] { return ChangesOnSet(0.0f, -0.0f); }, 0},
        {"float NaN to NaN", [&] { return ChangesOnSet(nan, nan); }, 0},
        {"float NaN to 0", [&] { return ChangesOnSet(nan, 0.0f); }, 1},
        {"float 1 to 1.5", [] { return ChangesOnSet(1.0f, 1.5f); }, 1},
        {"text same characters", [&] { return ChangesOnSet<Text>(id, sameId); }, 0},
        {"text case differs", [] { return ChangesOnSet<Text>("abc", "ABC"); }, 1},
        {"no text to no text", [] { return ChangesOnSet<Text>(std::nullopt, std::nullopt); }, 0},
        {"no text to text", [] { return ChangesOnSet<Text>(std::nullopt, "x"); }, 1},
        {"no text to empty text", [] { return ChangesOnSet<Text>(std::nullopt, ""); }, 1},
        {"text to no text", [] { return ChangesOnSet<Text>("x", std::nullopt); }, 1},
        {"page: same list, equal id", [&] { return ChangesOnSet(PageState{list, id}, PageState{list, sameId}); }, 0},
        {"page: new list, same id",
         [&] { return ChangesOnSet(PageState{list, id}, PageState{sameContentOtherList, id}); }, 1},
        {"page: same list, other id", [&] { return ChangesOnSet(PageState{list, id}, PageState{list, "302"}); }, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.changes(), c.expected) << c.what;
}

TEST(Subject, ComponentSubjectCountsADestroyedComponentAsNone) {
    // Declared before the subject and the recorder, so the world is destroyed after the references
    // they hold.
    engine::World world;
    world.MakeCurrent();
    engine::GameObject& go = world.CreateGameObject("Item");
    Marker& first = go.AddComponent<Marker>();
    Marker& second = go.AddComponent<Marker>();

    Subject<engine::Ref<Marker>> today{engine::Ref<Marker>(first)};
    Recorder<engine::Ref<Marker>> r;
    today.Subscribe(r.callback());
    today.set_Value(engine::Ref<Marker>(first));
    EXPECT_EQ(r.calls.size(), 1u) << "the same component is no change";
    today.set_Value(engine::Ref<Marker>(second));
    EXPECT_EQ(r.calls.size(), 2u);

    world.DestroyImmediate(second);
    // The subject still holds a reference to second, which is now destroyed. That reference equals
    // nullptr, so setting none is no change and the count stays at 2.
    today.set_Value(nullptr);
    EXPECT_EQ(r.calls.size(), 2u) << "a destroyed component equals none";
}

TEST(Subject, DoubleSubscriptionIsCalledTwiceAndUnsubscribeRemovesOne) {
    Subject<int> level(1);
    Recorder<int> r;
    level.Subscribe(r.callback());
    level.Subscribe(r.callback());
    // Drops the two initial calls, one for each registration, so the next count covers changes
    // only.
    r.calls.clear();
    level.set_Value(2);
    EXPECT_EQ(r.calls.size(), 2u);

    level.Unsubscribe(r.callback());
    r.calls.clear();
    level.set_Value(3);
    EXPECT_EQ(r.calls.size(), 1u);

    // Same method but another object, so it does not match r's remaining registration.
    Recorder<int> stranger;
    level.Unsubscribe(stranger.callback());  // not registered: ignored
    level.Unsubscribe(r.callback());
    r.calls.clear();
    level.set_Value(4);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(level.subscriberCount(), 0u);

    level.Subscribe(Subject<int>::SubscriptionCallback{});  // null: nothing
    EXPECT_EQ(level.subscriberCount(), 0u);
}

TEST(Subject, UnsubscribeRemovesTheMostRecentOfEqualRegistrations) {
    // Two registrations with one key but different bodies show which one goes.
    Subject<int> s(0);
    std::vector<std::string> seen;
    // Only the address matters; the value is not used.
    const int key = 0;
    s.Subscribe({&key, [&](bool init, int) { if (!init) seen.push_back("older"); }});
    s.Subscribe({&key, [&](bool init, int) { if (!init) seen.push_back("newer"); }});
    // The empty body shows that matching goes by key alone. Of "older" and "newer" the later one
    // is removed, so the next change is seen by "older" only.
    s.Unsubscribe({&key, [](bool, int) {}});
    s.set_Value(1);
    EXPECT_EQ(seen, std::vector<std::string>{"older"});
}

TEST(Subject, ChangesDuringANotificationTakeEffectNextTime) {
    Subject<int> s(0);
    std::vector<std::string> seen;
    // Two variables, so the two keys have different addresses.
    const int lateKey = 0, removedKey = 0;
    auto late = Subject<int>::SubscriptionCallback(&lateKey, [&](bool init, int v) {
        seen.push_back((init ? "late-init" : "late") + std::to_string(v));
    });
    auto removed = Subject<int>::SubscriptionCallback(&removedKey, [&](bool init, int v) {
        if (!init) seen.push_back("removed" + std::to_string(v));
    });
    s.Subscribe([&](bool init, int v) {
        // Acts on the change to 1 only. Without this guard the later change to 2 would subscribe
        // late a second time.
        if (init || v != 1) return;
        s.Subscribe(late);
        s.Unsubscribe(removed);
    });
    s.Subscribe(removed);
    // The new value is stored first, so late gets its initial call with 1 in the middle of the
    // round. It gets no change call in that round, and removed still gets its own although it was
    // just unsubscribed.
    s.set_Value(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"late-init1", "removed1"}));
    seen.clear();
    s.set_Value(2);
    EXPECT_EQ(seen, std::vector<std::string>{"late2"});
}

TEST(Subject, SubscriberExceptionReachesTheSetterAndStopsLaterSubscribers) {
    Subject<int> s(0);
    int laterCalls = 0;
    // Throws on changes only; throwing on the initial call would already break out of Subscribe().
    s.Subscribe([](bool init, int) { if (!init) throw std::runtime_error("view broke"); });
    s.Subscribe([&](bool init, int) { if (!init) ++laterCalls; });
    EXPECT_THROW(s.set_Value(1), std::runtime_error);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(s.Value(), 1) << "the value is stored before anyone is called";
}

}  // namespace
