/*
 * Hands one registry to the string-table records and then to the Reflect function of each of the
 * folder's five components, so that content can refer to these types by name.
 */
#include "core/media/MediaTypes.h"

#include "core/media/AudioManager.h"
#include "core/media/ButtonAudio.h"
#include "core/media/LocalizationManager.h"
#include "core/media/SettingsView.h"
#include "core/media/SettingsViewModel.h"
#include "core/media/StringTable.h"
#include "engine/data/Registry.h"

namespace Managers {

void RegisterMediaTypes(engine::Registry& registry) {
    Localization::RegisterStringTableTypes(registry);
    AudioManager::Reflect(registry);
    Utilities::ButtonAudio::Reflect(registry);
    LocalizationManager::Reflect(registry);
    Views::SettingsView::Reflect(registry);
    ViewModels::SettingsViewModel::Reflect(registry);
}

}  // namespace Managers
