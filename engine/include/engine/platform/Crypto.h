#pragma once
// Crypto helpers: secure random bytes, PBKDF2-HMAC-SHA1, strict Base64, and the Rijndael block
// cipher with its CBC mode and PKCS#7 padding.
//
// Rijndael here is the full cipher, with a block of 16, 20, 24, 28 or 32 bytes and a key of the
// same choice of lengths. With a 16-byte block it is AES; the saved-settings store uses the
// 32-byte block, which no maintained library offers, so the cipher is our own (checked against
// published known-answer vectors and against an independent implementation in the tests).
//
// Nothing here throws. A failure answers nullopt; the operations are thread-safe (a Rijndael
// object is immutable once made and may be shared between threads).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

// COUNT bytes from the operating system's cryptographic generator; nullopt when it fails.
std::optional<std::vector<std::uint8_t>> SecureRandomBytes(std::size_t count);

// PBKDF2 with HMAC-SHA1 (RFC 2898): LENGTH bytes derived from PASSWORD and SALT over ITERATIONS
// rounds. Cost grows linearly with ITERATIONS (1000 rounds for 32 bytes is well under a
// millisecond). nullopt when ITERATIONS < 1, LENGTH is 0, or the library fails.
std::optional<std::vector<std::uint8_t>> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                        std::span<const std::uint8_t> salt,
                                                        int iterations, std::size_t length);

// Standard Base64 (RFC 4648 alphabet "+/", with "=" padding, no line breaks).
std::string Base64Encode(std::span<const std::uint8_t> data);

// The bytes of a canonical Base64 text, or nullopt when TEXT is not one: a length that is not a
// multiple of 4, a character outside the alphabet (white space included), padding anywhere but
// in the last two places, or non-zero bits in the unused low bits of the last character.
// The empty text decodes to no bytes.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

// The Rijndael block cipher with a key schedule expanded once at construction.
class Rijndael {
public:
    static constexpr std::size_t kMaxBlockBytes = 32;

    // True for 16, 20, 24, 28 and 32: the block and key lengths the cipher defines.
    static bool IsValidSize(std::size_t bytes);

    // A cipher for KEY with a block of BLOCK_BYTES, or nullopt when either length is not valid.
    static std::optional<Rijndael> Create(std::span<const std::uint8_t> key,
                                          std::size_t blockBytes);

    std::size_t blockBytes() const { return 4 * nb_; }
    std::size_t keyBytes() const { return 4 * nk_; }
    int rounds() const { return rounds_; }

    // One block in ECB form. IN and OUT hold exactly blockBytes() bytes; they may be the same
    // buffer. A span of another length is a programming error: it is logged and OUT is left
    // unchanged.
    void EncryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const;
    void DecryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const;

private:
    Rijndael(int nb, int nk);
    void ExpandKey(std::span<const std::uint8_t> key);

    int nb_;      // block length in 32-bit columns (4 to 8)
    int nk_;      // key length in 32-bit words (4 to 8)
    int rounds_;  // max(nb, nk) + 6
    // Round keys as bytes, column-major like the state: (rounds + 1) * 4 * nb bytes.
    std::array<std::uint8_t, 15 * kMaxBlockBytes> roundKeys_{};
};

// CBC encryption of DATA with PKCS#7 padding to the cipher's block (1 to blockBytes() padding
// bytes, so the output is always at least one block). nullopt when IV is not one block long.
std::optional<std::vector<std::uint8_t>> RijndaelCbcEncrypt(const Rijndael& cipher,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data);

// The plaintext of a CBC ciphertext with PKCS#7 padding, or nullopt when IV is not one block,
// the length is not a positive multiple of the block, or the padding is not valid in full
// (its count is 1 to blockBytes() and every padding byte equals it).
std::optional<std::vector<std::uint8_t>> RijndaelCbcDecrypt(const Rijndael& cipher,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> data);

}  // namespace engine::crypto
