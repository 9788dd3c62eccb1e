#pragma once
// The preferences store: the stored bytes, as standard Base64 text with padding, are one string
// of the player-preferences store under the key equal to the store's id.

#include "core/store/Hordex.h"

#include <memory>
#include <string>

namespace Zendrix::Hordex {

class HordexPlayerPrefs : public Hordex {
public:
    // The opening steps of Hordex::PlayerPrefs: register ON_ERROR, read the string under ID
    // (empty when missing), decode and load it.
    static std::unique_ptr<HordexPlayerPrefs> Open(const std::string& id, ErrorListener onError);

    HordexPlayerPrefs(std::string id, HordexLocation location);

    // Sets the string, then asks the preferences store to write itself out; a failed write-out
    // is reported as Unknown.
    bool Save() override;
    // Save(), then ON_COMPLETED with the store, whatever the outcome.
    void SaveAsync(SaveCompleted onCompleted) override;
};

}  // namespace Zendrix::Hordex
