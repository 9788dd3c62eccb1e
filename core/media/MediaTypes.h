#pragma once
// Registration of the media folder's types with the engine registry. Call once at start-up,
// after the engine's audio and UI types and before any content is loaded; calling it again
// changes nothing.
//
// Registered names:
//   components  Managers.AudioManager, Utilities.ButtonAudio, Managers.LocalizationManager,
//               Views.SettingsView, ViewModels.SettingsViewModel
//   records     Managers.AudioBanks (the bank file), Localization.SharedEntry,
//               Localization.StringTableFile, Localization.LanguageFile (the string tables)

namespace engine {
class Registry;
}

namespace Managers {

void RegisterMediaTypes(engine::Registry& registry);

}  // namespace Managers
