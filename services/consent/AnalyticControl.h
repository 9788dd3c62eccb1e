#pragma once
// The consent step of start-up: it starts analytics and attribution, asks the ad network's
// consent-configuration endpoint whether the rules of a consent region apply, records that, and
// when the player has never answered opens the consent popup of the splash screen. Start-up
// waits for Initialized.
//
// The request has connect and total time-outs: when the endpoint is slow or unreachable the
// check ends as after a failed request (no popup, Initialized true), so start-up never stalls on
// the network. The player's answer to the popup has no time-out: consent is the player's to give.
// The endpoint's address is the setting "consent-config-url"; the simulation's knob
// "sim-consent-reply", when set, stands for the endpoint's reply.

#include <memory>
#include <string>
#include <string_view>

#include "core/util/SingletonBehaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Registry;
}

class AnalyticControl : public Utilities::SingletonBehaviour<AnalyticControl> {
public:
    static constexpr std::string_view SimpleName = "AnalyticControl";
    static void Reflect(engine::Registry& registry);

    // Seconds to reach the endpoint, and for the whole answer.
    static constexpr double kConnectTimeout = 5.0;
    static constexpr double kTotalTimeout = 10.0;

    bool Initialized = false;

    // Starts analytics and attribution, then the consent check; without the analytics component
    // nothing starts (and the content check of the splash scene reports it).
    void Initialize();

private:
    struct Reply;
    engine::Routine WaitForGDPR();
    void OnReply(const Reply& reply);
    // The consent popup of the splash scene, closed by the player's agreement.
    void ShowConsentPopup();
};
