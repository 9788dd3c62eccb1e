/*
 * Keeps three yes/no flags in the player preferences through one pair of helpers, ReadFlag and
 * WriteFlag, which also update the matching static cache. The getters go back to the preferences
 * on each call, so the cache never decides an answer.
 */
#include "services/consent/AdZelHelpers.h"

#include "engine/platform/Preferences.h"

namespace AdSettings {

namespace {

bool ReadFlag(const char* key, bool& cache) {
    // A missing key reads false and any nonzero integer reads true, so a stored 2 counts as true.
    cache = engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, 0) != 0;
    return cache;
}

void WriteFlag(const char* key, bool value, bool& cache) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    cache = value;
}

}  // namespace

bool AdZelHelpers::IsGDPRApplicable() { return ReadFlag(kGDPRApplicableKey, isGDPRApplicable); }
void AdZelHelpers::SetIsGDPRApplicable(bool value) { WriteFlag(kGDPRApplicableKey, value, isGDPRApplicable); }
bool AdZelHelpers::IsCCPAApplicable() { return ReadFlag(kCCPAApplicableKey, isCCPAApplicable); }
void AdZelHelpers::SetIsCCPAApplicable(bool value) { WriteFlag(kCCPAApplicableKey, value, isCCPAApplicable); }

// An absent answer reads false and leaves the cache as it was.
bool AdZelHelpers::AdConsent() {
    if (!engine::PlayerPrefs::HasKey(kAdConsentKey)) return false;
    return ReadFlag(kAdConsentKey, m_adConsent);
}
void AdZelHelpers::SetAdConsent(bool value) { WriteFlag(kAdConsentKey, value, m_adConsent); }
// Tests for the key, not its value: a stored refusal (0) is still an answer, though AdConsent
// reads false for it.
bool AdZelHelpers::HasAdConsentAnswer() { return engine::PlayerPrefs::HasKey(kAdConsentKey); }

}  // namespace AdSettings
