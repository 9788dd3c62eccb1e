// Damaged and foreign store files, the committed golden files, and a process killed while
// saving: a store always opens, as its table or as an empty one with one CorruptedFile report.

#include "StoreFixture.h"

#include "engine/platform/Crypto.h"
#include "engine/platform/Settings.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>

namespace store_test {
namespace {

Bytes Golden(const std::string& name) {
    auto bytes = engine::files::ReadAllBytes(SourceDir() + "/tests/core/store/golden/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or(Bytes{});
}

Bytes Sequence(std::uint8_t first, std::size_t n) {
    Bytes out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(first + i);
    return out;
}

const Table kTwoKeys{{"forceUpdate", true}, {"latestVersion", std::string("9.9.9")}};

class CorruptionTest : public StoreTest {
protected:
    // Opens BYTES as the store file and expects an empty table and exactly one CorruptedFile.
    void ExpectCorrupted(const Bytes& bytes, const std::string& what) {
        SCOPED_TRACE(what);
        errors_.clear();
        WriteFile(bytes);
        auto store = Open();
        EXPECT_TRUE(store->hashtable().empty());
        EXPECT_EQ(errors_, std::vector<HordexError>{HordexError::CorruptedFile});
    }
};

// The golden files were made once with salt 00..1f and IV 20..3f by an independent cipher
// implementation; our writer and cipher must reproduce them byte for byte.
TEST_F(CorruptionTest, GoldenFilesAreReproducedAndRead) {
    const std::pair<const char*, Table> cases[] = {{"empty.hordex", {}}, {"two_keys.hordex", kTwoKeys}};
    for (const auto& [name, table] : cases) {
        SCOPED_TRACE(name);
        Bytes golden = Golden(name);
        EXPECT_EQ(Encryptor::EncryptWith(Plain(table), Sequence(0x00, 32), Sequence(0x20, 32)), golden);
        WriteFile(golden);
        EXPECT_EQ(Open()->hashtable(), table);
    }
    EXPECT_EQ(Golden("empty.hordex").size(), 320u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(CorruptionTest, FilesOfTheWrongLengthAreCorrupted) {
    const Bytes valid = Golden("two_keys.hordex");
    for (std::size_t n : {1u, 31u, 63u, 64u, 95u, 97u, 100u, 127u, 129u}) {
        Bytes b(valid.begin(), valid.begin() + static_cast<long>(std::min(n, valid.size())));
        b.resize(n, 0x11);
        ExpectCorrupted(b, "length " + std::to_string(n));
    }
    Bytes longer = valid;
    longer.push_back(0);
    ExpectCorrupted(longer, "one byte more");
}

TEST_F(CorruptionTest, EveryTruncationIsCorrupted) {
    const Bytes valid = Golden("two_keys.hordex");
    for (std::size_t n = 1; n < valid.size(); ++n) {
        ExpectCorrupted(Bytes(valid.begin(), valid.begin() + static_cast<long>(n)),
                        "truncated to " + std::to_string(n));
    }
}

TEST_F(CorruptionTest, EveryBitFlipIsCorrupted) {
    const Bytes valid = Golden("two_keys.hordex");
    // One bit per byte, a different bit each time: salt, IV, every ciphertext block and the
    // padding are all hit.
    for (std::size_t i = 0; i < valid.size(); ++i) {
        Bytes b = valid;
        b[i] ^= static_cast<std::uint8_t>(1u << (i % 8));
        ExpectCorrupted(b, "bit " + std::to_string(i % 8) + " of byte " + std::to_string(i));
    }
}

// Encrypts PADDED, which must already be whole blocks, with the game's key for SALT and no
// padding of its own: lets a test choose the exact padding bytes.
Bytes EncryptRaw(const Bytes& padded, const Bytes& salt, const Bytes& iv) {
    auto settings = engine::settings::ReadStrings(ContentDir() + "/settings/store.json");
    const std::string phrase = settings ? settings->at("passPhrase") : "";
    auto key = engine::crypto::Pbkdf2HmacSha1(Bytes(phrase.begin(), phrase.end()), salt, 1000, 32);
    auto cipher = engine::crypto::Rijndael::Create(*key, 32);
    Bytes out = salt;
    out.insert(out.end(), iv.begin(), iv.end());
    Bytes chain = iv;
    for (std::size_t at = 0; at < padded.size(); at += 32) {
        Bytes block(padded.begin() + static_cast<long>(at), padded.begin() + static_cast<long>(at) + 32);
        for (int i = 0; i < 32; ++i) block[i] ^= chain[i];
        cipher->EncryptBlock(block, block);
        out.insert(out.end(), block.begin(), block.end());
        chain = block;
    }
    return out;
}

TEST_F(CorruptionTest, RepaddedPlaintextsAreCorrupted) {
    const Bytes plain = Plain(kTwoKeys);
    const Bytes salt = Sequence(0x40, 32), iv = Sequence(0x60, 32);
    // The stream cut short and padded correctly: the cipher accepts it, the reader does not.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{17}, std::size_t{100},
                          std::size_t{200}, plain.size() - 1}) {
        Bytes cut(plain.begin(), plain.begin() + static_cast<long>(n));
        ExpectCorrupted(*Encryptor::EncryptWith(cut, salt, iv), "cut at " + std::to_string(n));
    }
    // The whole stream with padding that is wrong in one byte or in its count.
    const std::size_t pad = 32 - plain.size() % 32;
    auto padded = [&](std::uint8_t value, std::size_t count) {
        Bytes b = plain;
        b.insert(b.end(), count, value);
        return b;
    };
    ASSERT_GE(pad, 2u);
    Bytes good = padded(static_cast<std::uint8_t>(pad), pad);
    WriteFile(EncryptRaw(good, salt, iv));
    EXPECT_EQ(Open()->hashtable(), kTwoKeys);  // the helper itself is sound
    Bytes oneOff = good;
    oneOff[plain.size()] ^= 1;
    ExpectCorrupted(EncryptRaw(oneOff, salt, iv), "one padding byte off");
    ExpectCorrupted(EncryptRaw(padded(0, pad), salt, iv), "zero padding");
    Bytes overlong = good;
    overlong.back() = static_cast<std::uint8_t>(pad + 1);
    ExpectCorrupted(EncryptRaw(overlong, salt, iv), "count past the padding");
    ExpectCorrupted(EncryptRaw(padded(0x21, pad), salt, iv), "count past the block");
}

TEST_F(CorruptionTest, RandomFilesAndForeignKeysAreCorrupted) {
    std::mt19937 rng(31337);
    for (int round = 0; round < 60; ++round) {
        Bytes b((rng() % 12 + 3) * 32);  // lengths the cipher accepts, 96 to 448 bytes
        for (auto& x : b) x = static_cast<std::uint8_t>(rng());
        ExpectCorrupted(b, "random " + std::to_string(round));
    }
    // A store made under another pass phrase.
    Encryptor::SetPassPhrase(std::string(100, 'Z'));
    Bytes foreign = *Encryptor::Encrypt(Plain(kTwoKeys));
    ASSERT_TRUE(Encryptor::LoadPassPhrase(ContentDir()));
    ExpectCorrupted(foreign, "another pass phrase");
    // Plain, unencrypted table bytes.
    Bytes plain = Plain(kTwoKeys);
    plain.resize(288, 0);
    ExpectCorrupted(plain, "plaintext");
}

TEST_F(CorruptionTest, AnUnreadableFileIsCorruptedNotAFreshInstall) {
    ASSERT_TRUE(engine::files::CreateDirectories(PathOf()));  // a folder where the file belongs
    errors_.clear();
    auto store = Open();
    EXPECT_EQ(errors_, std::vector<HordexError>{HordexError::CorruptedFile});
    EXPECT_FALSE(log_.Contains("No save file found"));
}

TEST_F(CorruptionTest, ACorruptedFileStaysUntilTheNextSaveReplacesIt) {
    const Bytes damaged(160, 0x5a);
    WriteFile(damaged);
    auto store = Open();
    EXPECT_EQ(ReadFile(), damaged);
    store->Set("k", 1);
    ASSERT_TRUE(store->Save());
    errors_.clear();
    EXPECT_EQ(Open()->Get<std::int32_t>("k"), 1);
    EXPECT_TRUE(errors_.empty());
}

// A child process saves two different tables in turn as fast as it can; the parent kills it with
// SIGKILL after a few saves plus a busy loop of varying length, so the kills land at different
// points of a save (deriving the key, encrypting, writing, renaming). The file must then hold one
// of the two tables, whole.
TEST_F(CorruptionTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewTable) {
    Table small{{"round", 1}};
    Table large;
    for (int i = 0; i < 400; ++i) large["key" + std::to_string(i)] = std::string(200, 'v');
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        engine::files::Delete(PathOf());
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            auto a = Hordex::PersistentPath("AppSettings", nullptr);
            auto b = Hordex::PersistentPath("AppSettings", nullptr);
            for (const auto& [k, v] : small) a->Set(k, v);
            for (const auto& [k, v] : large) b->Set(k, v);
            for (int i = 0; i < 100000; ++i) {
                (i % 2 == 0 ? a : b)->Save();
                char done = 'x';
                if (::write(pipeFds[1], &done, 1) != 1) break;
            }
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        char done;
        for (int i = 0; i < 1 + round % 3; ++i) ASSERT_EQ(::read(pipeFds[0], &done, 1), 1);
        std::atomic<long> spin{0};
        while (spin.fetch_add(1, std::memory_order_relaxed) < round * 150000L) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        EXPECT_TRUE(WIFSIGNALED(status));

        errors_.clear();
        auto store = Open();
        EXPECT_TRUE(errors_.empty());
        EXPECT_TRUE(store->hashtable() == small || store->hashtable() == large);
    }
}

}  // namespace
}  // namespace store_test
