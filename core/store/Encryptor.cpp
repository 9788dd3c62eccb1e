#include "core/store/Encryptor.h"

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"

#include <algorithm>
#include <mutex>

namespace Zendrix::Hordex {
namespace {

namespace crypto = engine::crypto;

constexpr std::size_t kHeaderBytes = Encryptor::SaltBytes + Encryptor::IvBytes;
constexpr std::size_t kBlockBytes = Encryptor::Keysize / 8;

// The pass phrase is the store's one static setting (the same for every store of the
// application), so it lives for the process; the lock makes a late load safe against a save
// running on another thread.
struct PassPhrase {
    std::mutex lock;
    std::string value;
};

PassPhrase& Phrase() {
    static PassPhrase phrase;
    return phrase;
}

std::string CurrentPhrase() {
    std::lock_guard guard(Phrase().lock);
    return Phrase().value;
}

template <typename T>
std::optional<T> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

bool IsValidPhrase(const std::string& phrase) {
    return phrase.size() == Encryptor::PassPhraseLength &&
           std::all_of(phrase.begin(), phrase.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

// The cipher for SALT: PBKDF2-HMAC-SHA1 of the phrase's UTF-8 bytes, its first 32 bytes as key.
std::optional<crypto::Rijndael> CipherFor(std::span<const std::uint8_t> salt, std::string* error) {
    std::string phrase = CurrentPhrase();
    if (phrase.empty()) return Fail<crypto::Rijndael>(error, "the pass phrase is not set");
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(phrase.data()), phrase.size());
    auto key = crypto::Pbkdf2HmacSha1(bytes, salt, Encryptor::DerivationIterations,
                                      Encryptor::Keysize / 8);
    if (!key) return Fail<crypto::Rijndael>(error, "key derivation failed");
    auto cipher = crypto::Rijndael::Create(*key, kBlockBytes);
    if (!cipher) return Fail<crypto::Rijndael>(error, "cipher setup failed");
    return cipher;
}

}  // namespace

bool Encryptor::LoadPassPhrase(const std::string& contentRoot) {
    const std::string path = engine::settings::PathOf(contentRoot, "store.json");
    std::string error;
    auto settings = engine::settings::ReadStrings(path, &error);
    if (!settings) {
        engine::log::Error("Hordex : cannot load the pass phrase: " + error);
        return false;
    }
    auto it = settings->find(KEY_PHRASE);
    if (it == settings->end()) {
        engine::log::Error("Hordex : '" + path + "' has no member '" + KEY_PHRASE + "'");
        return false;
    }
    if (!IsValidPhrase(it->second)) {
        engine::log::Error("Hordex : the pass phrase in '" + path + "' is not " +
                           std::to_string(PassPhraseLength) + " ASCII letters and digits");
        return false;
    }
    return SetPassPhrase(it->second);
}

bool Encryptor::SetPassPhrase(std::string phrase) {
    if (phrase.empty()) return false;
    std::lock_guard guard(Phrase().lock);
    Phrase().value = std::move(phrase);
    return true;
}

bool Encryptor::HasPassPhrase() {
    std::lock_guard guard(Phrase().lock);
    return !Phrase().value.empty();
}

void Encryptor::ClearPassPhrase() {
    std::lock_guard guard(Phrase().lock);
    Phrase().value.clear();
}

std::optional<std::vector<std::uint8_t>> Encryptor::Encrypt(std::span<const std::uint8_t> plain,
                                                            std::string* error) {
    auto salt = Generate256BitsOfRandomEntropy();
    auto iv = Generate256BitsOfRandomEntropy();
    if (!salt || !iv) return Fail<std::vector<std::uint8_t>>(error, "the random source failed");
    return EncryptWith(plain, *salt, *iv, error);
}

std::optional<std::vector<std::uint8_t>> Encryptor::EncryptWith(
    std::span<const std::uint8_t> plain, std::span<const std::uint8_t> salt,
    std::span<const std::uint8_t> iv, std::string* error) {
    if (salt.size() != SaltBytes || iv.size() != IvBytes) {
        return Fail<std::vector<std::uint8_t>>(error, "salt and initialization vector must be 32 bytes");
    }
    auto cipher = CipherFor(salt, error);
    if (!cipher) return std::nullopt;
    auto body = crypto::RijndaelCbcEncrypt(*cipher, iv, plain);
    if (!body) return Fail<std::vector<std::uint8_t>>(error, "encryption failed");
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + body->size());
    out.insert(out.end(), salt.begin(), salt.end());
    out.insert(out.end(), iv.begin(), iv.end());
    out.insert(out.end(), body->begin(), body->end());
    return out;
}

std::optional<std::vector<std::uint8_t>> Encryptor::Decrypt(std::span<const std::uint8_t> stored,
                                                            std::string* error) {
    using Bytes = std::vector<std::uint8_t>;
    if (stored.size() < kHeaderBytes + kBlockBytes) {
        return Fail<Bytes>(error, std::to_string(stored.size()) + " bytes is too short");
    }
    if ((stored.size() - kHeaderBytes) % kBlockBytes != 0) {
        return Fail<Bytes>(error, "the ciphertext is not a whole number of blocks");
    }
    auto cipher = CipherFor(stored.first(SaltBytes), error);
    if (!cipher) return std::nullopt;
    auto plain = crypto::RijndaelCbcDecrypt(*cipher, stored.subspan(SaltBytes, IvBytes),
                                            stored.subspan(kHeaderBytes));
    if (!plain) return Fail<Bytes>(error, "the padding is not valid (damaged bytes or another key)");
    return plain;
}

std::optional<std::string> Encryptor::EncryptText(std::string_view text) {
    auto stored = Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!stored) return std::nullopt;
    return crypto::Base64Encode(*stored);
}

std::optional<std::string> Encryptor::DecryptText(std::string_view base64) {
    auto stored = crypto::Base64Decode(base64);
    if (!stored) return std::nullopt;
    auto plain = Decrypt(*stored);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::optional<std::vector<std::uint8_t>> Encryptor::Generate256BitsOfRandomEntropy() {
    return crypto::SecureRandomBytes(32);
}

}  // namespace Zendrix::Hordex
