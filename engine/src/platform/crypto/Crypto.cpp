#include "engine/platform/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace engine::crypto {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool InAlphabet(char c) { return kAlphabet.find(c) != std::string_view::npos; }

}  // namespace

std::optional<std::vector<std::uint8_t>> SecureRandomBytes(std::size_t count) {
    std::vector<std::uint8_t> out(count);
    // RAND_bytes takes an int; draw in chunks so any size_t works.
    std::size_t done = 0;
    while (done < count) {
        std::size_t chunk = std::min<std::size_t>(count - done, INT_MAX);
        if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) return std::nullopt;
        done += chunk;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                        std::span<const std::uint8_t> salt,
                                                        int iterations, std::size_t length) {
    if (iterations < 1 || length == 0 || length > INT_MAX || password.size() > INT_MAX ||
        salt.size() > INT_MAX) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(length);
    // OpenSSL wants a non-null pointer even for an empty password or salt.
    static const unsigned char kEmpty = 0;
    const char* pass = password.empty() ? reinterpret_cast<const char*>(&kEmpty)
                                        : reinterpret_cast<const char*>(password.data());
    const unsigned char* saltBytes = salt.empty() ? &kEmpty : salt.data();
    if (PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), saltBytes,
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), out.data()) != 1) {
        return std::nullopt;
    }
    return out;
}

std::string Base64Encode(std::span<const std::uint8_t> data) {
    if (data.empty()) return {};
    std::string out;
    // EVP_EncodeBlock writes 4 characters per 3 bytes plus a terminating NUL; feed it in
    // slices that keep its int lengths in range.
    constexpr std::size_t kSlice = 3 * 1024 * 1024;
    out.reserve((data.size() + 2) / 3 * 4);
    std::vector<unsigned char> buffer(kSlice / 3 * 4 + 1);
    for (std::size_t at = 0; at < data.size(); at += kSlice) {
        std::size_t n = std::min(kSlice, data.size() - at);
        int written = EVP_EncodeBlock(buffer.data(), data.data() + at, static_cast<int>(n));
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (text.empty()) return std::vector<std::uint8_t>{};
    if (text.size() % 4 != 0 || text.size() > INT_MAX) return std::nullopt;
    // EVP_DecodeBlock skips leading and trailing white space and does not report how much
    // padding it saw, so the text is checked here first.
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!InAlphabet(text[i])) return std::nullopt;
    }
    std::vector<std::uint8_t> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) return std::nullopt;
    out.resize(out.size() - padding);
    // A text whose last character carries stray low bits decodes to the same bytes as the
    // canonical one; only the canonical text is accepted.
    if (Base64Encode(out) != text) return std::nullopt;
    return out;
}

}  // namespace engine::crypto
