#pragma once
// The SDK stand-ins of one world, and what they share.
//
// Services::Of(world) makes them on first use and the world keeps them until it ends, so every
// test world starts with fresh stand-ins, fresh simulation settings and an empty journal:
//   - settings(): SimulationSettings::Load() (content/settings/ plus the command-line knobs);
//   - dispatcher(): callbacks at a later frame (Dispatcher.h);
//   - journal(): "services.jsonl" in the data folder (Journal.h);
//   - one stand-in per SDK, each the local simulation unless a test installed another
//     implementation (a scripted fake) with Install before the game first asked for it.
//
// The simulation is seeded: "sim-seed" (default 1) gives each stand-in its own random stream,
// derived from the seed and the stand-in's name, so what one SDK draws never shifts another's
// outcomes and a run under the step driver repeats exactly.
//
// Game code reaches an SDK through the free functions at the bottom (sdk::Ads(), ...), which
// answer the current world's stand-in. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "sdk/Dispatcher.h"
#include "sdk/Journal.h"
#include "sdk/SimulationSettings.h"

namespace sdk {

namespace ads {
class Mediation;
}
namespace bidding {
class HeaderBidding;
}
namespace consent {
class ConsentForm;
}
namespace analytics {
class Analytics;
}
namespace crash {
class CrashReport;
}
namespace remoteconfig {
class RemoteConfig;
}
namespace attribution {
class Attribution;
}
namespace review {
class Review;
}
namespace notifications {
class LocalNotifications;
}

class Services {
public:
    // The stand-ins of WORLD, made on first use.
    static Services& Of(engine::World& world);
    // Of(engine::World::Current()).
    static Services& Current();

    explicit Services(engine::World& world);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    engine::World& world() const { return world_; }
    SimulationSettings& settings() { return settings_; }
    const SimulationSettings& settings() const { return settings_; }
    Dispatcher& dispatcher() { return *dispatcher_; }
    Journal& journal() { return *journal_; }
    // Writes one journal line stamped with the world's frame and real time.
    void Report(std::string_view sdkName, std::string_view call, const JsonLine& line = {});
    // A random stream for the stand-in NAME, seeded from "sim-seed" and NAME.
    engine::Random::Generator MakeGenerator(std::string_view name) const;

    // The stand-ins. Each is the local simulation unless Install put another one first.
    ads::Mediation& ads();
    bidding::HeaderBidding& bidding();
    consent::ConsentForm& consentForm();
    analytics::Analytics& analytics();
    crash::CrashReport& crash();
    remoteconfig::RemoteConfig& remoteConfig();
    attribution::Attribution& attribution();
    review::Review& review();
    notifications::LocalNotifications& notifications();

    // Replaces a stand-in (tests: a scripted fake). T derives from one of the interfaces above;
    // the reference stays valid for the world's life.
    template <class T>
    T& Install(std::unique_ptr<T> standIn) {
        T& ref = *standIn;
        Put(std::move(standIn));
        return ref;
    }

private:
    void Put(std::unique_ptr<ads::Mediation> s);
    void Put(std::unique_ptr<bidding::HeaderBidding> s);
    void Put(std::unique_ptr<consent::ConsentForm> s);
    void Put(std::unique_ptr<analytics::Analytics> s);
    void Put(std::unique_ptr<crash::CrashReport> s);
    void Put(std::unique_ptr<remoteconfig::RemoteConfig> s);
    void Put(std::unique_ptr<attribution::Attribution> s);
    void Put(std::unique_ptr<review::Review> s);
    void Put(std::unique_ptr<notifications::LocalNotifications> s);

    engine::World& world_;
    SimulationSettings settings_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<ads::Mediation> ads_;
    std::unique_ptr<bidding::HeaderBidding> bidding_;
    std::unique_ptr<consent::ConsentForm> consentForm_;
    std::unique_ptr<analytics::Analytics> analytics_;
    std::unique_ptr<crash::CrashReport> crash_;
    std::unique_ptr<remoteconfig::RemoteConfig> remoteConfig_;
    std::unique_ptr<attribution::Attribution> attribution_;
    std::unique_ptr<review::Review> review_;
    std::unique_ptr<notifications::LocalNotifications> notifications_;
};

// The current world's stand-ins.
ads::Mediation& Ads();
bidding::HeaderBidding& Bidding();
consent::ConsentForm& ConsentForm();
analytics::Analytics& Analytics();
crash::CrashReport& Crash();
remoteconfig::RemoteConfig& RemoteConfig();
attribution::Attribution& Attribution();
review::Review& Review();
notifications::LocalNotifications& Notifications();

}  // namespace sdk
