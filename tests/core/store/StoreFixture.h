#pragma once
// Shared set-up of the store tests: a fresh data folder, the game's pass phrase loaded from the
// content folder, and error listeners that record what they receive.

#include "core/store/Encryptor.h"
#include "core/store/Hordex.h"
#include "core/store/HordexUtils.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace store_test {

using Zendrix::Hordex::Encryptor;
using Zendrix::Hordex::Hordex;
using Zendrix::Hordex::HordexError;
using Zendrix::Hordex::HordexUtils;
using Bytes = std::vector<std::uint8_t>;
using Table = Hordex::Table;

inline std::string SourceDir() {
    const char* dir = std::getenv("HF_SOURCE_DIR");
    return dir ? dir : ".";
}

inline std::string ContentDir() { return SourceDir() + "/content"; }

inline Bytes Plain(const Table& table) { return HordexUtils::Serialize(table).value_or(Bytes{}); }

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        engine::Application::SetPersistentDataPath(dir_.path());
        ASSERT_TRUE(Encryptor::LoadPassPhrase(ContentDir())) << "content at " << ContentDir();
    }
    void TearDown() override {
        engine::MainThread::DeliverPending();
        engine::Application::Reset();
    }

    // A listener that appends to errors_.
    Hordex::ErrorListener Recorder() {
        return [this](HordexError e) { errors_.push_back(e); };
    }
    std::unique_ptr<Hordex> Open(const std::string& id = "AppSettings") {
        return Hordex::PersistentPath(id, Recorder());
    }
    std::string PathOf(const std::string& id = "AppSettings") const {
        return dir_.path() + "/" + id + ".hordex";
    }
    // A plain write: the tests need no durability, and a flush to disk per case adds up.
    void WriteFile(const Bytes& bytes, const std::string& id = "AppSettings") {
        std::ofstream out(PathOf(id), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good());
    }
    Bytes ReadFile(const std::string& id = "AppSettings") const {
        return engine::files::ReadAllBytes(PathOf(id)).value_or(Bytes{});
    }
    // Stored bytes for TABLE, or for raw PLAIN bytes, under the game's pass phrase.
    static Bytes Stored(const Bytes& plain) { return Encryptor::Encrypt(plain).value_or(Bytes{}); }

    engine::TempDir dir_{"hf-store"};
    std::vector<HordexError> errors_;
    engine::log::Capture log_;
};

}  // namespace store_test
