/*
 * Registers the test-user records and turns the configuration text into a list, checking its size
 * before any JSON is read.
 */
#include "services/ads/MedTesters.h"

#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

namespace Managers {

void MedTestSuite::Reflect(engine::Registry& registry) {
    registry.Record<MedTestSuite>("Managers.MedTestSuite")
        .Field("Id", &MedTestSuite::Id)
        .Field("Enabled", &MedTestSuite::Enabled);
}

void MedTesters::Reflect(engine::Registry& registry) {
    MedTestSuite::Reflect(registry);
    registry.Record<MedTesters>("Managers.MedTesters").Field("MedTester", &MedTesters::MedTester);
}

bool MedTesters::Parse(std::string_view text, MedTesters& out, std::string* error) {
    out = MedTesters{};
    // A text of exactly 65536 bytes is still read; one of 65537 is refused.
    if (text.size() > kMaxBytes) {
        if (error) *error = "the test-user list is larger than " + std::to_string(kMaxBytes) + " bytes";
        return false;
    }
    // Parsing fills a separate record, so a failure halfway cannot leave a partial list in OUT.
    MedTesters parsed;
    if (!engine::JsonUtility::FromJson(text, parsed, error)) return false;
    out = std::move(parsed);
    return true;
}

}  // namespace Managers
