#pragma once
// The local attribution stand-in. Start checks the app token (an empty one is refused, as the
// real SDK refuses to start), loads or makes the installation's device id ("attribution.id" in
// the data folder), and from then on sends every event: each goes to the services log (token,
// device id masked) and is answered by the success delegate after "sim-attribution-latency"
// seconds. The advertising id answers after the same latency. ScriptFailure makes the next
// tracked event answer the failure delegate instead.

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "sdk/attribution/Attribution.h"

namespace sdk {
class Services;
}

namespace sdk::attribution {

class SimulatedAttribution : public Attribution {
public:
    explicit SimulatedAttribution(Services& services);
    void ScriptFailure(bool willRetry);
    // The advertising id the stand-in answers (tests of the test-user list).
    const std::string& advertisingId() const { return advertisingId_; }
    void SetAdvertisingId(std::string id) { advertisingId_ = std::move(id); }

    void Start(Config config) override;
    bool IsStarted() const override { return started_; }
    void TrackEvent(const Event& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void SetPushToken(std::string_view token) override;
    std::string GetAdid() const override { return started_ ? adid_ : std::string(); }
    void GetAdvertisingId(std::function<void(const std::string&)> onAnswer) override;
    const std::vector<Event>& events() const override { return events_; }
    const std::vector<AdRevenue>& adRevenues() const override { return adRevenues_; }

private:
    void Send(const Event& event);
    void LoadOrMakeDeviceId();
    Services& services_;
    engine::Random::Generator random_;
    Config config_;
    std::vector<Event> events_;
    std::vector<Event> beforeStart_;
    std::vector<AdRevenue> adRevenues_;
    std::vector<bool> failures_;
    std::string adid_;
    std::string advertisingId_;
    bool started_ = false;
};

}  // namespace sdk::attribution
