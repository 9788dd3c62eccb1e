// The network, subscription and consumable states of the application-state manager, and the
// network poll in real time.

#include <functional>
#include <vector>

#include "core/startup/AppManager.h"
#include "core/startup/AppManagerFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace appstate_test {
namespace {

using Managers::AppManager;
using Reach = engine::Application::NetworkReachability;
using Utilities::AppState;

// Drives one AppManager through its public setters, events and reachability source, and records
// what its listeners see. The first test runs the same script over three state properties by way
// of a table of accessors. The second lets simulated time pass and watches the manager's own poll
// turn reachability into ONLINE or OFFLINE. In both, a listener reads the state back at the moment
// of the raise, so the recorded list shows how often an event fired and also what was already
// stored by then.
class AppStateTest : public AppManagerTest {};

TEST_F(AppStateTest, EachStateRaisesItsEventAfterARealChangeOnly) {
    // The three states as integers, so one table covers them.
    struct Case {
        const char* name;
        std::function<int(AppManager&)> get;
        std::function<void(AppManager&, int)> set;
        // Returns a reference so that Add reaches the manager's own event and not a copy. A plain
        // function pointer is enough because the lambdas capture nothing.
        engine::Event<>& (*event)(AppManager&);
        int initial;
        int other;
    };
    const std::vector<Case> cases = {
        {"State", [](AppManager& m) { return static_cast<int>(m.State()); },
         [](AppManager& m, int v) { m.SetState(static_cast<AppState>(v)); },
         [](AppManager& m) -> engine::Event<>& { return m.StateChanged; }, 1, 0},
        {"SubsState", [](AppManager& m) { return static_cast<int>(m.SubsState()); },
         [](AppManager& m, int v) { m.SetSubsState(static_cast<Utilities::AppSubsState>(v)); },
         [](AppManager& m) -> engine::Event<>& { return m.SubsStateChanged; }, 0, 1},
        {"ConsumableState", [](AppManager& m) { return static_cast<int>(m.ConsumableState()); },
         [](AppManager& m, int v) { m.SetConsumableState(static_cast<Utilities::AppConsumableState>(v)); },
         [](AppManager& m) -> engine::Event<>& { return m.ConsumableStateChanged; }, 0, 1},
    };
    AppManager& manager = Manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seen;  // the state each raise found
        // Reading through the getter inside the handler matters: an event raised before the value
        // was stored would record the old state.
        c.event(manager).Add([&] { seen.push_back(c.get(manager)); });

        EXPECT_EQ(c.get(manager), c.initial);
        c.set(manager, c.initial);
        EXPECT_TRUE(seen.empty()) << "setting the current value raises nothing";
        c.set(manager, c.other);
        c.set(manager, c.other);
        // Two sets leave one entry. For State that is 1 to 0, then 0 to 0, giving {0}; going back
        // to 1 then gives {0, 1}.
        EXPECT_EQ(seen, std::vector<int>{c.other}) << "one raise, after the value was stored";
        c.set(manager, c.initial);
        EXPECT_EQ(seen, (std::vector<int>{c.other, c.initial}));
    }
}

TEST_F(AppStateTest, ThePollFollowsReachabilityEverySecondOfRealTimeAlsoWhilePaused) {
    // A scale of 0 is the paused game, where a poll counting scaled time would never reach its
    // first check.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        AppManager::ResetForTests();
        engine::Application::SetInternetReachability(Reach::ReachableViaLocalAreaNetwork);
        engine::Time::set_timeScale(timeScale);
        AppManager& manager = Manager();
        std::vector<AppState> seen;
        manager.StateChanged.Add([&] { seen.push_back(manager.State()); });
        tw.Frames(1);  // the manager's first frame starts the poll

        engine::Application::SetInternetReachability(Reach::NotReachable);
        world.RunFor(0.9f);
        EXPECT_EQ(manager.State(), AppState::ONLINE) << "the first check comes 1 s after the first frame";
        world.RunFor(0.2f);
        EXPECT_EQ(manager.State(), AppState::OFFLINE);
        world.RunFor(3.0f);
        EXPECT_EQ(seen, std::vector<AppState>{AppState::OFFLINE}) << "raised once, not at every check";

        engine::Application::SetInternetReachability(Reach::ReachableViaCarrierDataNetwork);
        // Slightly more than one polling interval, so at least one check falls inside it whatever
        // the phase of the poll.
        world.RunFor(1.1f);
        EXPECT_EQ(seen, (std::vector<AppState>{AppState::OFFLINE, AppState::ONLINE}));
        Destroy(manager.gameObject());
        tw.Frames(1);
    }
}

}  // namespace
}  // namespace appstate_test
