#pragma once
// The player's answer to the consent popup and the region flags, kept in the player preferences
// as integers (1 true, 0 false), with a cache refreshed at every read and write.
//
// AdConsent reads false while the player has never answered; the popup is shown exactly while
// its key is absent (HasAdConsentAnswer).

namespace AdSettings {

class AdZelHelpers {
public:
    static constexpr const char* kGDPRApplicableKey = "AdZelIsGDPRApplicable";
    static constexpr const char* kCCPAApplicableKey = "AdZelIsCCPAApplicable";
    static constexpr const char* kAdConsentKey = "AdZelAdConsent";

    static bool IsGDPRApplicable();
    static void SetIsGDPRApplicable(bool value);
    static bool IsCCPAApplicable();
    static void SetIsCCPAApplicable(bool value);
    static bool AdConsent();
    static void SetAdConsent(bool value);
    static bool HasAdConsentAnswer();

private:
    inline static bool isGDPRApplicable = false;
    inline static bool isCCPAApplicable = false;
    inline static bool m_adConsent = false;
};

}  // namespace AdSettings
