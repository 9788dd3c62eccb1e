#pragma once
// The ad test-user list, read from the remote-configuration text "MediationTestUsers":
//   {"MedTester": [{"Id": "<advertising id>", "Enabled": true}, ...]}
// Outside data: Parse reads it strictly (a text over kMaxBytes, malformed JSON, or a member of
// the wrong type fails with the reason and leaves the list empty).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/MedTestSuite.h"

namespace engine {
class Registry;
}

namespace Managers {

struct MedTesters {
    std::vector<MedTestSuite> MedTester;

    static constexpr std::size_t kMaxBytes = 64 * 1024;
    // The list in TEXT, or false with ERROR set (OUT is then empty).
    static bool Parse(std::string_view text, MedTesters& out, std::string* error);

    static void Reflect(engine::Registry& registry);
};

}  // namespace Managers
