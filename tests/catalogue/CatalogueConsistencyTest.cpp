// Consistency of every catalogue row with the section's geometry and with the standards' own
// rules, to catch transcription slips in any row. Where a standard breaks a rule on purpose or
// by a misprint that is kept as printed, the row is listed below with the reason.

#include "CatalogueTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

using catalogue::Id;
using catalogue::table;
using cattest::halfUnit;

namespace {

constexpr double kEps = 1e-9;
constexpr double kSteelDensity = 0.785; // kg per metre for 1 cm² of steel (7.85 t/m³)

// A rule broken by a row of the standard, kept as printed.
struct Exception {
    Id id;
    const char* designation; // as Table::designation() gives it, without leading blanks
    const char* rule;
    const char* reason;
};

const Exception kExceptions[] = {
    // Mass of one metre = 0.785 × A.
    {Id::UgolRavnKor, "90 x 9", "mass", "A 15.6 and mass 12.2 printed with one decimal"},
    {Id::UgolRavn, "90 x 9", "mass", "A 15.6 and mass 12.2 printed with one decimal"},
    {Id::UgolRavnKor, "180 x 11", "mass", "A printed as 38.8; mass 30.47 is from A = 38.82"},
    {Id::UgolRavn, "180 x 11", "mass", "A printed as 38.8; mass 30.47 is from A = 38.82"},
    {Id::UgolRavnKor, "200 x 14", "mass", "A 54.6 and mass 42.8 printed with one decimal"},
    {Id::UgolRavn, "200 x 14", "mass", "A 54.6 and mass 42.8 printed with one decimal"},
    {Id::UgolNeravn, "100 x 63 x 6", "mass", "A printed 9.58 (geometry 9.59), mass 7.53 from 9.59"},
    {Id::TavrAll, "35БT2", "mass", "half the mass printed for the I-beam 35Б2"},
    {Id::TavrB, "35БT2", "mass", "half the mass printed for the I-beam 35Б2"},
    {Id::TavrAll, "20ШT2", "mass", "half the mass printed for the I-beam 20Ш2"},
    {Id::TavrSh, "20ШT2", "mass", "half the mass printed for the I-beam 20Ш2"},
    {Id::TavrAll, "30ШT1", "mass", "half the mass printed for the I-beam 30Ш1"},
    {Id::TavrSh, "30ШT1", "mass", "half the mass printed for the I-beam 30Ш1"},
    {Id::TavrAll, "20KT3", "mass", "half the mass printed for the I-beam 20К3"},
    {Id::TavrK, "20KT3", "mass", "half the mass printed for the I-beam 20К3"},
    // Area from the geometry, and radii of gyration from the moments of inertia.
    {Id::UgolRavnKor, "160 x 14", "area", "misprint A = 43.57 kept (geometry 43.27)"},
    {Id::UgolRavn, "160 x 14", "area", "misprint A = 43.57 kept (geometry 43.27)"},
    {Id::UgolRavnKor, "160 x 14", "ix", "ix 4.92 from the true area, Ix / A uses 43.57"},
    {Id::UgolRavn, "160 x 14", "ix", "ix 4.92 from the true area, Ix / A uses 43.57"},
    {Id::UgolRavnKor, "160 x 14", "iy0", "iy0 3.16 from the true area, Iy0 / A uses 43.57"},
    {Id::UgolRavnKor, "160 x 18", "ix", "misprint Ix = 1290.24 kept (ix implies 1299.24)"},
    {Id::UgolRavn, "160 x 18", "ix", "misprint Ix = 1290.24 kept (ix implies 1299.24)"},
    {Id::UgolRavn, "40 x 5", "ix", "standard prints ix 1.2 where the geometry gives 1.2075"},
    {Id::UgolRavnKor, "220 x 16", "ix", "standard prints ix 6.81 where Ix / A gives 6.805"},
    {Id::UgolRavn, "220 x 16", "ix", "standard prints ix 6.81 where Ix / A gives 6.805"},
    {Id::UgolRavnKor, "250 x 28", "iy0", "standard prints iy0 4.89 where Iy0 / A gives 4.895"},
};

bool isException(const catalogue::Table& t, int row, const char* rule) {
    const std::string name = t.designation(row).trimmed().toStdString();
    for (const auto& e : kExceptions)
        if (e.id == t.id && name == e.designation && std::string(rule) == e.rule)
            return true;
    return false;
}

// A listed exception must name a row of its table; check() below also fails when the rule
// holds for it after all, so the list cannot outlive a corrected value.
TEST(CatalogueConsistency, ExceptionsNameExistingRows) {
    for (const auto& e : kExceptions) {
        const auto& t = table(e.id);
        int found = 0;
        for (int r = 0; r < t.rows; ++r)
            found += t.designation(r).trimmed() == QString::fromUtf8(e.designation) ? 1 : 0;
        EXPECT_EQ(found, 1) << t.name << " " << e.designation << ": " << e.reason;
    }
}

void check(const catalogue::Table& t, int row, const char* rule, double got, double expected,
           double tolerance) {
    const bool within = std::abs(got - expected) <= tolerance + kEps;
    if (isException(t, row, rule)) {
        EXPECT_FALSE(within) << cattest::rowName(t, row) << ": exception for '" << rule
                             << "' no longer needed";
        return;
    }
    EXPECT_TRUE(within) << cattest::rowName(t, row) << ", " << rule << ": " << got << ", expected "
                        << expected << " within " << tolerance;
}

// ---- mass of one metre ----------------------------------------------------------------------

TEST(CatalogueConsistency, MassIsDensityTimesArea) {
    struct Case {
        Id id;
        int areaColumn, massColumn;
        double (*tolerance)(double area, double mass);
    };
    const Case cases[] = {
        // Angles: A and mass to 0.01.
        {Id::UgolRavnKor, 3, 8, [](double, double) { return kSteelDensity * 0.005 + 0.005; }},
        {Id::UgolRavn, 3, 8, [](double, double) { return kSteelDensity * 0.005 + 0.005; }},
        {Id::UgolNeravn, 4, 5, [](double, double) { return kSteelDensity * 0.005 + 0.005; }},
        // Tees: half the beam's A (to 0.01) and mass (to 0.05).
        {Id::TavrAll, 5, 9, [](double, double) { return kSteelDensity * 0.0025 + 0.025; }},
        {Id::TavrB, 5, 9, [](double, double) { return kSteelDensity * 0.0025 + 0.025; }},
        {Id::TavrSh, 5, 9, [](double, double) { return kSteelDensity * 0.0025 + 0.025; }},
        {Id::TavrK, 5, 9, [](double, double) { return kSteelDensity * 0.0025 + 0.025; }},
        // Abridged welded list: two or three significant figures.
        {Id::TrubaSvar0, 2, 6,
         [](double a, double m) { return kSteelDensity * halfUnit(a) + halfUnit(m); }},
        // Full welded list: mass = 0.785 × A exactly, rounded to 0.01.
        {Id::TrubaSvar1, 2, 6, [](double, double) { return 0.005; }},
        // Seamless list: A to 0.001, mass rounded twice (to 0.001, then to 0.01).
        {Id::TrubaDef, 2, 6, [](double, double) { return kSteelDensity * 0.0005 + 0.0055; }},
        // Hollow sections: A to four significant figures, mass to 0.01.
        {Id::ProfKv, 0, 4,
         [](double a, double) { return kSteelDensity * (a >= 100 ? 0.05 : 0.005) + 0.005; }},
        {Id::ProfPr, 0, 5,
         [](double a, double) { return kSteelDensity * (a >= 100 ? 0.05 : 0.005) + 0.005; }},
    };
    for (const auto& c : cases) {
        const auto& t = table(c.id);
        for (int r = 0; r < t.rows; ++r) {
            const double a = t.value(r, c.areaColumn);
            const double m = t.value(r, c.massColumn);
            check(t, r, "mass", m, kSteelDensity * a, c.tolerance(a, m));
        }
    }
}

// ---- angles ---------------------------------------------------------------------------------

// Uncertainty of sqrt(I / A) from the printed I and A, plus the rounding of i itself (0.01 cm).
double radiusTolerance(double i, double moment, double area) {
    return 0.005 + i / 2 * (halfUnit(moment) / moment + halfUnit(area) / area);
}

TEST(CatalogueConsistency, AngleRadiiFromMomentsOfInertia) {
    struct Case {
        Id id;
        int radius, moment, area;
        const char* rule;
    };
    const Case cases[] = {
        {Id::UgolRavnKor, 5, 9, 3, "ix"}, {Id::UgolRavnKor, 7, 10, 3, "iy0"},
        {Id::UgolRavn, 5, 9, 3, "ix"},    {Id::UgolNeravn, 8, 11, 4, "ix"},
        {Id::UgolNeravn, 9, 12, 4, "iy"},
    };
    for (const auto& c : cases) {
        const auto& t = table(c.id);
        for (int r = 0; r < t.rows; ++r) {
            const double i = t.value(r, c.radius);
            const double moment = t.value(r, c.moment);
            const double area = t.value(r, c.area);
            check(t, r, c.rule, i, std::sqrt(moment / area), radiusTolerance(i, moment, area));
        }
    }
}

// Area of a rolled angle: two legs less the overlap, plus the root fillet, less the two toe
// roundings. The standards tabulate R; the toe radius r is about R / 3.
double angleArea(double longLeg, double shortLeg, double t, double R) {
    const double r = R / 3;
    const double k = 1 - std::numbers::pi / 4;
    return (t * (longLeg + shortLeg - t) + k * (R * R - 2 * r * r)) / 100;
}

TEST(CatalogueConsistency, AngleAreaFromGeometry) {
    for (Id id : {Id::UgolRavnKor, Id::UgolRavn}) {
        const auto& t = table(id);
        for (int r = 0; r < t.rows; ++r) {
            const double a = t.value(r, 3);
            check(t, r, "area", a,
                  angleArea(t.value(r, 0), t.value(r, 0), t.value(r, 1), t.value(r, 2)), 0.005 * a);
        }
    }
    const auto& t = table(Id::UgolNeravn);
    for (int r = 0; r < t.rows; ++r) {
        const double a = t.value(r, 4);
        check(t, r, "area", a,
              angleArea(t.value(r, 0), t.value(r, 1), t.value(r, 2), t.value(r, 3)), 0.005 * a);
    }
}

TEST(CatalogueConsistency, EqualAnglePrincipalRadii) {
    // ix0² + iy0² = 2 ix² (the polar moment is the same about both pairs of axes); each radius is
    // printed to 0.01 cm.
    for (Id id : {Id::UgolRavnKor, Id::UgolRavn}) {
        const auto& t = table(id);
        for (int r = 0; r < t.rows; ++r) {
            const double ix = t.value(r, 5), ix0 = t.value(r, 6), iy0 = t.value(r, 7);
            check(t, r, "polar", std::sqrt((ix0 * ix0 + iy0 * iy0) / 2), ix, 0.011);
            EXPECT_LT(iy0, ix) << cattest::rowName(t, r);
            EXPECT_LT(ix, ix0) << cattest::rowName(t, r);
        }
    }
    const auto& t = table(Id::UgolNeravn);
    for (int r = 0; r < t.rows; ++r) {
        EXPECT_LT(t.value(r, 10), t.value(r, 9)) << cattest::rowName(t, r); // iu < iy
        EXPECT_LT(t.value(r, 9), t.value(r, 8)) << cattest::rowName(t, r);  // iy < ix
    }
}

TEST(CatalogueConsistency, CentroidInsideTheSection) {
    // Beyond the middle of the leg (or flange) thickness and within the leg (or height); mm → cm.
    struct Case {
        Id id;
        int centroid, thickness, extent;
    };
    const Case cases[] = {
        {Id::UgolRavnKor, 4, 1, 0}, {Id::UgolRavn, 4, 1, 0},
        {Id::UgolNeravn, 6, 2, 0},  {Id::UgolNeravn, 7, 2, 1}, // y0 along B, x0 along b
        {Id::TavrAll, 6, 3, 0},
    };
    for (const auto& c : cases) {
        const auto& t = table(c.id);
        for (int r = 0; r < t.rows; ++r) {
            const double z = t.value(r, c.centroid);
            EXPECT_GT(z, t.value(r, c.thickness) / 20) << cattest::rowName(t, r);
            EXPECT_LT(z, t.value(r, c.extent) / 10) << cattest::rowName(t, r);
        }
    }
}

// ---- tees -----------------------------------------------------------------------------------

TEST(CatalogueConsistency, TeeAreaFromGeometry) {
    // Flange, web below it and the two root fillets: A = b t + (h − t) d + 2 (1 − π/4) R².
    const auto& t = table(Id::TavrAll);
    const double k = 1 - std::numbers::pi / 4;
    for (int r = 0; r < t.rows; ++r) {
        const double h = t.value(r, 0), b = t.value(r, 1), d = t.value(r, 2), tf = t.value(r, 3),
                     R = t.value(r, 4), a = t.value(r, 5);
        check(t, r, "area", a, (b * tf + (h - tf) * d + 2 * k * R * R) / 100, 0.001 * a);
        EXPECT_LT(t.value(r, 7), h / 10) << cattest::rowName(t, r); // ix1 within the height
        EXPECT_LT(t.value(r, 8), b / 10) << cattest::rowName(t, r); // iy within the flange
    }
}

// ---- pipes ----------------------------------------------------------------------------------

struct PipeGeometry {
    double area, inertia, modulus, radius;
};

// D, t in mm; A in cm², J in cm⁴, W in cm³, i in cm.
PipeGeometry pipe(double D, double t, double pi = std::numbers::pi) {
    const double d = D - 2 * t;
    const double area = pi * (D - t) * t / 100;
    const double inertia = std::numbers::pi * (std::pow(D, 4) - std::pow(d, 4)) / 64 / 1e4;
    return {area, inertia, inertia / (D / 20), std::sqrt(D * D + d * d) / 40};
}

TEST(CatalogueConsistency, WeldedPipesFullFromGeometry) {
    // GOST 10704-91 computes A with π = 3.1415; J and W with the exact π; i from the tabulated
    // J and A (to 0.001).
    const auto& t = table(Id::TrubaSvar1);
    for (int r = 0; r < t.rows; ++r) {
        const auto g = pipe(t.value(r, 0), t.value(r, 1), 3.1415);
        check(t, r, "A", t.value(r, 2), g.area, 0.005);
        check(t, r, "J", t.value(r, 3), g.inertia, halfUnit(t.value(r, 3)));
        check(t, r, "W", t.value(r, 4), g.modulus, halfUnit(t.value(r, 4)));
        check(t, r, "i", t.value(r, 5), std::sqrt(t.value(r, 3) / t.value(r, 2)), 0.0006);
    }
}

TEST(CatalogueConsistency, SeamlessPipesFromGeometry) {
    const auto& t = table(Id::TrubaDef);
    for (int r = 0; r < t.rows; ++r) {
        const auto g = pipe(t.value(r, 0), t.value(r, 1));
        check(t, r, "A", t.value(r, 2), g.area, halfUnit(t.value(r, 2)));
        check(t, r, "J", t.value(r, 3), g.inertia, halfUnit(t.value(r, 3)));
        check(t, r, "W", t.value(r, 4), g.modulus, halfUnit(t.value(r, 4)));
        check(t, r, "i", t.value(r, 5), g.radius, halfUnit(t.value(r, 5)));
    }
}

TEST(CatalogueConsistency, WeldedPipesAbridgedFromGeometry) {
    // Handbook values to two or three significant figures. W and i follow a reconstructed
    // rounding of the handbook (last digit uncertain): W within 4 %, i within 0.5 %.
    const auto& t = table(Id::TrubaSvar0);
    for (int r = 0; r < t.rows; ++r) {
        const auto g = pipe(t.value(r, 0), t.value(r, 1));
        check(t, r, "A", t.value(r, 2), g.area, halfUnit(t.value(r, 2)));
        check(t, r, "J", t.value(r, 3), g.inertia, halfUnit(t.value(r, 3)));
        check(t, r, "W", t.value(r, 4), g.modulus, 0.04 * g.modulus);
        check(t, r, "i", t.value(r, 5), g.radius, 0.005 * g.radius);
    }
}

// ---- hollow sections --------------------------------------------------------------------------

// GOST 30245-2003: outer corner radius 2t up to t = 6 mm, 2.5t up to 10 mm, 3t above.
double outerCornerRadius(double t) {
    return t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t;
}

TEST(CatalogueConsistency, HollowSectionsFromGeometry) {
    struct Case {
        Id id;
        int inertia, radius; // J and i about x; for the rectangles also about y (next columns)
        bool rectangular;
    };
    for (const Case& c : {Case{Id::ProfKv, 1, 3, false}, Case{Id::ProfPr, 1, 2, true}}) {
        const auto& t = table(c.id);
        for (int r = 0; r < t.rows; ++r) {
            const auto s = cattest::parseHollow(t.designation(r));
            const double R = outerCornerRadius(s.t), Ri = R - s.t;
            const double area =
                (2 * s.t * (s.h + s.b - 2 * s.t) - (4 - std::numbers::pi) * (R * R - Ri * Ri)) /
                100;
            const double a = t.value(r, 0);
            check(t, r, "area", a, area, (a >= 100 ? 0.05 : 0.005));

            const double jx = t.value(r, c.inertia), ix = t.value(r, c.radius);
            check(t, r, "ix", ix, std::sqrt(jx / a), radiusTolerance(ix, jx, a));
            if (c.rectangular) {
                const double jy = t.value(r, 3), iy = t.value(r, 4);
                check(t, r, "iy", iy, std::sqrt(jy / a), radiusTolerance(iy, jy, a));
                EXPECT_GT(jx, jy) << cattest::rowName(t, r);
            } else {
                const double w = t.value(r, 2);
                check(t, r, "W", w, jx / (s.h / 20), halfUnit(w) + w * halfUnit(jx) / jx);
            }
        }
    }
}

// ---- order ----------------------------------------------------------------------------------

// The sort key of a row: its size as the standard orders the list.
std::vector<double> sizeKey(const catalogue::Table& t, int r) {
    switch (t.id) {
    case Id::UgolRavnKor:
    case Id::UgolRavn:
    case Id::TrubaSvar0:
    case Id::TrubaSvar1:
    case Id::TrubaDef:
        return {t.value(r, 0), t.value(r, 1)};
    case Id::UgolNeravn:
        return {t.value(r, 0), t.value(r, 1), t.value(r, 2)};
    case Id::ProfKv:
    case Id::ProfPr: {
        const auto s = cattest::parseHollow(t.designation(r));
        return {s.h, s.b, s.t};
    }
    default: { // tees: number, then the index after the series letters
        const QString name = t.designation(r);
        return {name.left(name.indexOf(QRegularExpression(QStringLiteral("[^0-9.]")))).toDouble(),
                name.right(1).toDouble()};
    }
    }
}

TEST(CatalogueConsistency, RowsAscendBySize) {
    for (Id id : {Id::UgolRavnKor, Id::UgolRavn, Id::UgolNeravn, Id::TavrB, Id::TavrSh, Id::TavrK,
                  Id::TrubaSvar0, Id::TrubaSvar1, Id::TrubaDef, Id::ProfKv, Id::ProfPr}) {
        const auto& t = table(id);
        for (int r = 1; r < t.rows; ++r)
            EXPECT_LT(sizeKey(t, r - 1), sizeKey(t, r)) << cattest::rowName(t, r);
    }
}

TEST(CatalogueConsistency, AbridgedWeldedListRoundsTheFullList) {
    // Every abridged row that the full list also has carries the full list's A rounded.
    const auto& abridged = table(Id::TrubaSvar0);
    const auto& full = table(Id::TrubaSvar1);
    int matched = 0;
    for (int r = 0; r < abridged.rows; ++r)
        for (int f = 0; f < full.rows; ++f)
            if (full.value(f, 0) == abridged.value(r, 0) &&
                full.value(f, 1) == abridged.value(r, 1)) {
                ++matched;
                const double a = abridged.value(r, 2);
                check(abridged, r, "A", a, full.value(f, 2), halfUnit(a) + 0.005);
            }
    // 1020 x 10.5 and 1220 x 15.2 are in the abridged list only.
    EXPECT_EQ(matched, abridged.rows - 2);
}

} // namespace
