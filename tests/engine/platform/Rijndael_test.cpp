// The Rijndael cipher: published known-answer vectors for every block length (AES for the 16-byte
// block), the CBC mode and its padding rules, and a cross-check against libmcrypt, an independent
// implementation used only here.

#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::crypto::Rijndael;
using Bytes = std::vector<std::uint8_t>;

// Reads two digits per byte, so "2b7e" gives 0x2b, 0x7e. A last digit without a partner is
// dropped, and a pair that does not start with a number makes std::stoi throw.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// Takes one draw per byte and keeps its low eight bits. The standard fixes the output of mt19937
// for a given seed, so a failing case comes back with the same bytes on every run.
Bytes Random(std::mt19937& rng, std::size_t n) {
    Bytes out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(rng());
    return out;
}

// For key and block lengths, in bytes, that must be accepted. Lengths that must be refused go
// straight to Rijndael::Create.
Rijndael Make(const Bytes& key, std::size_t block) {
    auto cipher = Rijndael::Create(key, block);
    EXPECT_TRUE(cipher.has_value());
    return *cipher;
}

// Fields are hex text. The block length is not stored, since the length of the plaintext gives it.
// In names such as "160/128" the first number is the block and the second the key, in bits: 40 hex
// digits of plaintext are 20 bytes, or 160 bits.
struct Vector {
    const char* source;
    const char* key;
    const char* plain;
    const char* cipher;
};

// FIPS-197 (appendices B and C) for the 16-byte block; for the wider blocks, Brian Gladman's
// published vectors for every block and key length (the same plaintext and key prefixes at each
// length), which public crypto libraries also test against.
const Vector kVectors[] = {
    {"FIPS-197 B", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
     "3925841d02dc09fbdc118597196a0b32"},
    {"FIPS-197 C.1", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"FIPS-197 C.2", "000102030405060708090a0b0c0d0e0f1011121314151617",
     "00112233445566778899aabbccddeeff", "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"FIPS-197 C.3", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "00112233445566778899aabbccddeeff", "8ea2b7ca516745bfeafc49904b496089"},
    {"160/128", "2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a409382",
     "16e73aec921314c29df905432bc8968ab64b1f51"},
    {"160/256", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a409382", "579e930b36c1529aa3e86628bacfe146942882cf"},
    {"192/128", "2b7e151628aed2a6abf7158809cf4f3c",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d",
     "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
    {"192/256", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d",
     "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
    {"224/224", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d90",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa9",
     "ef529598ecbce297811b49bbed2c33bbe1241d6e1a833dbe119569e8"},
    {"256/128", "2b7e151628aed2a6abf7158809cf4f3c",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"256/160", "2b7e151628aed2a6abf7158809cf4f3c762e7160",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "514f93fb296b5ad16aa7df8b577abcbd484decacccc7fb1f18dc567309ceeffd"},
    {"256/192", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"256/224", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d90",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "d56c5a63627432579e1dd308b2c8f157b40a4bfb56fea1377b25d3ed3d6dbf80"},
    {"256/256", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

TEST(Rijndael, KnownAnswerVectorsEncryptAndDecrypt) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.source);
        Bytes key = Hex(v.key), plain = Hex(v.plain), expected = Hex(v.cipher);
        Rijndael cipher = Make(key, plain.size());
        // Sized beforehand because the block calls write into an existing buffer; with a wrong
        // length they leave it alone, so the zeros would stay and the comparison would fail.
        Bytes out(plain.size());
        cipher.EncryptBlock(plain, out);
        EXPECT_EQ(out, expected);
        // Decrypts the computed block, not the published one. A mismatch above is therefore
        // reported separately from a decryption that fails to undo the encryption.
        Bytes back(plain.size());
        cipher.DecryptBlock(out, back);
        EXPECT_EQ(back, plain);
        // In place, as CBC uses it.
        cipher.EncryptBlock(back, back);
        EXPECT_EQ(back, expected);
    }
}

// The rule is the longer length in 4-byte words plus 6: 16 bytes give 4 + 6 = 10 rounds and 32
// give 8 + 6 = 14. The two mixed cases put the longer length once on the block and once on the
// key.
TEST(Rijndael, RoundCountFollowsTheLongerOfBlockAndKey) {
    EXPECT_EQ(Make(Bytes(16), 16).rounds(), 10);
    EXPECT_EQ(Make(Bytes(16), 32).rounds(), 14);
    EXPECT_EQ(Make(Bytes(32), 16).rounds(), 14);
    // The 24-byte key decides: 6 + 6 = 12. Going by the 20-byte block would give 11.
    EXPECT_EQ(Make(Bytes(24), 20).rounds(), 12);
}

TEST(Rijndael, RefusesLengthsTheCipherDoesNotDefine) {
    // The other length is 32, which is valid for both key and block, so n alone causes the
    // refusal. The list includes lengths next to valid ones, such as 15, 17 and 33, and multiples
    // of 8 that are too short or too long.
    for (std::size_t n : {0u, 8u, 15u, 17u, 18u, 33u, 64u}) {
        EXPECT_FALSE(Rijndael::Create(Bytes(n), 32).has_value()) << "key " << n;
        EXPECT_FALSE(Rijndael::Create(Bytes(32), n).has_value()) << "block " << n;
    }
}

TEST(Rijndael, ABlockOfTheWrongLengthLeavesTheOutputAlone) {
    Rijndael cipher = Make(Bytes(32), 32);
    // The output is filled with 7 so that any write to it shows. Here both buffers are half the
    // block length.
    Bytes in(16, 1), out(16, 7);
    cipher.EncryptBlock(in, out);
    EXPECT_EQ(out, Bytes(16, 7));
    // Now the input is right and the output alone is too short. Writing a full block would run 16
    // bytes past its end.
    Bytes in32(32, 1);
    cipher.DecryptBlock(in32, out);
    EXPECT_EQ(out, Bytes(16, 7));
}

// NIST SP 800-38A F.2.1: CBC with AES-128, four blocks. Our padding adds a fifth block.
TEST(RijndaelCbc, MatchesThePublishedAesCbcExample) {
    Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = Hex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    Bytes expected = Hex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    auto out = engine::crypto::RijndaelCbcEncrypt(Make(key, 16), iv, plain);
    ASSERT_TRUE(out.has_value());
    // 64 bytes of text are four full blocks, so the padding adds a block of its own: 64 + 16 = 80.
    ASSERT_EQ(out->size(), 80u);
    // The published example has no padding, so the fifth block is left out of the comparison and
    // checked through the decryption below.
    EXPECT_EQ(Bytes(out->begin(), out->begin() + 64), expected);
    auto back = engine::crypto::RijndaelCbcDecrypt(Make(key, 16), iv, *out);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, plain);
}

TEST(RijndaelCbc, PadsEveryLengthToWholeBlocksAndBack) {
    std::mt19937 rng(7);
    Rijndael cipher = Make(Random(rng, 32), 32);
    Bytes iv = Random(rng, 32);
    // Lengths on both sides of the 32-byte block boundaries, and zero, which must still produce
    // one block.
    for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 63u, 64u, 100u}) {
        SCOPED_TRACE(n);
        Bytes plain = Random(rng, n);
        auto out = engine::crypto::RijndaelCbcEncrypt(cipher, iv, plain);
        ASSERT_TRUE(out.has_value());
        // For example 31 bytes give (0 + 1) * 32 = 32, 32 bytes give 64 and 100 bytes give 128.
        EXPECT_EQ(out->size(), (n / 32 + 1) * 32);  // a whole padding block after a full one
        auto back = engine::crypto::RijndaelCbcDecrypt(cipher, iv, *out);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, plain);
    }
}

