#pragma once
// A world for the game's service components: the SDK stand-ins on a fresh data folder, a fresh
// in-memory preferences store, and the wall clock at a chosen local time.

#include <memory>

#include "engine/platform/Preferences.h"
#include "sdk/SdkFixture.h"

namespace hf::test {

class ServicesWorld : public SdkWorld {
public:
    ServicesWorld() : prefs_(engine::PreferencesStore::OpenInMemory()) { engine::PlayerPrefs::Use(prefs_.get()); }
    ~ServicesWorld() { engine::PlayerPrefs::Use(nullptr); }

    // Local time (the clock's offset is zero, so local reads as UTC).
    void SetLocalTime(int year, int month, int day, int hour, int minute) {
        world->clock().Set(engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc));
    }

private:
    std::unique_ptr<engine::PreferencesStore> prefs_;
};

}  // namespace hf::test
