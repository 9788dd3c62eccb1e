#pragma once
// Prices as the player reads them: an amount of a currency formatted as currency in a locale.
//
// FormatInCurrencyLocale picks the locale the way the store's price texts are chosen: the first
// specific locale (one with a region) in ICU's list of available locales, in that list's fixed
// order, whose region uses the currency ISOCODE; when no region uses it (an unknown or a
// withdrawn code), the current locale. So "EUR" is written as a euro region writes it, whatever
// the player's own locale is.
//
// The current locale is ICU's default (from the environment) unless SetCurrentLocale named
// another; tests name one so that results do not depend on the machine. Thread-safe; the first
// call for a code walks the locale list once (a few hundred entries), later calls reuse the result.

#include <optional>
#include <string>
#include <string_view>

namespace engine::currency {

// The text of AMOUNT of ISOCODE (three letters, "USD"), e.g. "$4.99" or "4,99 €". Nullopt when
// the code is not three letters or ICU cannot format it.
std::optional<std::string> FormatInCurrencyLocale(double amount, std::string_view isoCode);

// The locale FormatInCurrencyLocale would use for ISOCODE ("en_AS"), or "" for the current one.
std::string LocaleForCurrency(std::string_view isoCode);

// Formats in LOCALE (an ICU locale id such as "de_DE").
std::optional<std::string> FormatInLocale(double amount, std::string_view isoCode, std::string_view locale);

void SetCurrentLocale(std::string locale);
std::string CurrentLocale();

}  // namespace engine::currency
