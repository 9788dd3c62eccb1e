#pragma once
// A fresh in-memory preferences store for each test, active while the fixture lives, and a manual
// wall clock so that dates do not depend on the machine running the tests.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/platform/Preferences.h"

namespace hftest {

class FreshPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = engine::PreferencesStore::OpenInMemory();
        engine::PlayerPrefs::Use(store_.get());
        engine::SetActiveWallClock(&clock_);
    }
    void TearDown() override {
        engine::SetActiveWallClock(nullptr);
        engine::PlayerPrefs::Use(nullptr);
        store_.reset();
    }

    engine::PreferencesStore& store() { return *store_; }
    engine::ManualWallClock& clock() { return clock_; }

private:
    std::unique_ptr<engine::PreferencesStore> store_;
    engine::ManualWallClock clock_;
};

}  // namespace hftest
