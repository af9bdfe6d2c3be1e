/*
 * Checks the tube setup calculation against printed table rows, at the points where a switch
 * setting changes, and over every whole Gm from 375 to 48000. Table rows go through ExpectRow,
 * which compares switch settings exactly and the calculated figures by their printed digits
 * through MatchesDigits. The remaining tests override a setup and derive it again, probe the
 * switch position lists and the rounding, and multiply out a true Gm. No test shares state with
 * another, so they can run in any order.
 */
#include "calc/tube_setup.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

namespace calc {
namespace {

using enum EvalPrecision;

// A figure written to seven significant digits, as tube tables print them.
// It matches a stored single when the digits name exactly that single, or
// when the single prints to those digits.
::testing::AssertionResult MatchesDigits(const char*, const char*, float actual,
                                         const std::string& digits) {
    // Parsing rounds the digits to the nearest single, so this accepts a figure even where its
    // printed form would differ from the table's spelling.
    if (std::strtof(digits.c_str(), nullptr) == actual) {
        return ::testing::AssertionSuccess();
    }
    char printed[32];
    auto [end, ec] =
        std::to_chars(printed, printed + sizeof printed, actual, std::chars_format::general, 7);
    std::string text(printed, end);
    // Trimming is limited to text with a decimal point; without that condition 48000 would lose
    // its own zeros and become 48.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (text == digits) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "stored " << text << ", table says " << digits;
}

// The failure is not fatal, so one wrong figure doesn't hide the others in its row. The macro also
// passes the source text of both arguments, which MatchesDigits takes as its two unnamed
// parameters.
#define EXPECT_FIGURE(actual, digits) EXPECT_PRED_FORMAT2(MatchesDigits, actual, digits)

// Figures are kept as text because seven digits need not parse back to the stored single. The Gm
// and the two switch settings are compared with plain equality, so they are floats.
struct Row {
    float ffTubeGm;
    float sig;
    std::string xSwSet;  // the unrounded quotient; "" where the table gives none
    float xx;
    std::string mtrFsGm, mtrRejVal, fsMtrFfTube, mtrUMhoMult, retma65;
};

void ExpectRow(const TubeSetup& s, const Row& row) {
    // The rows of a table share these lines, so the trace is what tells which Gm failed.
    SCOPED_TRACE(row.ffTubeGm);
    EXPECT_EQ(s.FfTubeGm, row.ffTubeGm);
    EXPECT_EQ(s.SigSwSet, row.sig);
    if (!row.xSwSet.empty()) {
        EXPECT_FIGURE(s.XSwSet, row.xSwSet);
    }
    EXPECT_EQ(s.XXSwSet, row.xx);
    EXPECT_FIGURE(s.MtrFsGm, row.mtrFsGm);
    EXPECT_FIGURE(s.MtrRejVal, row.mtrRejVal);
    EXPECT_FIGURE(s.FsMtrFfTube, row.fsMtrFfTube);
    EXPECT_FIGURE(s.MtrUMhoMult, row.mtrUMhoMult);
    EXPECT_FIGURE(s.Retma65, row.retma65);
}

TEST(ComputeSetup, SingleEvalWithoutHeadroomMatchesTable) {
    const std::vector<Row> rows = {
        {375, 1, "8", 8, "375", "1950", "100", "0.125", "243.75"},
        {376, 1, "7.978724", 7, "428.5714", "1710.8", "87.73333", "0.1428571", "244.4"},
        {1000, 2, "6", 6, "1000", "1950", "100", "0.3333333", "650"},
        {2000, 4, "6", 6, "2000", "1950", "100", "0.6666667", "1300"},
        {2999, 4, "4.001334", 4, "3000", "1949.35", "99.96667", "1", "1949.35"},
        {3000, 8, "8", 8, "3000", "1950", "100", "1", "1950"},
        {3428.572f, 8, "6.999999", 6, "4000", "1671.429", "85.7143", "1.333333", "2228.572"},
        {5000, 8, "4.8", 4, "6000", "1625", "83.33333", "2", "3250"},
        {6000, 8, "4", 4, "6000", "1950", "100", "2", "3900"},
        {7000, 8, "3.428571", 3, "8000", "1706.25", "87.5", "2.666667", "4550"},
        {16000, 8, "1.5", 1, "24000", "1300", "66.66667", "8", "10400"},
        {24000, 8, "1", 1, "24000", "1950", "100", "8", "15600"},
        {30000, 8, "0.8", 0.5f, "48000", "1218.75", "62.5", "16", "19500"},
        {47999, 8, "0.5000104", 0.5f, "48000", "1949.959", "99.99792", "16", "31199.35"},
        {48000, 8, "0.5", 0.5f, "48000", "1950", "100", "16", "31200"},
    };
    for (const Row& row : rows) {
        ExpectRow(ComputeSetup(row.ffTubeGm, SingleEval, false), row);
    }
}

// Headroom lowers X Select until the reading is within the limit. At 1000 the search finds 6 and a
// reading of 100 %; one step down to 5 raises full scale to 6000 / 5 = 1200 and the reading drops
// to 83.33334. At 48000 the switch is already at 0.5, so the reading stays at 100.
TEST(ComputeSetup, DoubleEvalWithHeadroomMatchesTable) {
    const std::vector<Row> rows = {
        {375, 1, "", 7, "428.5714", "1706.25", "87.5", "0.1428571", "243.75"},
        {376, 1, "", 7, "428.5714", "1710.8", "87.73333", "0.1428571", "244.4"},
        {1000, 2, "", 5, "1200", "1625", "83.33334", "0.4", "650"},
        {2000, 4, "", 5, "2400", "1625", "83.33334", "0.8", "1300"},
        {2999, 4, "", 3, "4000", "1462.012", "74.975", "1.333333", "1949.35"},
        {3000, 8, "", 7, "3428.572", "1706.25", "87.5", "1.142857", "1950"},
        {5000, 8, "", 4, "6000", "1625", "83.33334", "2", "3250"},
        {6000, 8, "", 3, "8000", "1462.5", "75", "2.666667", "3900"},
        {7000, 8, "", 3, "8000", "1706.25", "87.5", "2.666667", "4550"},
        {16000, 8, "", 1, "24000", "1300", "66.66666", "8", "10400"},
        {24000, 8, "", 0.5f, "48000", "975", "50", "16", "15600"},
        {30000, 8, "", 0.5f, "48000", "1218.75", "62.5", "16", "19500"},
        {47999, 8, "", 0.5f, "48000", "1949.959", "99.99792", "16", "31199.35"},
        {48000, 8, "", 0.5f, "48000", "1950", "100", "16", "31200"},
    };
    for (const Row& row : rows) {
        ExpectRow(ComputeSetup(row.ffTubeGm, DoubleEval, true), row);
    }
}

TEST(ComputeSetup, SigSearchBoundaries) {
    // A quotient of exactly 8 ends the search; just above it halves once.
    const TubeSetup at3000 = ComputeSetup(3000, SingleEval, false);
    // 24000 / 3000 is exactly 8, which is not above the largest position, while 24000 / 2999 is
    // about 8.003 and forces SIG down to 4.
    EXPECT_EQ(at3000.SigSwSet, 8);
    EXPECT_EQ(at3000.XSwSet, 8);
    const TubeSetup at2999 = ComputeSetup(2999, SingleEval, false);
    EXPECT_EQ(at2999.SigSwSet, 4);
    // 375 needs three halvings and lands on exactly 8.
    const TubeSetup at375 = ComputeSetup(375, SingleEval, false);
    EXPECT_EQ(at375.SigSwSet, 1);
    EXPECT_EQ(at375.XSwSet, 8);
    // The whole part of the stored quotient, not the nearest whole number.
    EXPECT_EQ(ComputeSetup(3428.572f, SingleEval, false).XXSwSet, 6);
    // A whole part of 0 becomes 0.5.
    EXPECT_EQ(ComputeSetup(48000, DoubleEval, false).XXSwSet, 0.5f);
}

// 5000 / 6000 is rounded to single before the multiplication by 100 in one mode and only after it
// in the other. The results are neighbouring singles, so a table made in one mode can't serve for
// the other.
TEST(ComputeSetup, ModesDifferInTheLastDigitOnly) {
    EXPECT_FIGURE(ComputeSetup(5000, SingleEval, false).FsMtrFfTube, "83.33333");
    EXPECT_FIGURE(ComputeSetup(5000, DoubleEval, false).FsMtrFfTube, "83.33334");
}

TEST(ComputeDerived, OverridesMayLeaveTheUsualRanges) {
    TubeSetup s = ComputeSetup(5000, SingleEval, false);
    // The search chose 4 here. At 8 full scale is only 3000, so a Gm of 5000 reads 166.6667 %;
    // ComputeDerived must accept that, since it requires valid switch positions and not a reading
    // that fits the meter.
    s.XXSwSet = 8;
    const TubeSetup d = ComputeDerived(s, SingleEval);
    EXPECT_FIGURE(d.MtrFsGm, "3000");
    EXPECT_FIGURE(d.MtrRejVal, "3250");
    EXPECT_FIGURE(d.FsMtrFfTube, "166.6667");
    EXPECT_FIGURE(d.MtrUMhoMult, "1");
    EXPECT_FIGURE(d.Retma65, "3250");
    // Only the derived figures change.
    EXPECT_EQ(d.FfTubeGm, s.FfTubeGm);
    EXPECT_EQ(d.SigSwSet, s.SigSwSet);
    EXPECT_EQ(d.XSwSet, s.XSwSet);
    EXPECT_EQ(d.XXSwSet, 8);

    // Full scale is 24000 / 5 = 4800, the reject value 3250 / 1.6 = 2031.25 and the reading 104.17
    // %, each then rounded for the comparison.
    s.XXSwSet = 5;
    const TubeSetup five = ComputeDerived(s, SingleEval);
    EXPECT_EQ(RoundHalfUp(five.MtrFsGm), 4800);
    EXPECT_EQ(RoundHalfUp(five.MtrRejVal), 2031);
    EXPECT_EQ(RoundHalfUp(five.FsMtrFfTube), 104);
    EXPECT_FIGURE(five.MtrUMhoMult, "1.6");
}

TEST(ComputeDerived, MultiplierAtTheSwitchExtremes) {
    for (EvalPrecision precision : {SingleEval, DoubleEval}) {
        TubeSetup s{.FfTubeGm = 5000, .SigSwSet = 1, .XXSwSet = 8};
        // 1 / 8 and 8 / 0.5 are exact in binary, so both precisions must give the same value and
        // plain equality is right.
        EXPECT_EQ(ComputeDerived(s, precision).MtrUMhoMult, 0.125f);
        s.SigSwSet = 8;
        s.XXSwSet = 0.5f;
        EXPECT_EQ(ComputeDerived(s, precision).MtrUMhoMult, 16);
    }
}

TEST(SwitchPositions, ExactMembership) {
    for (float v : {0.5f, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 8.f}) {
        EXPECT_TRUE(IsXSelectPosition(v)) << v;
    }
    // Membership has no tolerance: 7.9999995 is the single just below 8 and must be refused, as
    // must 1.0000001, the single just above 1, in the SIG list.
    for (float v : {0.f, 9.f, 2.5f, 0.75f, -1.f, 0.50001f, 7.9999995f}) {
        EXPECT_FALSE(IsXSelectPosition(v)) << v;
    }
    for (float v : {1.f, 2.f, 4.f, 8.f}) {
        EXPECT_TRUE(IsSigPosition(v)) << v;
    }
    for (float v : {0.f, 3.f, 16.f, 0.5f, 1.0000001f}) {
        EXPECT_FALSE(IsSigPosition(v)) << v;
    }
}

// 0.49999997 is the largest single below 0.5. Adding 0.5 in single precision would round the sum
// to 1, so this case holds RoundHalfUp to its double sum. -2.5 gives -2 because halves go up, not
// away from zero.
TEST(RoundHalfUp, HalvesGoUp) {
    const std::vector<std::pair<float, float>> cases = {
        {243.75f, 244}, {487.5f, 488}, {1706.25f, 1706}, {99.96667f, 100}, {31199.35f, 31199},
        {62.5f, 63},    {0.5f, 1},     {0.49999997f, 0}, {-2.5f, -2},
    };
    for (auto [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfUp(value), rounded) << value;
    }
}

// The form reads its multiplier with four decimals and rounds the true Gm
// to a whole number only for display, so the product has to come back with
// its decimals and much closer than a ten-thousandth: a product formed in
// single precision is off by 7e-6 at 238.5001 and 2e-4 at 4000.05, and a
// rounded one by up to a half.
TEST(ComputeTrueGm, ProductWithItsDecimals) {
    struct TrueGmCase {
        double PropUMhos;
        double multiplier;
        double TrueGm;
    };
    const TrueGmCase cases[] = {
        {5, 0.5, 2.5},           {3000, 16, 48000},   {1669, 0.1429, 238.5001},
        {1500, 2.6667, 4000.05}, {3, 0.1429, 0.4287},
    };
    for (const TrueGmCase& c : cases) {
        // The tolerance leaves room for factors such as 0.1429 that binary can't hold exactly, yet
        // is below the 7e-6 error of a single-precision product.
        EXPECT_NEAR(ComputeTrueGm(c.PropUMhos, c.multiplier), c.TrueGm, 1e-6)
            << c.PropUMhos << " x " << c.multiplier;
    }
}

// Properties over every whole factory-fresh Gm the programs accept.
TEST(ComputeSetup, PropertiesOverEveryWholeGm) {
    // Whole numbers in this range are exact as floats. The assertions are fatal so that a broken
    // rule stops at the first Gm instead of reporting thousands.
    for (int gm = 375; gm <= 48000; ++gm) {
        const auto ff = static_cast<float>(gm);
        const TubeSetup single = ComputeSetup(ff, SingleEval, false);
        const TubeSetup dbl = ComputeSetup(ff, DoubleEval, false);
        // The precisions may differ in a figure's last digit, but must never tell the user to set
        // different switches.
        ASSERT_EQ(single.SigSwSet, dbl.SigSwSet) << gm;
        ASSERT_EQ(single.XXSwSet, dbl.XXSwSet) << gm;

        for (const TubeSetup& s : {single, dbl}) {
            ASSERT_TRUE(IsSigPosition(s.SigSwSet)) << gm;
            ASSERT_TRUE(IsXSelectPosition(s.XXSwSet)) << gm;
            ASSERT_TRUE(s.XSwSet >= 0.5f && s.XSwSet <= 8) << gm;
            // SIG is halved only when the quotient was above 8, so after a halving it is still
            // above 4. Only an unhalved SIG of 8 can go with a smaller quotient.
            ASSERT_TRUE(s.SigSwSet == 8 || s.XSwSet > 4) << gm;
            ASSERT_TRUE(s.MtrFsGm >= 375 && s.MtrFsGm <= 48000) << gm;
            ASSERT_TRUE(s.MtrRejVal >= 965 && s.MtrRejVal <= 1950) << gm;
            // Dropping the fraction costs most just below a quotient of 2 or 1: 24001 gives
            // 0.99996, position 0.5 and a reading of about 50.002 %.
            ASSERT_TRUE(s.FsMtrFfTube >= 49.5f && s.FsMtrFfTube <= 100) << gm;
            ASSERT_TRUE(s.MtrUMhoMult >= 0.125f && s.MtrUMhoMult <= 16) << gm;
            ASSERT_TRUE(s.Retma65 >= 243.75f && s.Retma65 <= 31200) << gm;
        }

        const TubeSetup adjusted = ComputeSetup(ff, DoubleEval, true);
        // Headroom moves X Select alone; SIG and the unrounded quotient remain those of the
        // search.
        ASSERT_EQ(adjusted.SigSwSet, dbl.SigSwSet) << gm;
        ASSERT_EQ(adjusted.XSwSet, dbl.XSwSet) << gm;
        ASSERT_LE(adjusted.XXSwSet, dbl.XXSwSet) << gm;
        // A quotient of 8 means a reading of 100 %, so the adjustment always leaves that position.
        ASSERT_NE(adjusted.XXSwSet, 8) << gm;
        ASSERT_TRUE(adjusted.FsMtrFfTube <= HeadroomLimit || adjusted.XXSwSet == 0.5f) << gm;
        // At position 0.5 full scale is 48000, and 47520 reads exactly 99 %. From 47521 on the
        // reading exceeds the limit with no lower position left.
        ASSERT_EQ(adjusted.FsMtrFfTube > HeadroomLimit, gm >= 47521) << gm;
    }
}

}  // namespace
}  // namespace calc
