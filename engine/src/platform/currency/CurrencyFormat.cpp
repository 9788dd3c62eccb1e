/*
 * Formats amounts of money as UTF-8 text through ICU, in a given locale or in one whose region
 * uses the currency. FormatInCurrencyLocale looks that locale up, falls back to the current locale
 * when none is found, and leaves the formatting to FormatInLocale. Lookups and the current locale
 * are kept in one mutex-guarded State.
 */
#include "engine/platform/CurrencyFormat.h"

#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <map>
#include <mutex>

namespace engine::currency {

namespace {

// What the formatter remembers between calls: the chosen locale per code and the current locale.
struct State {
    std::mutex lock;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> localeOf;
    std::string current;
};

State& Shared() {
    static State state;
    return state;
}

bool IsCode(std::string_view code) {
    if (code.size() != 3) return false;
    for (char c : code)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// The first match in ICU's list order wins, so a currency shared by many regions, such as EUR,
// gets whichever comes first.
std::string FindLocale(std::string_view isoCode) {
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const char* id = uloc_getAvailable(i);
        char region[ULOC_COUNTRY_CAPACITY] = {};
        UErrorCode status = U_ZERO_ERROR;
        uloc_getCountry(id, region, sizeof region, &status);
        if (U_FAILURE(status) || region[0] == '\0') continue;  // a language without a region
        UChar currency[4] = {};
        status = U_ZERO_ERROR;
        int32_t length = ucurr_forLocale(id, currency, 4, &status);
        if (U_FAILURE(status) || length != 3) continue;  // a region without a currency of its own
        char code[4] = {};
        u_UCharsToChars(currency, code, 3);
        if (isoCode == code) return id;
    }
    return "";
}

}  // namespace

std::string LocaleForCurrency(std::string_view isoCode) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    auto it = s.localeOf.find(isoCode);
    // An empty result is stored too, so a code without a locale costs only one full scan.
    if (it == s.localeOf.end()) it = s.localeOf.emplace(std::string(isoCode), FindLocale(isoCode)).first;
    return it->second;
}

std::optional<std::string> FormatInLocale(double amount, std::string_view isoCode, std::string_view locale) {
    if (!IsCode(isoCode)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::string localeId(locale);
    UNumberFormat* format = unum_open(UNUM_CURRENCY, nullptr, 0, localeId.c_str(), nullptr, &status);
    if (U_FAILURE(status)) return std::nullopt;
    UChar currency[4] = {};
    u_charsToUChars(std::string(isoCode).c_str(), currency, 3);
    UChar text[64] = {};
    int32_t length = unum_formatDoubleCurrency(format, amount, currency, text, 64, nullptr, &status);
    unum_close(format);
    // The formatter is already closed here, so no return leaks it. A length of 64 would leave no
    // room for the terminator.
    if (U_FAILURE(status) || length >= 64) return std::nullopt;
    char utf8[256] = {};
    int32_t bytes = 0;
    status = U_ZERO_ERROR;
    // At most 63 UTF-16 units arrive, each needing no more than 3 bytes, so 189 bytes fit in 256.
    u_strToUTF8(utf8, sizeof utf8, &bytes, text, length, &status);
    if (U_FAILURE(status)) return std::nullopt;
    return std::string(utf8, static_cast<std::size_t>(bytes));
}

std::optional<std::string> FormatInCurrencyLocale(double amount, std::string_view isoCode) {
    // Checked before the lookup to keep malformed codes out of the cache, as LocaleForCurrency
    // does not check.
    if (!IsCode(isoCode)) return std::nullopt;
    std::string locale = LocaleForCurrency(isoCode);
    return FormatInLocale(amount, isoCode, locale.empty() ? CurrentLocale() : locale);
}

void SetCurrentLocale(std::string locale) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    s.current = std::move(locale);
}

std::string CurrentLocale() {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    // An empty setting means ICU's default locale.
    return s.current.empty() ? std::string(uloc_getDefault()) : s.current;
}

}  // namespace engine::currency
