#pragma once
// The consent-management SDK of the ad network: it learns whether the player must be asked for
// consent (Update) and, when so, loads and shows the network's consent form. Both answers come
// at a later frame (Dispatcher.h). The stand-in's form answers by itself, as a player who
// accepts it would; "sim-consent-required" decides whether a form is required at all.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk::consent {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    // Answers with no error, or with the error that kept it from learning the status.
    virtual void Update(const ConsentRequestParameters& parameters,
                        std::function<void(const std::optional<FormError>&)> onDone) = 0;
    // Shows the form when the status is Required and answers when it is dismissed; answers at
    // once (still at a later frame) when no form is required.
    virtual void LoadAndShowConsentFormIfRequired(std::function<void(const std::optional<FormError>&)> onDismissed) = 0;
    virtual ConsentStatus status() const = 0;
};

}  // namespace sdk::consent
