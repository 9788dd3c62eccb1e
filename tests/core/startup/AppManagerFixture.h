#pragma once
// Set-up shared by the application-state tests: a current test world, a fresh data folder, the
// game's pass phrase, a manager made the way start-up makes it, and a log capture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/WorldFixture.h"
#include "core/startup/AppManager.h"
#include "core/store/Encryptor.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Application.h"
#include "engine/platform/TempDir.h"

namespace appstate_test {

inline std::string ContentDir() {
    const char* dir = std::getenv("HF_SOURCE_DIR");
    return std::string(dir ? dir : ".") + "/content";
}

class AppManagerTest : public hf::test::WorldTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        engine::Application::Reset();
        engine::Application::SetPersistentDataPath(dir_.path());
        ASSERT_TRUE(Zendrix::Hordex::Encryptor::LoadPassPhrase(ContentDir()))
            << "content at " << ContentDir();
        Managers::AppManager::ResetForTests();
    }
    void TearDown() override {
        engine::MainThread::DeliverPending();
        engine::Application::Reset();
        Managers::AppManager::ResetForTests();
    }

    Managers::AppManager& Manager() {
        engine::Ref<Managers::AppManager> manager = Managers::AppManager::Instance();
        EXPECT_TRUE(manager);
        return *manager.get();
    }
    std::string StorePath() const { return dir_.path() + "/AppSettings.hordex"; }
    // Lines that name the store error ERROR as the manager reports it.
    std::size_t ErrorReports(const std::string& error) const {
        std::size_t n = 0;
        for (const auto& line : log_.Lines()) {
            const std::string& t = line.text;
            if (t.find("AppManager") != std::string::npos && t.find(error) != std::string::npos) ++n;
        }
        return n;
    }

    engine::TempDir dir_{"hf-appstate"};
    engine::log::Capture log_;
};

}  // namespace appstate_test
