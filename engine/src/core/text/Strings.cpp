// Small string utilities of engine::text.

#include "engine/core/Text.h"

namespace engine {
namespace text {
namespace {

// A fixed ASCII set, so the result doesn't change with the C locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// The result points into the caller's characters and is valid only as long as they are. Text of
// spaces alone gives an empty view.
std::string_view TrimView(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && IsSpace(s[begin])) ++begin;
    while (end > begin && IsSpace(s[end - 1])) --end;
    return s.substr(begin, end - begin);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::vector<std::string> Split(std::string_view s, char separator, bool removeEmpty) {
    return Split(s, std::string_view(&separator, 1), removeEmpty);
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, bool removeEmpty) {
    std::vector<std::string> out;
    auto add = [&](std::string_view piece) {
        if (!removeEmpty || !piece.empty()) out.emplace_back(piece);
    };
    // An empty separator would match at every position without moving START and loop forever, so
    // the whole text is one piece.
    if (separator.empty()) {
        add(s);
        return out;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(separator, start);
        if (at == std::string_view::npos) break;
        add(s.substr(start, at - start));
        start = at + separator.size();
    }
    // The tail is added even when empty: "a,b," gives "a", "b" and "" unless removeEmpty is set,
    // and empty input gives one empty piece.
    add(s.substr(start));
    return out;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string Concat(std::initializer_list<std::string_view> pieces) {
    // Summing the sizes first lets the result be allocated once.
    std::size_t size = 0;
    for (std::string_view p : pieces) size += p.size();
    std::string out;
    out.reserve(size);
    for (std::string_view p : pieces) out += p;
    return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
    // As in Split, an empty pattern would never advance.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(s.substr(start, at - start));
        out.append(to);
        // Continues after the match in the source, so inserted text is never searched again: "aaa"
        // with "aa" to "b" gives "ba".
        start = at + from.size();
    }
    out.append(s.substr(start));
    return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

bool EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace text
}  // namespace engine
