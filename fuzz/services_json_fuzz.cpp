// Fuzz target for the JSON the game reads from outside: the consent-configuration reply, the
// remote test-user list and the cross-promotion campaign list. Each input goes through the three
// strict readers; whatever one accepts must
// survive a write and a second read unchanged, and whatever it refuses must leave its output as
// it was. A broken invariant traps, so libFuzzer records the input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"
#include "services/ads/MedTesters.h"
#include "services/consent/GDPRConsent.h"
#include "services/xpromo/XPromotion.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Consent(std::string_view text) {
    GDPRConsent out;
    out.is_request_in_eea_or_unknown = true;
    std::string error;
    if (!GDPRConsent::Parse(text, out, &error)) {
        Check(out.is_request_in_eea_or_unknown);
        Check(!error.empty());
        return;
    }
    GDPRConsent again;
    again.is_request_in_eea_or_unknown = !out.is_request_in_eea_or_unknown;
    Check(GDPRConsent::Parse(engine::JsonUtility::ToJson(out), again, nullptr));
    Check(again.is_request_in_eea_or_unknown == out.is_request_in_eea_or_unknown);
}

void Testers(std::string_view text) {
    Managers::MedTesters out;
    std::string error;
    if (!Managers::MedTesters::Parse(text, out, &error)) {
        Check(out.MedTester.empty());
        Check(!error.empty());
        return;
    }
    Managers::MedTesters again;
    Check(Managers::MedTesters::Parse(engine::JsonUtility::ToJson(out), again, nullptr));
    Check(again.MedTester.size() == out.MedTester.size());
    for (std::size_t i = 0; i < out.MedTester.size(); ++i) {
        Check(again.MedTester[i].Id == out.MedTester[i].Id);
        Check(again.MedTester[i].Enabled == out.MedTester[i].Enabled);
    }
}

void Campaigns(std::string_view text) {
    XPromotion::Xpromo_campaignsList out;
    std::string error;
    if (!XPromotion::ParseCampaigns(text, out, &error)) {
        Check(out.xpromo_campaigns.empty());
        Check(!error.empty());
        return;
    }
    for (const auto& c : out.xpromo_campaigns) Check(XPromotion::IsAcceptedUrl(c.store_url) && XPromotion::IsAcceptedUrl(c.creative_url));
    XPromotion::Xpromo_campaignsList again;
    Check(XPromotion::ParseCampaigns(engine::JsonUtility::ToJson(out), again, nullptr));
    Check(again.xpromo_campaigns.size() == out.xpromo_campaigns.size());
    for (std::size_t i = 0; i < out.xpromo_campaigns.size(); ++i) {
        Check(again.xpromo_campaigns[i].campaign_name == out.xpromo_campaigns[i].campaign_name);
        Check(again.xpromo_campaigns[i].store_url == out.xpromo_campaigns[i].store_url);
        Check(again.xpromo_campaigns[i].creative_url == out.xpromo_campaigns[i].creative_url);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetConsoleEnabled(false);
    GDPRConsent::Reflect(engine::Registry::Instance());
    Managers::MedTesters::Reflect(engine::Registry::Instance());
    XPromotion::Reflect(engine::Registry::Instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Consent(text);
    Testers(text);
    Campaigns(text);
    return 0;
}