// Builds a ciphertext whose last block decrypts to LAST, so each padding rule can be hit exactly.
Bytes CipherWithLastBlock(const Rijndael& cipher, const Bytes& iv, const Bytes& last) {
    Bytes block(32);
    // CBC decryption XORs the deciphered block with the one before it, which for a single block is
    // the IV. Putting the IV in beforehand cancels that, so the caller gets exactly LAST. The
    // cipher's block, the IV and LAST must all be 32 bytes.
    for (std::size_t i = 0; i < 32; ++i) block[i] = last[i] ^ iv[i];
    cipher.EncryptBlock(block, block);
    return block;
}

TEST(RijndaelCbc, DecryptRefusesBadLengthsAndPaddingInFull) {
    std::mt19937 rng(11);
    Rijndael cipher = Make(Random(rng, 32), 32);
    Bytes iv = Random(rng, 32);
    auto decrypt = [&](const Bytes& data) {
        return engine::crypto::RijndaelCbcDecrypt(cipher, iv, data);
    };
    // Even an empty text encrypts to one block, so empty input is never a valid ciphertext.
    EXPECT_FALSE(decrypt({}).has_value());
    EXPECT_FALSE(decrypt(Bytes(31)).has_value());
    EXPECT_FALSE(decrypt(Bytes(33)).has_value());
    // The IV has to be as long as the cipher's block, here 32 bytes and not 16.
    EXPECT_FALSE(engine::crypto::RijndaelCbcDecrypt(cipher, Bytes(16), Bytes(32)).has_value());

    struct Case {
        const char* name;
        std::vector<std::uint8_t> tail;  // the last bytes of the final block; the rest is data
        int plainBytes;                  // -1 when the padding must be refused
    };
    // The last byte gives the count, and that many bytes at the end must all hold it. A tail of 03
    // 03 03 leaves 32 - 3 = 29 bytes of text. A 04 in front of it is ordinary data, while 03 02 03
    // is refused. The count 0x21 is 33, one more than the block holds.
    const Case cases[] = {
        {"count zero", {0x00}, -1},
        {"count past the block", {0x21}, -1},
        {"one byte of padding", {0x01}, 31},
        {"three bytes", {0x03, 0x03, 0x03}, 29},
        {"data byte before the padding", {0x04, 0x03, 0x03, 0x03}, 29},
        {"middle padding byte wrong", {0x03, 0x02, 0x03}, -1},
        {"earliest padding byte wrong", {0x02, 0x03, 0x03}, -1},
        {"a whole block of padding", std::vector<std::uint8_t>(32, 0x20), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes last(32, 0x41);
        // Lays the tail over the end of the block, so the bytes before it stay as 0x41 data.
        std::copy(c.tail.begin(), c.tail.end(), last.end() - static_cast<long>(c.tail.size()));
        auto out = decrypt(CipherWithLastBlock(cipher, iv, last));
        // Has to be an ASSERT: an expected refusal that came back with a value would otherwise go
        // on to use -1 as a length.
        ASSERT_EQ(out.has_value(), c.plainBytes >= 0);
        if (out) {
            // For a whole block of padding this expects an empty text, which is a success and
            // differs from a refusal.
            EXPECT_EQ(*out, Bytes(last.begin(), last.begin() + c.plainBytes));
        }
    }
    // A whole block of padding with its first byte off.
    Bytes almost(32, 0x20);
    // The count at the end still says 32, so the check has to go all the way back to the first
    // byte to notice the difference.
    almost[0] = 0x1f;
    EXPECT_FALSE(decrypt(CipherWithLastBlock(cipher, iv, almost)).has_value());
}

// libmcrypt's "rijndael-128/192/256" are the cipher with that block length; its CBC mode takes
// whole blocks, so the padding is added here and the comparison covers cipher and chaining.
struct McryptModule {
    // Closed by the destructor, so the early return and the normal path in McryptCbc both release
    // it. It is null when the library could not open the module.
    MCRYPT td;
    McryptModule(const char* algorithm, const char* mode)
        : td(mcrypt_module_open(const_cast<char*>(algorithm), nullptr, const_cast<char*>(mode),
                                nullptr)) {}
    ~McryptModule() {
        if (td != nullptr) mcrypt_module_close(td);
    }
};

// The library works in place, so data is taken by value and the changed copy is returned. Its
// length must be a multiple of the block.
Bytes McryptCbc(const char* algorithm, const Bytes& key, const Bytes& iv, Bytes data, bool encrypt) {
    McryptModule m(algorithm, "cbc");
    EXPECT_NE(m.td, nullptr) << algorithm;
    if (m.td == nullptr) return {};
    // The init call wants non-const pointers, so it gets copies and the caller's key and IV stay
    // untouched.
    Bytes k = key, v = iv;
    EXPECT_EQ(mcrypt_generic_init(m.td, k.data(), static_cast<int>(k.size()), v.data()), 0);
    if (encrypt) {
        mcrypt_generic(m.td, data.data(), static_cast<int>(data.size()));
    } else {
        mdecrypt_generic(m.td, data.data(), static_cast<int>(data.size()));
    }
    // Ends the session that init began; it has to come before the module is closed, which happens
    // when m goes out of scope.
    mcrypt_generic_deinit(m.td);
    return data;
}

TEST(Rijndael, AgreesWithLibmcryptForRandomKeysAndTexts) {
    struct Module {
        const char* name;
        std::size_t block;
    };
    // The number in each name is the block length in bits, so 256 goes with 32 bytes. The key
    // length varies separately in the loop below.
    const Module modules[] = {{"rijndael-256", 32}, {"rijndael-192", 24}, {"rijndael-128", 16}};
    std::mt19937 rng(2024);
    for (const auto& mod : modules) {
        for (std::size_t keyBytes : {16u, 24u, 32u}) {
            for (int round = 0; round < 20; ++round) {
                SCOPED_TRACE(std::string(mod.name) + " key " + std::to_string(keyBytes) +
                             " round " + std::to_string(round));
                // Key, IV and text are drawn in separate statements, which fixes their order. As
                // arguments of a single call they could be evaluated in any order, and the seed
                // would no longer reproduce a case.
                Bytes key = Random(rng, keyBytes);
                Bytes iv = Random(rng, mod.block);
                // Lengths run from 0 to 199, so empty texts and exact multiples of the block can
                // come up.
                Bytes plain = Random(rng, rng() % 200);
                Rijndael cipher = Make(key, mod.block);
                auto ours = engine::crypto::RijndaelCbcEncrypt(cipher, iv, plain);
                ASSERT_TRUE(ours.has_value());

                Bytes padded = plain;
                // Always between 1 and the block length: with 32-byte blocks, 100 bytes get 28 and
                // 64 bytes get a full 32. It therefore fits in the single byte that is repeated.
                std::size_t pad = mod.block - plain.size() % mod.block;
                padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));
                EXPECT_EQ(McryptCbc(mod.name, key, iv, padded, true), *ours);
                // The other direction: libmcrypt deciphers our output. It does not strip padding,
                // so the result is compared with the padded text and not with the plain one.
                EXPECT_EQ(McryptCbc(mod.name, key, iv, *ours, false), padded);
            }
        }
    }
}

}  // namespace
