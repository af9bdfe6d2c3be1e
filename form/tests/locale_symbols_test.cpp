// The Qt view hands the model the symbols of the user's locale: the same
// symbols that the model's tests use for these locales.
#include "locale_symbols.hpp"

#include "test_locales.hpp"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

void ExpectSameSymbols(const NumberSymbols& actual, const NumberSymbols& expected) {
    EXPECT_EQ(test::Escaped(actual.decimal), test::Escaped(expected.decimal));
    EXPECT_EQ(test::Escaped(actual.group), test::Escaped(expected.group));
    EXPECT_EQ(test::Escaped(actual.minus), test::Escaped(expected.minus));
    for (std::size_t d = 0; d < 10; ++d) {
        EXPECT_EQ(test::Escaped(actual.digits[d]), test::Escaped(expected.digits[d])) << d;
    }
}

TEST(LocaleNumberSymbols, AreTheLocalesSignsAndDigits) {
    ExpectSameSymbols(LocaleNumberSymbols(QLocale::c()), test::English());
    ExpectSameSymbols(LocaleNumberSymbols(QLocale(QStringLiteral("en_US"))), test::English());
    ExpectSameSymbols(LocaleNumberSymbols(QLocale(QStringLiteral("de_DE"))), test::German());
    ExpectSameSymbols(LocaleNumberSymbols(QLocale(QStringLiteral("fr_FR"))), test::French());
    ExpectSameSymbols(LocaleNumberSymbols(QLocale(QStringLiteral("ar_EG"))), test::Egyptian());
    ExpectSameSymbols(LocaleNumberSymbols(QLocale(QStringLiteral("fa_IR"))), test::Persian());
}

}  // namespace
}  // namespace tessaly
