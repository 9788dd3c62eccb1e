// Fuzz target for opening a settings store. Each input is used three ways:
//  1. as a table stream for the strict reader; whatever it accepts must survive a write and a
//     second read unchanged;
//  2. as the bytes of a store file, through the store's open path (decrypt, then read): the
//     outcome is a table or an empty table with exactly one CorruptedFile report;
//  3. for one input in sixteen, as a plaintext sealed with a fixed salt and IV, then opened: the
//     store must agree with the reader of step 1.
// A broken invariant traps, so libFuzzer records the input.

#include "core/store/Encryptor.h"
#include "core/store/HordexPersistentPath.h"
#include "engine/core/Log.h"
#include "engine/platform/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

using Zendrix::Hordex::Encryptor;
using Zendrix::Hordex::HordexError;
using Zendrix::Hordex::HordexLocation;
using Zendrix::Hordex::HordexPersistentPath;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Opens STORED through the store's open rule; returns the table and the number of reports.
std::pair<engine::nrbf::Table, int> OpenBytes(std::span<const std::uint8_t> stored) {
    HordexPersistentPath store("fuzz", HordexLocation::PersistentPath);
    int errors = 0;
    store.AddErrorListener([&](HordexError e) {
        Check(e == HordexError::CorruptedFile);
        ++errors;
    });
    store.Load(stored);
    return {store.hashtable(), errors};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::SetConsoleEnabled(false);
    // Any fixed phrase will do: the fuzzer cannot learn the key, and step 3 seals its own inputs.
    Encryptor::SetPassPhrase(std::string(Encryptor::PassPhraseLength, 'f'));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> input(data, size);

    auto table = engine::nrbf::ReadHashtable(input);
    if (table) {
        auto again = engine::nrbf::WriteHashtable(*table);
        Check(again.has_value());
        Check(engine::nrbf::ReadHashtable(*again) == table);
    }

    auto [opened, errors] = OpenBytes(input);
    Check(errors <= 1);
    Check(errors == 0 || opened.empty());
    Check(size != 0 || errors == 0);

    if (size % 16 == 0) {
        const std::vector<std::uint8_t> salt(32, 0x5a), iv(32, 0xa5);
        auto sealed = Encryptor::EncryptWith(input, salt, iv);
        Check(sealed.has_value());
        auto [back, sealedErrors] = OpenBytes(*sealed);
        Check(table ? (sealedErrors == 0 && back == *table) : (sealedErrors == 1 && back.empty()));
    }
    return 0;
}
