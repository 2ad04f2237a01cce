// The nominal-diameter table that the diameter list and the pipe-standard
// check share.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "items/maker/nominal_diameters.h"

namespace {

// One pipe standard, the diameter codes it allows in ascending order, and the total number of
// times the standard is read when allowedReading runs once for each rule in kRules.
struct StandardCase {
    int pipeStandard;
    std::vector<int> diameters;
    int reads;  // comparisons when every rule is evaluated
};

// kAll holds every code from 2 to 24 except 20, and kUnguarded is kAll without the twelve codes
// the last test finds restricted (2, 10, 13 to 19 and 21 to 23). Standards 4, 11, 12 and -1
// therefore admit only diameters that no rule limits.
const std::vector<int> kAll = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24};
const std::vector<int> kDin286 = {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 18, 24};
const std::vector<int> kAnsi = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 24};
const std::vector<int> kAwwa = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18, 19, 24};
const std::vector<int> kUnguarded = {3, 4, 5, 6, 7, 8, 9, 11, 12, 24};

// Standards 8, 9 and 10 share one list and the same 40 reads. Standards 4, 11 and 12 share a list,
// but 4 needs 36 reads against 40. Standard -1 gets the same list with 32 reads.
const StandardCase kStandards[] = {
    {0, kAll, 16},
    {1, kAll, 24},
    {2, {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17, 24}, 31},
    {3, kDin286, 29},
    {5, kDin286, 34},
    {6, kAnsi, 36},
    {7, kAnsi, 37},
    {8, kAwwa, 40},
    {9, kAwwa, 40},
    {10, kAwwa, 40},
    {4, kUnguarded, 36},
    {11, kUnguarded, 40},
    {12, kUnguarded, 40},
    {-1, kUnguarded, 32},
};

TEST(NominalDiameters, AllowedCodesPerPipeStandard) {
    for (const StandardCase& c : kStandards)
        EXPECT_EQ(nominal_diameter::allowedDiameterCodes(c.pipeStandard), c.diameters)
            << "pipe standard " << c.pipeStandard;
}

// The reader returns the case's standard and counts its calls, so each total shows how many
// comparisons the standard passes through across all rules.
TEST(NominalDiameters, EveryComparisonReadsThePipeStandardAfresh) {
    for (const StandardCase& c : kStandards) {
        int reads = 0;
        for (const nominal_diameter::Rule& rule : nominal_diameter::kRules)
            nominal_diameter::allowedReading(static_cast<int>(rule.entry.value), [&] {
                ++reads;
                return std::optional<long>(c.pipeStandard);
            });
        EXPECT_EQ(reads, c.reads) << "pipe standard " << c.pipeStandard;
    }
}

TEST(NominalDiameters, CheckOfOneDiameterStopsAtTheFirstTestThatHolds) {
    struct Case {
        int diameter;
        int pipeStandard;
        bool allowed;
        int reads;
    };
    // Diameter 2 is admitted at standard 0 after one read and at 6 after three, but refused at 2
    // after four, so checking ends at the first test that holds. Codes 3, 24 and 20, and codes 0
    // and 25 that have no rule, are admitted without any read.
    const Case cases[] = {
        {2, 0, true, 1},    {2, 6, true, 3},    {2, 2, false, 4},  {10, 10, true, 4}, {10, 11, false, 4},
        {13, 4, false, 3},  {13, 5, true, 3},   {18, 2, false, 5}, {18, 7, false, 5}, {18, 8, true, 6},
        {18, 11, false, 6}, {23, 1, true, 2},   {3, 11, true, 0},  {24, 4, true, 0},  {20, 4, true, 0},
        {0, 11, true, 0},   {25, 11, true, 0},
    };
    for (const Case& c : cases) {
        int reads = 0;
        bool allowed = nominal_diameter::allowedReading(c.diameter, [&] {
            ++reads;
            return std::optional<long>(c.pipeStandard);
        });
        EXPECT_EQ(allowed, c.allowed) << "diameter " << c.diameter << ", pipe standard " << c.pipeStandard;
        EXPECT_EQ(reads, c.reads) << "diameter " << c.diameter << ", pipe standard " << c.pipeStandard;
        // nominalDiameterAllowed takes the pipe standard first and the diameter second, the
        // reverse of allowedReading, and must give the same answer.
        EXPECT_EQ(nominalDiameterAllowed(c.pipeStandard, c.diameter), c.allowed);
    }
}

// When the reader yields no value, a diameter is admitted exactly when its rule has no
// admittedWhen condition present.
TEST(NominalDiameters, NoPipeStandardValueMatchesNothing) {
    for (const nominal_diameter::Rule& rule : nominal_diameter::kRules) {
        bool allowed = nominal_diameter::allowedReading(static_cast<int>(rule.entry.value),
                                                        [] { return std::optional<long>(); });
        EXPECT_EQ(allowed, !rule.admittedWhen.present()) << "diameter " << rule.entry.value;
    }
}

// Scanning codes 0 to 25 must find exactly twelve restricted codes, and the reset diameter is not
// one of them.
TEST(NominalDiameters, TheResetValueIsAdmittedEverywhereAndZeroOneTwentyHaveNoRule) {
    EXPECT_FALSE(nominal_diameter::restricted(nominal_diameter::kResetDiameter));
    for (int code : {0, 1, 20, 25}) EXPECT_EQ(nominal_diameter::ruleOf(code), nullptr) << code;
    std::vector<int> restricted;
    for (int code = 0; code <= 25; ++code)
        if (nominal_diameter::restricted(code)) restricted.push_back(code);
    EXPECT_EQ(restricted, (std::vector<int>{2, 10, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23}));
}

}  // namespace
