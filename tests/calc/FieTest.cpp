// φe of SNiP II-23-81* tables 74 and 75: the compiled tables against their data files, lookup
// against the per-cell reference values, interpolation and clamping worked by hand.
#include "calc/FieTables.h"
#include "calc/RodCalc.h"
#include "QuotedCsv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

double fie(int kind, double m, double lambda) {
    return calc::Fie_Calc(kind, m, lambda);
}

struct DataTable {
    const char* file;
    const char* provenance;
    const calc::FieTable* table;
    int kind;
};
const DataTable kDataTables[] = {
    {"fie_table74.csv", "fie_table74_provenance.csv", &calc::FieSplosh, calc::FieSolid},
    {"fie_table75.csv", "fie_table75_provenance.csv", &calc::FieSkvoz, calc::FieLattice},
};

// The compiled tables are their data files, cell for cell, on the program's grid.
TEST(FieData, CompiledTablesEqualTheDataFiles) {
    for (const DataTable& d : kDataTables) {
        const auto lines = readQuotedCsv(d.file);
        ASSERT_EQ(lines.size(), 1u + calc::kFieRows) << d.file;
        ASSERT_EQ(lines[0].size(), 1u + calc::kFieColumns) << d.file;
        EXPECT_EQ(lines[0][0], "") << d.file;
        for (int c = 0; c < calc::kFieColumns; ++c)
            EXPECT_EQ(std::stod(lines[0][c + 1]), calc::kFieColumnGrid[c])
                << d.file << " column " << c;
        for (int r = 0; r < calc::kFieRows; ++r) {
            const auto& row = lines[r + 1];
            ASSERT_EQ(row.size(), 1u + calc::kFieColumns) << d.file << " row " << r;
            EXPECT_EQ(std::stod(row[0]), calc::kFieRowGrid[r]) << d.file << " row " << r;
            for (int c = 0; c < calc::kFieColumns; ++c)
                EXPECT_EQ((*d.table)[r][c], std::stoi(row[c + 1]))
                    << d.file << " λ̄ " << row[0] << " m " << lines[0][c + 1];
        }
    }
}

// Every grid point returns the value recorded for its cell in the per-cell provenance list
// (one line per cell, with the printed copies it was taken from), not the program's own table.
TEST(FieData, GridPointsReturnTheRecordedValues) {
    for (const DataTable& d : kDataTables) {
        const auto lines = readQuotedCsv(d.provenance);
        ASSERT_EQ(lines.size(), 1u + calc::kFieRows * calc::kFieColumns) << d.provenance;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto& cell = lines[i];
            ASSERT_EQ(cell.size(), 4u) << d.provenance << ":" << i + 1;
            EXPECT_FALSE(cell[3].empty()) << d.provenance << ":" << i + 1 << ": no source";
            const double lambda = std::stod(cell[0]);
            const double m = std::stod(cell[1]);
            EXPECT_NEAR(fie(d.kind, m, lambda), std::stoi(cell[2]) / 1000.0, 1e-12)
                << d.provenance << ": λ̄ " << cell[0] << " m " << cell[1];
        }
    }
}

TEST(Fie, TellingEntries) {
    const struct {
        int kind;
        double lambda;
        int atM01, atM1, atM5, atM20;
    } rows[] = {
        {0, 0.5, 967, 722, 280, 77}, {0, 3.0, 667, 425, 187, 63}, {0, 14, 52, 48, 40, 26},
        {1, 0.5, 908, 500, 167, 48}, {1, 3.0, 637, 356, 138, 43}, {1, 14, 50, 46, 40, 25},
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(fie(r.kind, 0.1, r.lambda), r.atM01 / 1000.0, 1e-12);
        EXPECT_NEAR(fie(r.kind, 1.0, r.lambda), r.atM1 / 1000.0, 1e-12);
        EXPECT_NEAR(fie(r.kind, 5.0, r.lambda), r.atM5 / 1000.0, 1e-12);
        EXPECT_NEAR(fie(r.kind, 20, r.lambda), r.atM20 / 1000.0, 1e-12);
    }
}

