#pragma once
// The single entry to haptic feedback. It obeys the player's vibration setting ("VbrtnPreference",
// Datas::PlayerData::VibrationEnabled): with it off, no request reaches the device at all.

#include "engine/platform/Haptics.h"

namespace Managers {

class VibrationManager {
public:
    VibrationManager() = delete;

    // Plays PATTERN on the device when the vibration setting is on; otherwise does nothing.
    static void Vibrate(engine::HapticPattern pattern);
};

}  // namespace Managers
