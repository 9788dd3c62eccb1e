/*
 * Reads the vibration setting on each call, so a change affects the next request.
 */
#include "core/media/VibrationManager.h"

#include "core/data/PlayerData.h"

namespace Managers {

void VibrationManager::Vibrate(engine::HapticPattern pattern) {
    if (Datas::PlayerData::VibrationEnabled()) engine::Haptics::Play(pattern);
}

}  // namespace Managers
