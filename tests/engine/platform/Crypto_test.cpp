// Secure random bytes, PBKDF2-HMAC-SHA1 and strict Base64.

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace engine::crypto;

// Copies by the view's length, not up to a NUL, so a view that spans an embedded NUL keeps the
// bytes after it. A plain literal turned into a view would already have stopped at the first NUL.
Bytes B(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Writes the high four bits of each byte first, then the low four: 0x0c becomes "0c". The digits
// are lower case because the expected strings are compared character by character.
std::string Hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

TEST(SecureRandomBytes, GivesTheCountAskedAndFreshBytesEachTime) {
    auto a = SecureRandomBytes(32);
    auto b = SecureRandomBytes(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 32u);
    // Two equal 32-byte draws have a chance of 1 in 2^256, so a failure here means repeated
    // output, not bad luck.
    EXPECT_NE(*a, *b);
    auto none = SecureRandomBytes(0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// RFC 6070, the PBKDF2-HMAC-SHA1 test vectors (embedded NULs included).
TEST(Pbkdf2HmacSha1, MatchesThePublishedVectors) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view password, salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    // SHA-1 yields 20 bytes a block, so length 25 needs a second block cut to 5 bytes, and length
    // 16 cuts the first. The sv suffix keeps the NUL: "pass\0word"sv has nine bytes, where the
    // bare literal would give four.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"sv, "sa\0lt"sv, 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const auto& c : cases) {
        auto key = Pbkdf2HmacSha1(B(c.password), B(c.salt), c.iterations, c.length);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(Hex(*key), c.expected) << c.password << " / " << c.iterations;
    }
}

TEST(Pbkdf2HmacSha1, RefusesNonsenseParametersAndAcceptsEmptyInputs) {
    EXPECT_FALSE(Pbkdf2HmacSha1(B("p"), B("s"), 0, 32));
    EXPECT_FALSE(Pbkdf2HmacSha1(B("p"), B("s"), -5, 32));
    EXPECT_FALSE(Pbkdf2HmacSha1(B("p"), B("s"), 1, 0));
    // An empty password and salt are valid input, unlike a zero length or iteration count. Asking
    // for 32 bytes again goes past one 20-byte block.
    auto empty = Pbkdf2HmacSha1({}, {}, 1, 32);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 32u);
}

// RFC 4648 section 10.
TEST(Base64, EncodesAndDecodesThePublishedVectors) {
    // Input lengths 0 to 6 cover each remainder of three twice: one left-over byte gives "==", two
    // give "=", none gives no padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64Encode(B(plain)), text);
        auto back = Base64Decode(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, B(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValueAndBothSpecialCharacters) {
    Bytes all(256);
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    std::string text = Base64Encode(all);
    // Both characters must turn up: 249 opens a group of three and its top six bits are 62, '+';
    // 252 opens the next and its top six bits are 63, '/'.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(text), all);
}

TEST(Base64, RefusesTextThatIsNotCanonicalBase64) {
    // For the stray-bit cases, 'h' is 33, binary 100001, and its low four bits belong to no byte,
    // so only "Zg==" is canonical. Likewise '9' is 61, with its low two bits 01, where "Zm8=" has
    // 00.
    const char* bad[] = {
        "Zg",          // length not a multiple of 4
        "Zg=",         // same, with padding
        "Zm9v\n",      // white space
        " Zm9v",       // leading white space
        "Zm9v Zg==",   // inner white space
        "Zm-v",        // URL-safe alphabet
        "Zm9_",        //
        "Z===",        // three padding characters
        "====",        // padding only
        "Zg==Zg==",    // padding in the middle
        "Z=g=",        // padding before data
        "Zh==",        // stray bits in the last character
        "Zm9=",        // same, one padding character
    };
    for (const char* text : bad) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
