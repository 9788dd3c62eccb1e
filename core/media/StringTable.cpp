/*
 * Turns a set's JSON files into one lookup table per language. Load reads the set's file and the
 * files of the languages it lists, then hands the raw texts to FromJson, which does the validation
 * and builds the tables. Shared entries are filtered first, because the ids that survive decide
 * which texts of each language are kept. The tables of a set point to a single list of shared
 * entries. Problems are logged as warnings and lead to fewer entries, texts or tables.
 */
#include "core/media/StringTable.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/data/JsonUtility.h"
#include "engine/data/Registry.h"

namespace Localization {
namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The code point starting at S[I] and its length in bytes; length 0 for a malformed sequence.
std::pair<char32_t, std::size_t> Decode(std::string_view s, std::size_t i) {
    // The lead byte gives the length and the top bits, and each continuation byte adds six more.
    // The no-break space C2 A0 starts with c = 0x02 and n = 2, then becomes (0x02 << 6) | 0x20 =
    // 0xA0.
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    char32_t c = 0;
    if (b < 0x80) return {b, 1};
    if ((b & 0xE0) == 0xC0) n = 2, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) n = 3, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) n = 4, c = b & 0x07;
    else return {0, 0};
    // A sequence cut off by the end of the text counts as malformed; the loop below relies on this
    // check to stay inside S.
    if (i + n > s.size()) return {0, 0};
    for (std::size_t k = 1; k < n; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (cb & 0x3F);
    }
    return {c, n};
}

// Start of the code point that ends at S[END - 1] (END > 0); END itself when malformed.
std::size_t StartOfLast(std::string_view s, std::size_t end) {
    std::size_t i = end - 1;
    // A code point has at most three continuation bytes, so three steps back are enough to reach
    // its lead byte.
    for (int k = 0; k < 3 && i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++k) --i;
    const auto [c, n] = Decode(s, i);
    (void)c;
    // The decoded sequence must end exactly at END. For "A" followed by a stray 0x80, the walk
    // stops at "A" with n = 1, which does not reach END = 2, so END is returned.
    return n != 0 && i + n == end ? i : end;
}

void Warn(const std::string& file, const std::string& message) {
    engine::log::Warning("[Localization] strings/" + file + ".json: " + message);
}

// The shared entries that can be looked up: a key and an unused id each, in file order.
std::vector<SharedEntry> CheckedShared(const std::string& file, const std::vector<SharedEntry>& in) {
    std::vector<SharedEntry> out;
    std::set<int> ids;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const SharedEntry& e = in[i];
        const std::string where = "shared entry " + std::to_string(i);
        // The key is tested before the id is recorded, so a skipped entry without a key does not
        // use up its id: after {1, ""}, an entry {1, "Level"} is still kept.
        if (TrimWhiteSpace(e.key).empty()) {
            Warn(file, where + " has no key; skipped");
        } else if (!ids.insert(e.id).second) {
            Warn(file, where + " (\"" + e.key + "\") repeats the id " + std::to_string(e.id) + "; skipped");
        } else {
            out.push_back(e);
        }
    }
    return out;
}

// A null TEXT means the language has no file. Both that and a parse failure give an empty map, so
// the caller still builds a table for the language. IDS holds the ids of the accepted shared
// entries.
std::map<int, std::string> ReadLanguage(const std::string& setName, const std::string& language,
                                        const std::string* text, const std::set<int>& ids) {
    const std::string file = setName + "." + language;
    if (!text) {
        Warn(file, "missing; every text of '" + language + "' falls back to its key");
        return {};
    }
    LanguageFile parsed;
    std::string error;
    if (!engine::JsonUtility::FromJson(*text, parsed, &error)) {
        Warn(file, error + "; every text of '" + language + "' falls back to its key");
        return {};
    }
    if (!parsed.language.empty() && parsed.language != language)
        Warn(file, "names the language '" + parsed.language + "'; its texts count for '" + language + "'");
    // Erasing invalidates the iterator, so the loop continues from the one erase returns and
    // advances by itself only past kept texts.
    for (auto it = parsed.texts.begin(); it != parsed.texts.end();) {
        if (ids.count(it->first)) {
            ++it;
            continue;
        }
        Warn(file, "text for id " + std::to_string(it->first) + ", which no shared entry has; ignored");
        it = parsed.texts.erase(it);
    }
    // The explicit move is needed because a member of a local is not moved implicitly on return;
    // without it the whole map would be copied.
    return std::move(parsed.texts);
}

}  // namespace

// Trims whole code points from both ends and stops at the first one that is malformed or not white
// space. Text made only of white space gives an empty string, since the first loop then moves
// begin to the end.
std::string TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto [c, n] = Decode(text, begin);
        if (n == 0 || !IsWhiteSpace(c)) break;
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t start = StartOfLast(text, end);
        if (start == end || start < begin) break;
        if (!IsWhiteSpace(Decode(text, start).first)) break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

