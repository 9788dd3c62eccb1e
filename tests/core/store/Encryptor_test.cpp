// The store's cipher layout and its text forms.

#include "StoreFixture.h"

#include "engine/platform/Crypto.h"

namespace store_test {
namespace {

using EncryptorTest = StoreTest;

// Exercises Encryptor from raw bytes up to Base64 text. A sealed value is 32 bytes of salt, 32
// bytes of IV and then ciphertext in 32-byte blocks, and the offsets and sizes in the tests follow
// from that. Encrypt picks a new salt and IV at each call, while EncryptWith takes them from the
// caller, which makes its output repeatable.
TEST_F(EncryptorTest, StoredBytesAreFreshSaltAndIvThenTheCiphertext) {
    const Bytes plain(70, 0x42);
    auto a = Encryptor::Encrypt(plain);
    auto b = Encryptor::Encrypt(plain);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->size(), 64u + 96u);  // 70 bytes pad to 96
    EXPECT_NE(Bytes(a->begin(), a->begin() + 32), Bytes(b->begin(), b->begin() + 32));
    EXPECT_NE(Bytes(a->begin() + 32, a->begin() + 64), Bytes(b->begin() + 32, b->begin() + 64));
    EXPECT_EQ(Encryptor::Decrypt(*a), plain);
    EXPECT_EQ(Encryptor::Decrypt(*b), plain);
    auto empty = Encryptor::Encrypt({});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), 96u);  // one whole block of padding
    EXPECT_EQ(Encryptor::Decrypt(*empty), Bytes{});
}

TEST_F(EncryptorTest, TheKeyDependsOnTheSalt) {
    const Bytes plain(10, 1), iv(32, 9);
    Bytes salt(32, 0);
    auto first = Encryptor::EncryptWith(plain, salt, iv);
    // Only the last salt byte changes, while plaintext and IV stay the same. The comparison starts
    // at byte 64 because the salts stored in front differ anyway.
    salt[31] = 1;
    auto second = Encryptor::EncryptWith(plain, salt, iv);
    ASSERT_TRUE(first && second);
    EXPECT_NE(Bytes(first->begin() + 64, first->end()), Bytes(second->begin() + 64, second->end()));
    EXPECT_FALSE(Encryptor::EncryptWith(plain, Bytes(16), iv).has_value());
    EXPECT_FALSE(Encryptor::EncryptWith(plain, salt, Bytes(33)).has_value());
}

TEST_F(EncryptorTest, DecryptGivesTheReason) {
    std::string error;
    // The smallest sealed value is 64 + 32 = 96 bytes, so 95 fails first. 100 bytes leave 36 after
    // the header, which is no multiple of 32. 96 bytes pass both length checks, so the missing
    // pass phrase becomes the reason.
    EXPECT_FALSE(Encryptor::Decrypt(Bytes(95), &error));
    EXPECT_EQ(error, "95 bytes is too short");
    EXPECT_FALSE(Encryptor::Decrypt(Bytes(100), &error));
    EXPECT_EQ(error, "the ciphertext is not a whole number of blocks");
    Encryptor::ClearPassPhrase();
    EXPECT_FALSE(Encryptor::Decrypt(Bytes(96), &error));
    EXPECT_EQ(error, "the pass phrase is not set");
    EXPECT_FALSE(Encryptor::Encrypt(Bytes(3), &error));
    EXPECT_EQ(error, "the pass phrase is not set");
}

TEST_F(EncryptorTest, TextFormsRoundTripThroughBase64) {
    const std::string text = "Hey Hunter!, \xc3\xa9";
    auto sealed = Encryptor::EncryptText(text);
    ASSERT_TRUE(sealed);
    auto bytes = engine::crypto::Base64Decode(*sealed);
    ASSERT_TRUE(bytes);
    // The text is 15 bytes, as its last character takes two in UTF-8; it pads to 32, plus 64 in
    // front.
    EXPECT_EQ(bytes->size(), 96u);
    EXPECT_EQ(Encryptor::DecryptText(*sealed), text);
    EXPECT_FALSE(Encryptor::DecryptText("not base64!").has_value());
    // Valid Base64 of a valid length, so the refusal can only come from decrypting it or from the
    // resulting bytes.
    EXPECT_FALSE(Encryptor::DecryptText(engine::crypto::Base64Encode(Bytes(96, 3))).has_value());
}

}  // namespace
}  // namespace store_test
