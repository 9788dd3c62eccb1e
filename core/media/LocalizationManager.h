#pragma once
// Display texts in the player's language. Every screen and gameplay element that shows a
// translatable text asks this manager with the text's key, which is the English text itself
// ("Level", "Head Shot"); the texts live in the string-table set named by mtable
// (content/strings/, StringTable.h), loaded on first use.
//
// Lookups never leave a caller without a text, so callers may trim, format or concatenate the
// answer as it comes:
//   - a key the current language has a text for: that text without surrounding white space;
//   - a key the set knows but the current language has no text for: the key's shared text
//     (trimmed, so the English words), logged once per language and key;
//   - a key no shared entry has, or no table at all: a single space " ", logged at every lookup.
//
// Changing the language raises TableChanged with the new table, so texts on screen can be
// written again. Main thread only.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/media/StringTable.h"
#include "core/util/SingletonBehaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Registry;
}

namespace Managers {

class LocalizationManager : public Utilities::SingletonBehaviour<LocalizationManager> {
public:
    static constexpr std::string_view SimpleName = "LocalizationManager";
    // Managers.LocalizationManager, fields mtable and language.
    static void Reflect(engine::Registry& registry);

    // The string-table set to read: content/strings/<mtable>.json and its languages' files.
    std::string mtable = "Texts";
    // The language to start in; empty, or one the set does not list: the set's first language.
    std::string language;

    // KEY's text in the current language (see the header comment for the fallbacks). KEY is
    // matched exactly, case-sensitively, against the shared keys without their white space;
    // KEY's own white space is not removed. Of two shared entries with the same key the first
    // in table order counts.
    std::string GetLocalizationString(std::string_view key);
    // The same lookup on TABLE: nothing when no shared entry of TABLE has KEY (that is left to
    // the caller and not logged); the key's shared text when TABLE's language lacks it.
    std::optional<std::string> GetLocalizationString(const Localization::StringTable& table, std::string_view key);

    // The current language's table; nullptr when the set could not be loaded.
    const Localization::StringTable* CurrentTable();
    // The current language's code; empty when there is no table.
    std::string CurrentLanguage();
    // Every language of the set, the default first.
    std::vector<std::string> Languages();
    // Makes CODE the current language and raises TableChanged with its table. A code the set does
    // not list is refused with a warning (false); the current language again changes nothing.
    bool SetLanguage(std::string_view code);
    // Reads the set again from content (after mtable or the content folder changed), keeps the
    // current language when the set still lists it, forgets which fallbacks were logged, and
    // raises TableChanged when there is a table.
    void Reload();

    // The current table changed (another language, or the set was read again).
    engine::Event<const Localization::StringTable&> TableChanged;

private:
    void EnsureLoaded();
    void LoadTables();
    // Logs MESSAGE at warning level the first time LANGUAGE lacks the text of KEY.
    void ReportOnce(std::string_view language, std::string_view key, const std::string& message);

    Localization::StringTableSet tables_;
    bool loaded_ = false;
    std::string current_;
    std::set<std::pair<std::string, std::string>> reported_;
};

}  // namespace Managers
