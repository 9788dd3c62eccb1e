#pragma once
// The store's cipher: stored bytes are a 32-byte salt, a 32-byte initialization vector and the
// ciphertext (a multiple of 32 bytes, at least 32) of Rijndael with a 256-bit block and a
// 256-bit key in CBC mode with PKCS#7 padding. The key is PBKDF2-HMAC-SHA1 over the UTF-8 bytes
// of the pass phrase, the salt and 1000 iterations.
//
// The pass phrase is a setting, the same for every store and device so that every file stays
// readable: 100 ASCII letters and digits, member "passPhrase" of content/settings/store.json,
// loaded once at start-up with LoadPassPhrase. It is never written to the log. Without a pass
// phrase every Encrypt and Decrypt fails (and the stores report CorruptedFile and write nothing).
//
// Cost: every Encrypt and Decrypt derives the key anew (1000 PBKDF2 rounds, the dominant cost;
// see bench/bench_store). Thread-safe.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zendrix::Hordex {

class Encryptor {
public:
    static constexpr int Keysize = 256;               // bits, of the key and of the block
    static constexpr int DerivationIterations = 1000;
    static constexpr std::size_t SaltBytes = Keysize / 8;
    static constexpr std::size_t IvBytes = Keysize / 8;
    static constexpr std::size_t PassPhraseLength = 100;
    // The pass phrase setting: the member of the settings file that holds the phrase.
    static constexpr const char* KEY_PHRASE = "passPhrase";

    // Reads the pass phrase from CONTENT_ROOT/settings/store.json. False (logged as an error
    // naming the file, never the phrase) when the file or member is missing or the phrase is
    // not 100 letters and digits; the previous phrase then stays.
    static bool LoadPassPhrase(const std::string& contentRoot);
    // Sets the phrase directly (tests, tools). False, changing nothing, for an empty phrase.
    static bool SetPassPhrase(std::string phrase);
    static bool HasPassPhrase();
    // Forgets the phrase (tests).
    static void ClearPassPhrase();

    // The stored bytes of PLAIN with a fresh random salt and initialization vector; nullopt
    // (with the reason in ERROR) when there is no pass phrase or the random source fails.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> plain,
                                                            std::string* error = nullptr);
    // The same with the given SALT and IV of 32 bytes each: reproducible output for golden
    // files and tests. Never use fixed values for a real save.
    static std::optional<std::vector<std::uint8_t>> EncryptWith(
        std::span<const std::uint8_t> plain, std::span<const std::uint8_t> salt,
        std::span<const std::uint8_t> iv, std::string* error = nullptr);
    // The plaintext of STORED, or nullopt (reason in ERROR) when it is shorter than 96 bytes,
    // its ciphertext is not a multiple of 32, the padding is not valid, or there is no pass
    // phrase. A wrong pass phrase shows as invalid padding (or, rarely, as damaged plaintext).
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> stored,
                                                            std::string* error = nullptr);

    // Text forms: UTF-8 text in, Base64 of the stored bytes out, and back. Nothing in the game
    // calls them.
    static std::optional<std::string> EncryptText(std::string_view text);
    static std::optional<std::string> DecryptText(std::string_view base64);

    // 32 bytes from the cryptographic random generator; nullopt when it fails.
    static std::optional<std::vector<std::uint8_t>> Generate256BitsOfRandomEntropy();
};

}  // namespace Zendrix::Hordex
