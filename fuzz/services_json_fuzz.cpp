// Fuzz target for the JSON the game reads from outside: the consent-configuration reply and the
// remote test-user list. Each input goes through both strict readers; whatever one accepts must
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetConsoleEnabled(false);
    GDPRConsent::Reflect(engine::Registry::Instance());
    Managers::MedTesters::Reflect(engine::Registry::Instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Consent(text);
    Testers(text);
    return 0;
}
