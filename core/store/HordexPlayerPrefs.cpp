/*
 * Moves the store's bytes between the table and one preferences string. Open decodes the Base64
 * text and hands the bytes to Load; Save encodes what ToEncryptedBytes returns. SaveAsync does the
 * whole write before it returns, so its callback runs inside the call.
 */
#include "core/store/HordexPlayerPrefs.h"

#include "core/store/HordexUtils.h"
#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Preferences.h"

namespace Zendrix::Hordex {

std::unique_ptr<HordexPlayerPrefs> HordexPlayerPrefs::Open(const std::string& id,
                                                           ErrorListener onError) {
    auto store = std::make_unique<HordexPlayerPrefs>(id, HordexLocation::PlayerPreferences);
    // Registered before the read, so that a CorruptedFile raised below reaches this listener.
    store->AddErrorListener(std::move(onError));
    std::string text = engine::PlayerPrefs::GetString(id, "");
    auto bytes = engine::crypto::Base64Decode(text);
    if (!bytes) {
        engine::log::Warning("Hordex : the preferences string '" + id +
                             "' is not Base64; starting with an empty table.");
        store->RaiseError(HordexError::CorruptedFile);
        return store;
    }
    store->Load(*bytes);
    return store;
}

HordexPlayerPrefs::HordexPlayerPrefs(std::string id, HordexLocation location)
    : Hordex(std::move(id), location) {}

bool HordexPlayerPrefs::Save() {
    auto bytes = ToEncryptedBytes();
    // No bytes means nothing to store: the string saved earlier stays as it was.
    if (bytes.empty()) return false;
    engine::PlayerPrefs::SetString(id(), engine::crypto::Base64Encode(bytes));
    // The new string is already set here; a failed write-out does not put the old one back.
    if (!engine::PlayerPrefs::Active().Save()) {
        engine::log::Error("Hordex : the preferences holding '" + id() + "' cannot be written out.");
        RaiseError(HordexError::Unknown);
        return false;
    }
    return true;
}

void HordexPlayerPrefs::SaveAsync(SaveCompleted onCompleted) {
    Save();
    HordexUtils::SafeInvoke<Hordex&>(onCompleted, *this);
}

}  // namespace Zendrix::Hordex
