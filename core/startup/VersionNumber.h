#pragma once
// Numeric dotted versions ("1.2", "1.2.0", "2.0.1.7"), compared part by part from the left. A
// missing part counts lower than 0, so 1.2.0 is newer than 1.2. Used by start-up to decide
// whether the published version ("latestVersion") is newer than the running application.

#include <optional>
#include <string_view>
#include <vector>

namespace Utilities {

class VersionNumber {
public:
    // Two to four parts of decimal digits separated by dots, nothing else (no spaces, signs or
    // suffixes); nullopt otherwise.
    static std::optional<VersionNumber> Parse(std::string_view text);

    // True when LATEST is a newer version than CURRENT. A text that does not parse makes the
    // answer false, with one warning line naming it, so a bad setting never blocks start-up
    // behind an update popup.
    static bool IsNewer(std::string_view latest, std::string_view current);

    const std::vector<int>& parts() const { return parts_; }

    // Part by part; a missing part is below every present one.
    friend bool operator<(const VersionNumber& a, const VersionNumber& b);
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) { return a.parts_ == b.parts_; }

private:
    std::vector<int> parts_;
};

}  // namespace Utilities