// A null SHARED is replaced by an empty list, so sharedEntries() and the loop below can
// dereference shared_ without a check.
StringTable::StringTable(std::string name, std::string language,
                         std::shared_ptr<const std::vector<SharedEntry>> shared, std::map<int, std::string> texts)
    : name_(std::move(name)),
      language_(std::move(language)),
      shared_(shared ? std::move(shared) : std::make_shared<const std::vector<SharedEntry>>()),
      texts_(std::move(texts)) {
    trimmedKeys_.reserve(shared_->size());
    for (const SharedEntry& e : *shared_) trimmedKeys_.push_back(TrimWhiteSpace(e.key));
}

// The index found in trimmedKeys_ is used directly in shared_, so both must keep the same order
// and length. Only ids are checked for repeats on loading; of two entries with equal keys, the
// earlier one wins.
const SharedEntry* StringTable::FindSharedEntry(std::string_view key) const {
    for (std::size_t i = 0; i < trimmedKeys_.size(); ++i)
        if (trimmedKeys_[i] == key) return &(*shared_)[i];
    return nullptr;
}

// An empty text in the file is still an entry: it returns a pointer to an empty string, not
// nullptr.
const std::string* StringTable::GetEntry(int id) const {
    const auto it = texts_.find(id);
    return it == texts_.end() ? nullptr : &it->second;
}

StringTableSet StringTableSet::Load(std::string_view name) {
    const std::string setName(name);
    std::string setText, error;
    if (!engine::Content::ReadText("strings/" + setName + ".json", setText, &error)) {
        Warn(setName, error + "; no texts are available");
        StringTableSet empty;
        empty.name_ = setName;
        return empty;
    }
    // The languages are listed in the set's file: read it once to learn which files to read.
    StringTableFile file;
    std::map<std::string, std::string> languageFiles;
    // A parse failure is not reported here, because FromJson parses the same text again and logs
    // it. A language file that cannot be read is simply left out of the map, which ReadLanguage
    // later reports as missing.
    if (engine::JsonUtility::FromJson(setText, file)) {
        for (const std::string& language : file.languages) {
            std::string text;
            if (engine::Content::ReadText("strings/" + setName + "." + language + ".json", text))
                languageFiles.emplace(language, std::move(text));
        }
    }
    return FromJson(setName, setText, languageFiles);
}

StringTableSet StringTableSet::FromJson(std::string_view name, std::string_view setJson,
                                        const std::map<std::string, std::string>& languageFiles) {
    StringTableSet set;
    set.name_ = std::string(name);
    StringTableFile file;
    std::string error;
    if (!engine::JsonUtility::FromJson(setJson, file, &error)) {
        Warn(set.name_, error + "; no texts are available");
        return set;
    }
    if (file.languages.empty()) {
        Warn(set.name_, "lists no language; no texts are available");
        return set;
    }
    // Built once and shared by the tables, so a SharedEntry pointer found through one language's
    // table refers to the same object as in the others.
    auto shared = std::make_shared<const std::vector<SharedEntry>>(CheckedShared(set.name_, file.shared));
    std::set<int> ids;
    for (const SharedEntry& e : *shared) ids.insert(e.id);
    for (const std::string& language : file.languages) {
        if (language.empty() || std::find(set.languages_.begin(), set.languages_.end(), language) != set.languages_.end()) {
            Warn(set.name_, "language '" + language + "' is empty or listed twice; skipped");
            continue;
        }
        const auto it = languageFiles.find(language);
        auto texts = ReadLanguage(set.name_, language, it == languageFiles.end() ? nullptr : &it->second, ids);
        // Both lists grow together, so languages_[i] is the code of tables_[i]. Skipped languages
        // enter neither.
        set.languages_.push_back(language);
        set.tables_.push_back(std::make_shared<const StringTable>(set.name_, language, shared, std::move(texts)));
    }
    return set;
}

// The set keeps ownership; the pointer is valid while this set, or a copy sharing its tables,
// still holds the table.
const StringTable* StringTableSet::Table(std::string_view language) const {
    for (const auto& t : tables_)
        if (t->language() == language) return t.get();
    return nullptr;
}

// JsonUtility fills the records through these fields, so they must be registered before a set is
// loaded, and the names must match the members in the JSON files.
void RegisterStringTableTypes(engine::Registry& registry) {
    registry.Record<SharedEntry>("Localization.SharedEntry")
        .Field("id", &SharedEntry::id)
        .Field("key", &SharedEntry::key);
    registry.Record<StringTableFile>("Localization.StringTableFile")
        .Field("languages", &StringTableFile::languages)
        .Field("shared", &StringTableFile::shared);
    registry.Record<LanguageFile>("Localization.LanguageFile")
        .Field("language", &LanguageFile::language)
        .Field("texts", &LanguageFile::texts);
}

}  // namespace Localization
