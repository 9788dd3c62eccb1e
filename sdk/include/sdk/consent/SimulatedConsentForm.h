#pragma once
// The local consent-management stand-in. Update answers after "sim-consent-latency" seconds;
// the status is Required when "sim-consent-required" is true and no form was answered yet in
// this run, else NotRequired. A required form is shown and dismissed by itself (the player
// accepts it) after "sim-consent-form-duration" seconds. ScriptError makes the next answer
// (of Update or of the form) an error.

#include <deque>
#include <optional>

#include "sdk/consent/ConsentForm.h"

namespace sdk {
class Services;
}

namespace sdk::consent {

class SimulatedConsentForm : public ConsentForm {
public:
    explicit SimulatedConsentForm(Services& services);
    void ScriptError(FormError error);
    int formsShown() const { return formsShown_; }

    void Update(const ConsentRequestParameters& parameters,
                std::function<void(const std::optional<FormError>&)> onDone) override;
    void LoadAndShowConsentFormIfRequired(std::function<void(const std::optional<FormError>&)> onDismissed) override;
    ConsentStatus status() const override { return status_; }

private:
    std::optional<FormError> TakeError();
    Services& services_;
    std::deque<FormError> errors_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    int formsShown_ = 0;
};

}  // namespace sdk::consent