// Expected values worked by hand from the printed cells. Between grid values the routine
// interpolates linearly in m within each of the two rows, y = T[c1] − w·(T[c1] − T[c2]) with
// w = (m − m1)/(m2 − m1), then linearly in λ̄ between the rows, v = y1 − u·(y1 − y2) with
// u = (λ̄ − λ1)/(λ2 − λ1); φe = v/1000.
TEST(Fie, ClampingAndInterpolation) {
    const struct {
        int kind;
        double m, lambda, expected;
    } cases[] = {
        {0, 1.0, 0.5, 0.722},
        {1, 1.0, 0.5, 0.500},
        {0, 0.05, 0.5, 0.967},                              // m below the grid: 0.1
        {0, 25, 0.5, 0.077},                                // m above: 20
        {0, 1.0, 0.3, 0.722},                               // λ̄ below the grid
        {0, 1.0, 20, 0.048},                                // λ̄ above
        {0, 0.175, 0.75, (967 + 922 + 925 + 854) / 4000.0}, // midway both ways
        {0, 1.0, 7.5, (157 + 128) / 2000.0},                // wide row step, rows 7 and 8
        {0, 11, 0.5, (150 + 125) / 2000.0},                 // wide column step
        {1, 17, 0.5, 0.058}, // as printed, though the row's rule would give 56
        {1, 20, 6.0, 0.039}, // as SP 16.13330.2011 prints it (one other copy reads 38)

        // Table 75 across the region that one printed copy alone supplies:
        // λ̄ 5.2, m 3 (on the column grid): column 3.0, rows 5.0 → 149, 5.5 → 137;
        // u = 0.2/0.5 = 0.4; v = 149 − 0.4·12 = 144.2.
        {1, 3.0, 5.2, 0.1442},
        // λ̄ 9.5, m 0.3: columns 0.25, 0.5, w = 0.05/0.25 = 0.2;
        // row 9: 114, 110 → 114 − 0.2·4 = 113.2; row 10: 94, 91 → 94 − 0.2·3 = 93.4;
        // u = 0.5; v = 113.2 − 0.5·19.8 = 103.3.
        {1, 0.3, 9.5, 0.1033},
        // λ̄ 13.7, m 6.2: columns 6.0, 6.5, w = 0.2/0.5 = 0.4;
        // row 13: 41, 40 → 40.6; row 14: 39, 38 → 38.6; u = 0.7; v = 40.6 − 0.7·2.0 = 39.2.
        {1, 6.2, 13.7, 0.0392},
        // λ̄ 6.0, m 2.2, across the edge of that region: columns 2.0 → 149 and 2.5 → 135,
        // w = 0.4; v = 149 − 0.4·14 = 143.4.
        {1, 2.2, 6.0, 0.1434},
        // λ̄ 8.5, m 6.75, across its edge at m 7: columns 6.5, 7.0, w = 0.5;
        // row 8: 67, 65 → 66.0; row 9: 59, 56 → 57.5; u = 0.5; v = 66.0 − 0.5·8.5 = 61.75.
        {1, 6.75, 8.5, 0.06175},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(fie(c.kind, c.m, c.lambda), c.expected, 1e-12)
            << c.kind << " m " << c.m << " λ̄ " << c.lambda;
}

// Over the whole range of the tables (and a little beyond, where they clamp), every argument
// pair gives a coefficient: positive, at most 1 and falling as m or λ̄ grows.
TEST(Fie, EveryArgumentGivesAValue) {
    constexpr int kLambdaSteps = 150; // λ̄ 0 … 15 by 0.1
    constexpr int kMSteps = 420;      // m 0 … 21 by 0.05
    for (int kind : {calc::FieSolid, calc::FieLattice}) {
        std::vector<double> previousRow(kMSteps + 1, 2.0);
        for (int i = 0; i <= kLambdaSteps; ++i) {
            const double lambda = i * 0.1;
            double previous = 2.0;
            for (int j = 0; j <= kMSteps; ++j) {
                const double m = j * 0.05;
                const double v = fie(kind, m, lambda);
                ASSERT_TRUE(std::isfinite(v)) << kind << " m " << m << " λ̄ " << lambda;
                ASSERT_GT(v, 0.0) << kind << " m " << m << " λ̄ " << lambda;
                ASSERT_LE(v, 1.0) << kind << " m " << m << " λ̄ " << lambda;
                ASSERT_LE(v, previous + 1e-12) << kind << " m " << m << " λ̄ " << lambda;
                ASSERT_LE(v, previousRow[j] + 1e-12) << kind << " m " << m << " λ̄ " << lambda;
                previous = previousRow[j] = v;
            }
        }
    }
}

// The tables fall along rows and columns, and a lattice member's φe never exceeds the solid-web
// member's (a cheap guard against a slipped digit in the data files).
TEST(Fie, TablesAreNonIncreasingAndTable75StaysBelow74) {
    for (const calc::FieTable* t : {&calc::FieSplosh, &calc::FieSkvoz}) {
        for (int r = 0; r < calc::kFieRows; ++r)
            for (int c = 0; c < calc::kFieColumns; ++c) {
                const int v = (*t)[r][c];
                if (c + 1 < calc::kFieColumns) {
                    EXPECT_LE((*t)[r][c + 1], v) << "row " << r << " col " << c;
                }
                if (r + 1 < calc::kFieRows) {
                    EXPECT_LE((*t)[r + 1][c], v) << "row " << r << " col " << c;
                }
            }
    }
    for (int r = 0; r < calc::kFieRows; ++r)
        for (int c = 0; c < calc::kFieColumns; ++c)
            EXPECT_LE(calc::FieSkvoz[r][c], calc::FieSplosh[r][c]) << "row " << r << " col " << c;
}

} // namespace
