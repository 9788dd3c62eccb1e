// Delegates' identity and the event's snapshot invocation.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/WorldFixture.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

using namespace engine;
using Entries = std::vector<std::string>;

namespace {

// Writes its name and the argument into a shared list it does not own, so the entries show who was
// called and in what order: "a1", "aother1".
struct Listener {
    std::string name;
    Entries* out;
    void On(int v) { out->push_back(name + std::to_string(v)); }
    void Other(int v) { out->push_back(name + "other" + std::to_string(v)); }
    void Peek(int v) const { out->push_back(name + "peek" + std::to_string(v)); }
};

// Both bodies are empty, so only the function bound tells the two delegates apart.
void FreeA(int) {}
void FreeB(int) {}

}  // namespace

TEST(Delegate, IdentityTable) {
    Entries out;
    Listener a{"a", &out}, b{"b", &out};
    int keyA = 0, keyB = 0;
    // Kept in a variable so that one case can compare two copies of the same delegate.
    auto lambda = Delegate<int>([](int) {});
    struct Case {
        const char* what;
        Delegate<int> x, y;
        bool equal;
    };
    // Equality rests on receiver and method, on the function, or on the key. With a key the
    // callable itself is ignored; a lambda without one equals only its own copies; empty delegates
    // do not even equal each other.
    const std::vector<Case> cases = {
        {"same receiver, same method", {&a, &Listener::On}, {&a, &Listener::On}, true},
        {"other receiver", {&a, &Listener::On}, {&b, &Listener::On}, false},
        {"other method", {&a, &Listener::On}, {&a, &Listener::Other}, false},
        {"const method", {&a, &Listener::Peek}, {&a, &Listener::Peek}, true},
        {"same function", {&FreeA}, {&FreeA}, true},
        {"other function", {&FreeA}, {&FreeB}, false},
        {"same key, different lambdas", {&keyA, [](int) {}}, {&keyA, [](int) {}}, true},
        {"other key", {&keyA, [](int) {}}, {&keyB, [](int) {}}, false},
        {"anonymous lambda and its copy", lambda, lambda, true},
        {"two anonymous lambdas", {[](int) {}}, {[](int) {}}, false},
        {"empty delegates", {}, {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.x == c.y, c.equal) << c.what;
}

TEST(Event, RemoveTakesTheMostRecentEqualRegistration) {
    Entries out;
    Listener a{"a", &out}, b{"b", &out};
    Event<int> e;
    e += Delegate<int>(&a, &Listener::On);
    e += Delegate<int>(&b, &Listener::On);
    e += Delegate<int>(&a, &Listener::On);
    e += Bind<&Listener::Other>(&a);
    // The list is a, b, a, a's other. Taking the later a leaves a1, b1, aother1; taking the
    // earlier one would put b1 first.
    e -= Delegate<int>(&a, &Listener::On);
    e -= Delegate<int>(&b, &Listener::Other);  // never added: ignored
    e.Invoke(1);
    EXPECT_EQ(out, (Entries{"a1", "b1", "aother1"}));
    EXPECT_EQ(e.size(), 3u);
    e -= Bind<&Listener::Other>(&a);
    e -= Delegate<int>(&a, &Listener::On);
    // The line before removed the last matching entry, so this finds nothing and changes nothing.
    e -= Delegate<int>(&a, &Listener::On);
    out.clear();
    e.Invoke(2);
    EXPECT_EQ(out, (Entries{"b2"}));
}

TEST(Event, InvocationUsesASnapshot) {
    Entries out;
    Event<int> e;
    Listener late{"late", &out};
    int key = 0;
    // Changes the event from inside its own call: adds a listener, then removes itself and the
    // handler after it.
    e += Delegate<int>(&key, [&](int v) {
        out.push_back("first" + std::to_string(v));
        e += Delegate<int>(&late, &Listener::On);
        // Removal works with a different lambda because the key decides equality. The address one
        // past key is just a second key and is not dereferenced.
        e -= Delegate<int>(&key, [](int) {});
        e -= Delegate<int>(&key + 1, [](int) {});
    });
    e += Delegate<int>(&key + 1, [&](int v) { out.push_back("second" + std::to_string(v)); });
    e.Invoke(1);
    EXPECT_EQ(out, (Entries{"first1", "second1"})) << "removed during the call: still called this time";
    out.clear();
    e.Invoke(2);
    EXPECT_EQ(out, (Entries{"late2"}));
}

TEST(Event, ThrowingHandlerDoesNotStopTheOthers) {
    log::Capture capture;
    Entries out;
    Event<const std::string&> e;
    // Registered first, so the exception is thrown before the second handler has had its turn.
    e += [](const std::string&) { throw std::runtime_error("handler failed"); };
    e += [&](const std::string& s) { out.push_back(s); };
    e.Invoke("x");
    EXPECT_EQ(out, Entries{"x"});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Event]: handler failed"));
}

TEST(Event, NullDelegatesAreIgnoredAndClearEmpties) {
    Event<> e;
    e += Delegate<>();
    // The cast gives the null a function pointer type; a delegate built from it counts as empty.
    e += Delegate<>(static_cast<void (*)()>(nullptr));
    EXPECT_TRUE(e.empty());
    int n = 0;
    e += [&] { ++n; };
    e();
    e.Clear();
    e();
    EXPECT_EQ(n, 1);
}

namespace {
struct Receiver : Component {
    int hits = 0;
    void Hit(int) { ++hits; }
};
}  // namespace

TEST(Event, HandlerOfADestroyedComponentIsSkipped) {
    hf::test::TestWorld tw;
    log::Capture capture;
    Receiver& r = tw.Make("R").AddComponent<Receiver>();
    Event<int> e;
    e += Delegate<int>(&r, &Receiver::Hit);
    e.Invoke(1);
    EXPECT_EQ(r.hits, 1);
    // Nothing unsubscribes the component, so the event still holds a delegate to it when it is
    // raised again.
    DestroyImmediate(r.gameObject());
    e.Invoke(2);  // would touch freed memory once the frame ends; skipped instead
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Receiver"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}
