/*
 * Runs the consent flow: Update settles whether consent is required, and
 * LoadAndShowConsentFormIfRequired shows the form only in that case. Both take the next scripted
 * error from the same queue when called, and change status_ only later, in their posted callbacks.
 * The form should therefore be asked for from Update's callback, since an earlier call still sees
 * the old status.
 */
#include "sdk/consent/SimulatedConsentForm.h"

#include "sdk/Services.h"

namespace sdk::consent {

SimulatedConsentForm::SimulatedConsentForm(Services& services) : services_(services) {}

void SimulatedConsentForm::ScriptError(FormError error) { errors_.push_back(std::move(error)); }

// Removes the error it returns, so one scripted error fails one call, whichever of the two comes
// first.
std::optional<FormError> SimulatedConsentForm::TakeError() {
    if (errors_.empty()) return std::nullopt;
    FormError e = errors_.front();
    errors_.pop_front();
    return e;
}

void SimulatedConsentForm::Update(const ConsentRequestParameters& parameters,
                                  std::function<void(const std::optional<FormError>&)> onDone) {
    auto error = TakeError();
    services_.Report("consent", "Update",
                     JsonLine()
                         .Add("underAgeOfConsent", parameters.tagForUnderAgeOfConsent)
                         .Add("debugGeography", static_cast<int>(parameters.consentDebugSettings.debugGeography))
                         .Add("testDevices", static_cast<int>(parameters.consentDebugSettings.testDeviceHashedIds.size())));
    // Read now rather than in the callback, so a later change of the setting does not affect this
    // update.
    const bool required = services_.settings().GetBool("sim-consent-required", false);
    services_.dispatcher().Post(
        [this, error, required, onDone = std::move(onDone)] {
            // Consent once obtained survives further updates, even with the setting on. An error
            // leaves the status as it was.
            if (!error) status_ = status_ == ConsentStatus::Obtained ? status_
                                  : required                         ? ConsentStatus::Required
                                                                     : ConsentStatus::NotRequired;
            if (onDone) onDone(error);
        },
        services_.settings().GetDouble("sim-consent-latency", 0.2));
}

void SimulatedConsentForm::LoadAndShowConsentFormIfRequired(
    std::function<void(const std::optional<FormError>&)> onDismissed) {
    auto error = TakeError();
    const bool show = !error && status_ == ConsentStatus::Required;
    // Counted at the call, while the status becomes Obtained only when the form closes. If nothing
    // is shown, onDismissed is still posted, with a delay of 0.
    if (show) ++formsShown_;
    services_.Report("consent", "LoadAndShowConsentFormIfRequired", JsonLine().Add("shown", show));
    const double delay = show ? services_.settings().GetDouble("sim-consent-form-duration", 1.0) : 0.0;
    services_.dispatcher().Post(
        [this, show, error, onDismissed = std::move(onDismissed)] {
            if (show) status_ = ConsentStatus::Obtained;
            if (onDismissed) onDismissed(error);
        },
        delay);
}

}  // namespace sdk::consent
