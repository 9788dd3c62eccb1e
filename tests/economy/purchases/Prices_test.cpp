// Store prices as the player reads them: each currency in the first locale of its own region,
// an unknown code in the player's locale.

#include <gtest/gtest.h>

#include "engine/platform/CurrencyFormat.h"

namespace {

using namespace engine::currency;

class PricesTest : public ::testing::Test {
protected:
    void SetUp() override { SetCurrentLocale("de_DE"); }
    void TearDown() override { SetCurrentLocale(""); }
};

TEST_F(PricesTest, ACurrencyIsWrittenAsItsFirstRegionWritesIt) {
    struct Case {
        double amount;
        const char* code;
        const char* locale;
        const char* text;
    };
    // ICU's list is ordered by locale id, so each code takes the alphabetically first region
    // that uses it, not the best-known one.
    const Case cases[] = {
        {4.99, "USD", "chr_US", "$4.99"},
        {4.99, "EUR", "ast_ES", "4,99\xC2\xA0\xE2\x82\xAC"},
        {1200, "JPY", "ja_JP", "\xEF\xBF\xA5" "1,200"},
        {1234.5, "GBP", "cy_GB", "\xC2\xA3" "1,234.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LocaleForCurrency(c.code), c.locale);
        EXPECT_EQ(FormatInCurrencyLocale(c.amount, c.code), c.text);
    }
}

TEST_F(PricesTest, AnUnknownCodeIsWrittenInThePlayersLocaleAndMalformedCodesAreRefused) {
    EXPECT_EQ(LocaleForCurrency("XYZ"), "");
    EXPECT_EQ(FormatInCurrencyLocale(4.99, "XYZ"), FormatInLocale(4.99, "XYZ", "de_DE"));
    EXPECT_EQ(FormatInCurrencyLocale(4.99, "XYZ"), "4,99\xC2\xA0XYZ");
    for (const char* bad : {"", "US", "usd", "USDX", "U$D"}) EXPECT_EQ(FormatInCurrencyLocale(1.0, bad), std::nullopt) << bad;
}

}  // namespace
