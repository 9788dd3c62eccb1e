#include "core/store/Hordex.h"

#include "core/store/Encryptor.h"
#include "core/store/HordexPersistentPath.h"
#include "core/store/HordexPlayerPrefs.h"
#include "core/store/HordexUtils.h"
#include "engine/core/Log.h"

#include <exception>

namespace Zendrix::Hordex {

Hordex::Hordex(std::string id, HordexLocation location)
    : id_(std::move(id)), location_(location) {}

Hordex::~Hordex() = default;

std::unique_ptr<Hordex> Hordex::PersistentPath(const std::string& id, ErrorListener onError) {
    return HordexPersistentPath::Open(id, std::move(onError));
}

std::unique_ptr<Hordex> Hordex::PlayerPrefs(const std::string& id, ErrorListener onError) {
    return HordexPlayerPrefs::Open(id, std::move(onError));
}

void Hordex::AddErrorListener(ErrorListener action) { onError_.push_back(std::move(action)); }

void Hordex::Load(std::span<const std::uint8_t> stored) {
    if (stored.empty()) {
        engine::log::Info("Hordex : No save file found. Creating new one.");
        hashtable_.clear();
        return;
    }
    hashtable_ = FromDecryptedBytes(stored);
}

std::vector<std::uint8_t> Hordex::ToEncryptedBytes() {
    std::string error;
    auto plain = HordexUtils::Serialize(hashtable_, &error);
    std::optional<std::vector<std::uint8_t>> stored;
    if (plain) stored = Encryptor::Encrypt(*plain, &error);
    if (!stored) {
        engine::log::Error("Hordex : cannot encrypt '" + id_ + "': " + error + ". Nothing is saved.");
        RaiseError(HordexError::CorruptedFile);
        return {};
    }
    return std::move(*stored);
}

Hordex::Table Hordex::FromDecryptedBytes(std::span<const std::uint8_t> stored) {
    std::string error;
    auto plain = Encryptor::Decrypt(stored, &error);
    std::optional<Table> table;
    if (plain) table = HordexUtils::Deserialize(*plain, &error);
    if (!table) {
        engine::log::Warning("Hordex : the saved table of '" + id_ + "' cannot be read (" + error +
                             "); starting with an empty table.");
        RaiseError(HordexError::CorruptedFile);
        return {};
    }
    return std::move(*table);
}

void Hordex::RaiseError(HordexError error) {
    // A snapshot, so a listener that registers another does not disturb this round.
    auto listeners = onError_;
    for (const auto& listener : listeners) {
        if (!listener) continue;
        try {
            listener(error);
        } catch (const std::exception& e) {
            engine::log::Error(std::string("[Hordex]: ") + e.what());
        }
    }
}

void Hordex::LogMismatch(const std::string& key, const char* wanted, const Value& stored) const {
    engine::log::Warning("Hordex : invalid conversion of '" + key + "' in '" + id_ + "': it holds " +
                         engine::nrbf::TypeName(stored) + ", read as " + wanted +
                         ".");
}

const Hordex::Value* Hordex::Find(const std::string& key) const {
    auto it = hashtable_.find(key);
    return it == hashtable_.end() ? nullptr : &it->second;
}

}  // namespace Zendrix::Hordex
