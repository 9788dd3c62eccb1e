/*
 * Makes a purchase grant resumable by writing the whole intent to the preferences before the first
 * change. Grant() then applies the changes, adds the transaction id to the granted list and
 * deletes the intent, in that order. Recover() picks up an intent left by an interrupted run and
 * compares each stored value with the recorded before and after values to decide what still has to
 * be written. Both share the intent key and the granted list, and Grant() runs Recover() first.
 */
#include "economy/purchases/PurchaseGrantJournal.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace Controller {

namespace {

using engine::PlayerPrefs;

// Intent text: the transaction id on the first line, then one line per change:
// "<I|T>\t<key>\t<before>\t<after>", with backslash, tab and line break escaped.
std::string Escape(std::string_view text) {
    // Escaping leaves no raw tab or line break in a field, so Decode() can split on them before
    // unescaping.
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text counts as damaged.
        if (++i == text.size()) return std::nullopt;
        if (text[i] == '\\') out += '\\';
        else if (text[i] == 't') out += '\t';
        else if (text[i] == 'n') out += '\n';
        else return std::nullopt;
    }
    return out;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t at = text.find(separator);
        // Without a further separator `at` is npos and substr takes the rest. Empty text gives one
        // empty part, so the result always has a front(). The parts are views into the caller's
        // text, which must outlive them.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

struct Intent {
    std::string transactionId;
    std::vector<PurchaseGrant::Change> changes;
};

std::string Encode(std::string_view transactionId, const PurchaseGrant& grant) {
    // A grant of 100 to a Diamond value of 50 adds the line "I", "Diamond", "50", "150", separated
    // by tabs.
    std::string out = Escape(transactionId);
    for (const auto& c : grant.changes()) {
        out += c.kind == PurchaseGrant::Kind::Int ? "\nI\t" : "\nT\t";
        out += Escape(c.key) + "\t" + Escape(c.before) + "\t" + Escape(c.after);
    }
    return out;
}

std::optional<Intent> Decode(std::string_view text) {
    auto lines = Split(text, '\n');
    Intent intent;
    auto id = Unescape(lines.front());
    if (!id) return std::nullopt;
    intent.transactionId = *id;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto fields = Split(lines[i], '\t');
        if (fields.size() != 4 || (fields[0] != "I" && fields[0] != "T")) return std::nullopt;
        auto key = Unescape(fields[1]), before = Unescape(fields[2]), after = Unescape(fields[3]);
        if (!key || !before || !after || key->empty()) return std::nullopt;
        PurchaseGrant::Kind kind = fields[0] == "I" ? PurchaseGrant::Kind::Int : PurchaseGrant::Kind::Text;
        if (kind == PurchaseGrant::Kind::Int) {
            // Checked here so that std::stoi in WriteRaw() cannot throw halfway through a
            // recovery. "12x" is refused because only 2 of its 3 characters are used.
            try {
                std::size_t used = 0;
                (void)std::stoi(*after, &used);
                if (used != after->size()) return std::nullopt;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        }
        // The setter cannot be stored as text, so `apply` stays empty and recovery writes through
        // WriteRaw().
        intent.changes.push_back({*key, kind, *before, *after, {}});
    }
    return intent;
}

// The stored value of a change's key as the change writes it; nullopt when the key was never
// written (it then still reads its default, the value from before).
std::optional<std::string> Current(const PurchaseGrant::Change& c) {
    if (!PlayerPrefs::HasKey(c.key)) return std::nullopt;
    if (c.kind == PurchaseGrant::Kind::Int) return std::to_string(PlayerPrefs::GetInt(c.key));
    return PlayerPrefs::GetString(c.key);
}

void WriteRaw(const PurchaseGrant::Change& c) {
    if (c.kind == PurchaseGrant::Kind::Int) PlayerPrefs::SetInt(c.key, std::stoi(c.after));
    else PlayerPrefs::SetString(c.key, c.after);
}

void MarkGranted(std::string_view transactionId) {
    // An empty id is never listed, so IsGranted() cannot recognise such a grant later.
    if (transactionId.empty()) return;
    std::vector<std::string_view> kept;
    std::string stored = PlayerPrefs::GetString(PurchaseGrantJournal::kGrantedKey);
    if (!stored.empty()) kept = Split(stored, '\n');
    // Makes room for the new id by dropping the oldest, which stand first. With a limit of 3 and 3
    // ids stored, drop is 3 + 1 - 3 = 1.
    std::size_t drop = kept.size() + 1 > PurchaseGrantJournal::kKeptTransactions
                           ? kept.size() + 1 - PurchaseGrantJournal::kKeptTransactions
                           : 0;
    std::string out;
    for (std::size_t i = drop; i < kept.size(); ++i) out += std::string(kept[i]) + "\n";
    out += transactionId;
    PlayerPrefs::SetString(PurchaseGrantJournal::kGrantedKey, out);
}

void Committed(PurchaseGrantJournal::Step step) { PurchaseGrantJournal::StepCommitted.Invoke(step); }

}  // namespace

