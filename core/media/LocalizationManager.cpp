/*
 * Finds display texts by key in the current language of a string-table set. The set is read once,
 * on the first call that needs it, and current_ names the language whose table answers. A lookup
 * goes from key to shared entry to the language's text, with a fallback at each gap. SetLanguage
 * and Reload move current_ first and raise TableChanged afterwards, so listeners that look texts
 * up again already get the new ones.
 */
#include "core/media/LocalizationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/Registry.h"

namespace Managers {

void LocalizationManager::Reflect(engine::Registry& registry) {
    registry.Component<LocalizationManager>("Managers.LocalizationManager")
        .Field("mtable", &LocalizationManager::mtable)
        .Field("language", &LocalizationManager::language);
}

std::string LocalizationManager::GetLocalizationString(std::string_view key) {
    const Localization::StringTable* table = CurrentTable();
    // A failed lookup is logged every time it happens, so each caller that shows the space can
    // be found from the log.
    if (!table) {
        engine::log::Warning("[LocalizationManager]: no string table '" + mtable + "' to look up \"" +
                             std::string(key) + "\"");
        return " ";
    }
    if (std::optional<std::string> text = GetLocalizationString(*table, key)) return std::move(*text);
    engine::log::Warning("[LocalizationManager]: the string table '" + mtable + "' has no entry with the key \"" +
                         std::string(key) + "\"");
    return " ";
}

std::optional<std::string> LocalizationManager::GetLocalizationString(const Localization::StringTable& table,
                                                                      std::string_view key) {
    // The key only finds the shared entry; the language's text is then found by that entry's id.
    const Localization::SharedEntry* entry = table.FindSharedEntry(key);
    if (!entry) return std::nullopt;
    if (const std::string* text = table.GetEntry(entry->id)) return Localization::TrimWhiteSpace(*text);
    // The language lacks this text: the shared key is the English text, which reads better than
    // nothing and keeps every caller's trimming and formatting working.
    ReportOnce(table.language(), key,
               "[LocalizationManager]: '" + table.language() + "' has no text for \"" + std::string(key) +
                   "\"; showing the key");
    return Localization::TrimWhiteSpace(entry->key);
}

const Localization::StringTable* LocalizationManager::CurrentTable() {
    EnsureLoaded();
    return tables_.Table(current_);
}

std::string LocalizationManager::CurrentLanguage() {
    EnsureLoaded();
    return tables_.Table(current_) ? current_ : std::string();
}

std::vector<std::string> LocalizationManager::Languages() {
    EnsureLoaded();
    return tables_.languages();
}

bool LocalizationManager::SetLanguage(std::string_view code) {
    EnsureLoaded();
    const Localization::StringTable* table = tables_.Table(code);
    if (!table) {
        engine::log::Warning("[LocalizationManager]: the string table '" + mtable + "' has no language '" +
                             std::string(code) + "'");
        return false;
    }
    // Success without an event, so listeners do not rewrite their texts for nothing.
    if (current_ == code) return true;
    current_ = std::string(code);
    TableChanged.Invoke(*table);
    return true;
}

void LocalizationManager::Reload() {
    // LoadTables puts current_ back to the start language, so the choice is saved first. With
    // language "en" and current_ "de", the load gives "en", and "de" returns if the new set still
    // has it.
    const std::string previous = current_;
    LoadTables();
    if (tables_.Table(previous)) current_ = previous;
    // Cleared before the event, so that fallbacks listeners hit while rewriting their texts are
    // logged afresh and stay remembered.
    reported_.clear();
    if (const Localization::StringTable* table = tables_.Table(current_)) TableChanged.Invoke(*table);
}

void LocalizationManager::EnsureLoaded() {
    if (!loaded_) LoadTables();
}

void LocalizationManager::LoadTables() {
    tables_ = Localization::StringTableSet::Load(mtable);
    // Set even when the load yields no languages, so a failed read is not repeated at every
    // lookup; only Reload tries again.
    loaded_ = true;
    const auto& languages = tables_.languages();
    // For a set listing "en" and "de": language "de" is taken; "fr" gives "en" with the warning
    // below; an empty language gives "en" silently. A set without languages leaves current_ empty.
    if (std::find(languages.begin(), languages.end(), language) != languages.end()) current_ = language;
    else current_ = languages.empty() ? std::string() : languages.front();
    if (!language.empty() && current_ != language && !languages.empty())
        engine::log::Warning("[LocalizationManager]: the string table '" + mtable + "' has no language '" +
                             language + "'; using '" + current_ + "'");
}

void LocalizationManager::ReportOnce(std::string_view language, std::string_view key, const std::string& message) {
    // emplace reports true only for a pair not yet in the set, so the test and the remembering are
    // one step.
    if (reported_.emplace(std::string(language), std::string(key)).second) engine::log::Warning(message);
}

}  // namespace Managers
