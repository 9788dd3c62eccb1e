#pragma once
// String tables: the game's display texts in every language it speaks.
//
// A set of tables shares one list of entries (a numeric id and a text key, the same for every
// language); each language holds a text per id. The keys are the English display texts
// themselves ("Level", "Head Shot"), so a key is also what an English player would read when a
// language has no text for it.
//
// Files, below content/strings/ (format described in content/strings/README.md):
//   <Name>.json             {"languages": ["en", "de", ...], "shared": [{"id": 1, "key": "Level"}, ...]}
//   <Name>.<language>.json  {"language": "de", "texts": {"1": "Level", ...}}
// They are read through the data module's JsonUtility as the records below (registered by
// RegisterMediaTypes), so members the game does not know are ignored.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Registry;
}

namespace Localization {

// One shared entry: the same id and key for every language.
struct SharedEntry {
    int id = 0;
    std::string key;
    bool operator==(const SharedEntry&) const = default;
};

// Contents of <Name>.json. The first language is the one a new player starts with.
struct StringTableFile {
    std::vector<std::string> languages;
    std::vector<SharedEntry> shared;
};

// Contents of <Name>.<language>.json: the text of each shared id, by id.
struct LanguageFile {
    std::string language;
    std::map<int, std::string> texts;
};

// TEXT without leading and trailing white space: ASCII white space and the Unicode spaces and
// line separators (no-break space, the typographic spaces, ideographic space, ...). Malformed
// UTF-8 is left as it is.
std::string TrimWhiteSpace(std::string_view text);

// The table of one language over the set's shared entries. Immutable once loaded.
class StringTable {
public:
    StringTable(std::string name, std::string language, std::shared_ptr<const std::vector<SharedEntry>> shared,
                std::map<int, std::string> texts);

    // The set's name ("Texts") and the language's code ("de").
    const std::string& name() const { return name_; }
    const std::string& language() const { return language_; }

    const std::vector<SharedEntry>& sharedEntries() const { return *shared_; }
    // The first shared entry, in table order, whose key without its surrounding white space is
    // KEY exactly (ordinal, case-sensitive; KEY itself is not trimmed). nullptr when none is.
    const SharedEntry* FindSharedEntry(std::string_view key) const;
    // This language's text for ID as written in the file; nullptr when the language has none.
    const std::string* GetEntry(int id) const;
    std::size_t textCount() const { return texts_.size(); }

private:
    std::string name_;
    std::string language_;
    std::shared_ptr<const std::vector<SharedEntry>> shared_;
    // The shared keys without their white space, in the same order, so a lookup trims nothing.
    std::vector<std::string> trimmedKeys_;
    std::map<int, std::string> texts_;
};

// Every language's table of one set, as loaded from content.
class StringTableSet {
public:
    // An empty set: no languages, no shared entries.
    StringTableSet() = default;

    // Reads strings/NAME.json and the file of each language it lists. Never throws; every problem
    // is logged at warning level naming the file, and answered so that lookups still work:
    //   - the set's file missing or malformed: an empty set (no table at all);
    //   - a language's file missing or malformed: that language's table has no texts;
    //   - a language file naming another language: its texts count for the listed one;
    //   - a shared entry without a key, or with an id used before: skipped;
    //   - a text for an id no shared entry has: ignored.
    static StringTableSet Load(std::string_view name);
    // The same from texts already read: the set's file and each listed language's file, by
    // language (a language absent from LANGUAGEFILES has no file).
    static StringTableSet FromJson(std::string_view name, std::string_view setJson,
                                   const std::map<std::string, std::string>& languageFiles);

    const std::string& name() const { return name_; }
    // Codes in the order the set lists them; the first is the default language.
    const std::vector<std::string>& languages() const { return languages_; }
    bool empty() const { return tables_.empty(); }
    // The table of LANGUAGE (exact code), nullptr when the set has no such language.
    const StringTable* Table(std::string_view language) const;

private:
    std::string name_;
    std::vector<std::string> languages_;
    std::vector<std::shared_ptr<const StringTable>> tables_;
};

// Registers Localization.SharedEntry, Localization.StringTableFile and Localization.LanguageFile.
void RegisterStringTableTypes(engine::Registry& registry);

}  // namespace Localization