bool PurchaseGrantJournal::IsGranted(std::string_view transactionId) {
    if (transactionId.empty()) return false;
    // Held in a local because Split() returns views into it.
    const std::string granted = PlayerPrefs::GetString(kGrantedKey);
    for (auto id : Split(granted, '\n'))
        if (id == transactionId) return true;
    return false;
}

bool PurchaseGrantJournal::Recover() {
    if (!PlayerPrefs::HasKey(kIntentKey)) return false;
    std::string text = PlayerPrefs::GetString(kIntentKey);
    auto intent = Decode(text);
    if (!intent) {
        engine::log::Error(std::string("[PurchaseGrantJournal] the interrupted grant in \"") + kIntentKey +
                           "\" cannot be read; kept as \"" + kIntentKey + ".damaged\"");
        // The text is kept under another key, and the intent key is removed so that the next call
        // does not meet the same unreadable intent.
        PlayerPrefs::SetString(std::string(kIntentKey) + ".damaged", text);
        PlayerPrefs::DeleteKey(kIntentKey);
        return true;
    }
    // Once the id is in the granted list every change was applied before it.
    if (!IsGranted(intent->transactionId)) {
        for (const auto& c : intent->changes) {
            auto now = Current(c);
            // With Diamond going from 50 to 150, a stored 150 was already applied and is skipped,
            // 50 is written as 150, and 170 matches neither and is left alone with a warning.
            if (now && *now == c.after) continue;
            if (!now || *now == c.before) {
                WriteRaw(c);
                continue;
            }
            engine::log::Warning("[PurchaseGrantJournal] \"" + c.key + "\" changed after the interrupted grant of " +
                                 intent->transactionId + "; left as it is");
        }
        MarkGranted(intent->transactionId);
        engine::log::Info("[PurchaseGrantJournal] finished the interrupted grant of " + intent->transactionId);
    }
    // Deleted last, so an interruption during recovery leaves the intent for another attempt;
    // values already written then match `after`.
    PlayerPrefs::DeleteKey(kIntentKey);
    return true;
}

bool PurchaseGrantJournal::Grant(std::string_view transactionId, const PurchaseGrant& grant) {
    // Must come first: the new intent would overwrite an unfinished one. It may also finish this
    // very transaction, which the next check then reports as already granted.
    Recover();
    if (IsGranted(transactionId)) return false;
    // Written before any change, so that an interruption from here on leaves the before and after
    // values to resume from.
    PlayerPrefs::SetString(kIntentKey, Encode(transactionId, grant));
    Committed(Step::IntentWritten);
    for (const auto& c : grant.changes()) {
        // The setter is preferred because it raises the property's change events; the raw write
        // serves changes without one.
        if (c.apply) c.apply();
        else WriteRaw(c);
        Committed(Step::ChangeApplied);
    }
    // Precedes the deletion: if the run stops in between, Recover() finds a listed id and only
    // removes the intent.
    MarkGranted(transactionId);
    Committed(Step::Granted);
    PlayerPrefs::DeleteKey(kIntentKey);
    Committed(Step::IntentCleared);
    return true;
}

}  // namespace Controller
