// The lines of the calculation report and of the summary table.

#include "report/ReportText.h"
#include "calc/Phi.h"
#include "catalogue/LightestSection.h"
#include "ExpectedFiles.h"
#include "report/ResultTexts.h"
#include "ReportFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>

namespace {

using namespace reporttest;
using reporttest::setChord;
using reporttest::setDiagonal;
using reporttest::setPassport;

// Each call builds a fresh state with the passport and then the chord. This way a case's change
// never leaks into the next one, and the fields neither setter touches, such as designCode, keep
// the state's defaults.
core::DesignState chord() {
    core::DesignState s;
    setPassport(s);
    setChord(s);
    return s;
}

// ---- Report member lines ---------------------------------------------------

TEST(ReportLines, WorkedExampleInCompression) {
    // The first argument is the member and the second says whether it is in compression. Indices 1
    // to 34 of the 36 lines are the 34 member lines expected in the report file.
    const QStringList l = report::memberLines(chord(), true);
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l.mid(1, 34), chordMember());
    // Indices 0 and 35 are never filled.
    EXPECT_EQ(l[0], QString());
    EXPECT_EQ(l[35], QString());
}

TEST(ReportLines, WorkedExampleInTension) {
    const QStringList l = report::memberLines(chord(), false);
    EXPECT_EQ(l[4], q("Стержень растянут"));
    EXPECT_EQ(l[5], q("Расчетное усилие в стержне  N = 250.00 кН"));
    EXPECT_EQ(l[23], q("___ ПРОВЕРКА ПРОЧНОСТИ:"));
    EXPECT_EQ(l[25], QString());
}

// A single line of the report for one changed member. The change applies to a fresh chord, then
// line index is read with the given sense of the force and compared to expected; what labels the
// failure.
struct LineCase {
    const char* what;
    std::function<void(core::DesignState&)> change;
    bool compression;
    int index;
    const char* expected;
};

class ReportLineCases : public ::testing::TestWithParam<LineCase> {};

// Each parameter starts again from chord(), so cases never stack their changes.
TEST_P(ReportLineCases, Line) {
    const LineCase& c = GetParam();
    core::DesignState s = chord();
    c.change(s);
    EXPECT_EQ(report::memberLines(s, c.compression)[c.index], q(c.expected)) << c.what;
}

void pipe(core::DesignState& s, int variant) {
    s.sectionType = core::SectionType::Pipe;
    s.catalogueVariant = std::uint8_t(variant);
    s.sectionName = QStringLiteral("114x4");
}

const LineCase kLineCases[] = {
    {"force 5 kN in compression", [](core::DesignState& s) { s.forceKn = 5; }, true, 5,
     "Расчетное усилие в стержне  N = -5.00 кН"},
    {"force 5 kN in tension, width 5", [](core::DesignState& s) { s.forceKn = 5; }, false, 5,
     "Расчетное усилие в стержне  N =  5.00 кН"},
    {"zero force in compression has no minus", [](core::DesignState& s) { s.forceKn = 0; }, true, 5,
     "Расчетное усилие в стержне  N =  0.00 кН"},
    {"length 2999.5 to even", [](core::DesignState& s) { s.lengthMm = 2999.5; }, true, 6,
     "Геометрическая длина  L = 3000 мм"},
    {"length 2998.5 to even", [](core::DesignState& s) { s.lengthMm = 2998.5; }, true, 6,
     "Геометрическая длина  L = 2998 мм"},
    {"effective length 2998.5 to even", [](core::DesignState& s) { s.effectiveLengthY = 2998.5; },
     true, 11, "    - из плоскости фермы Ly = 2998 мм"},
    {"steel line", [](core::DesignState&) {}, true, 13, "Сталь C245, Ry = 240 МПа"},
    {"Ry typed in: empty steel", [](core::DesignState& s) { s.steelName = QString(); }, true, 13,
     "Сталь , Ry = 240 МПа"},
    {"importance factor", [](core::DesignState& s) { s.gammaN = 0.95; }, true, 14,
     "Коэффициент надежности по назначению 0.95"},
    {"working-conditions factor", [](core::DesignState& s) { s.gammaC = 0.9; }, true, 15,
     "Коэффициент условий работы 0.90"},
    {"area, radii and mass", [](core::DesignState&) {}, true, 19, "Площадь A = 23.100 см^2"},
    {"radii labels", [](core::DesignState&) {}, true, 20, "ix = 3.080 см;       iy2 = 4.400 см"},
    {"crossed angles keep the report labels",
     [](core::DesignState& s) { s.sectionType = core::SectionType::EqualAnglesCross; }, true, 20,
     "ix = 3.080 см;       iy2 = 4.400 см"},
    {"mass", [](core::DesignState&) {}, true, 21, "Масса стержня 62.700 кг"},
    {"stress equal to Ry·γc is under-stress",
     [](core::DesignState& s) {
         // 240 × 0.95 = 228 exactly, so σ equals Ry·γc. The expected line shows that equality
         // falls on the "<" side, and deviation 0 prints as 0.00%.
         s.sigma = s.ry * s.gammaC;
         s.deviation = 0;
     },
     true, 26, "Sigma = 228.00 МПа < Ry * GammaC = 228 МПа"},
    {"0.00 % under-stress",
     [](core::DesignState& s) {
         s.sigma = s.ry * s.gammaC;
         s.deviation = 0;
     },
     true, 27, "Недонапряжение составляет 0.00%"},
    {"over-stress comparison",
     [](core::DesignState& s) {
         // 239.4 = 228 × 1.05, so the deviation of 5.0 set here matches σ. Above Ry·γc the sign
         // becomes ">" and the next line gives the over-stress verdict.
         s.sigma = 239.4;
         s.deviation = 5.0;
     },
     true, 26, "Sigma = 239.40 МПа > Ry * GammaC = 228 МПа"},
    {"over-stress verdict",
     [](core::DesignState& s) {
         s.sigma = 239.4;
         s.deviation = 5.0;
     },
     true, 27, "ПЕРЕНАПРЯЖЕНИЕ 5.00% - НЕДОПУСТИМО!"},
    {"λx equal to λu takes <", [](core::DesignState& s) { s.lambdaX = 150; }, true, 31,
     "LamdaX = 150.00 < Lu = 150.00"},
    {"λy above λu takes >", [](core::DesignState& s) { s.lambdaY = 150.01; }, true, 32,
     "LamdaY = 150.01 > Lu = 150.00"},
    {"angles 8509", [](core::DesignState&) {}, true, 18,
     "Сечение стержня из двух равнополочных уголков ГОСТ 8509-93 80x7"},
    {"unequal angles",
     [](core::DesignState& s) {
         s.sectionType = core::SectionType::UnequalAnglesLongLegs;
         s.sectionName = QStringLiteral("100x63x7");
     },
     true, 18, "Сечение стержня из двух неравнополочных уголков ГОСТ 8510-86 100x63x7"},
    {"tee",
     [](core::DesignState& s) {
         s.sectionType = core::SectionType::Tee;
         s.sectionName = q("10БТ1");
     },
     true, 18, "Сечение стержня из тавра ГОСТ 26020-83 10БТ1"},
    {"square hollow",
     [](core::DesignState& s) {
         s.sectionType = core::SectionType::SquareHollow;
         s.sectionName = QStringLiteral("80x80x4");
     },
     true, 18,
     "Сечение стержня из профиля гнутого замкнутого сварного кв. ГОСТ 30245-2003 80x80x4"},
    {"rectangular hollow",
     [](core::DesignState& s) {
         s.sectionType = core::SectionType::RectHollowB;
         s.sectionName = QStringLiteral("120x80x4");
     },
     true, 18,
     "Сечение стержня из профиля гнутого замкнутого сварного пр. ГОСТ 30245-2003 120x80x4"},
    {"pipe, default variant", [](core::DesignState& s) { pipe(s, 0); }, true, 18,
     "Сечение стержня из электросварных прямошовных труб ГОСТ 10704-91 D 114x4"},
    {"pipe, welded abridged", [](core::DesignState& s) { pipe(s, 2); }, true, 18,
     "Сечение стержня из электросварных прямошовных труб ГОСТ 10704-91 D 114x4"},
    {"pipe, seamless", [](core::DesignState& s) { pipe(s, 3); }, true, 18,
     "Сечение стержня из бесшовных горячекатанных труб ГОСТ 8732-78 D 114x4"},
    {"pipe, welded full", [](core::DesignState& s) { pipe(s, 4); }, true, 18,
     "Сечение стержня из электросварных прямошовных труб ГОСТ 10704-91 D 114x4"},
};

// Every entry of kLineCases runs as its own test of ReportLineCases.
INSTANTIATE_TEST_SUITE_P(Edges, ReportLineCases, ::testing::ValuesIn(kLineCases));

TEST(ReportLines, PipeDescriptionsEndInALatinD) {
    for (int variant : {0, 3}) {
        const QString d = report::sectionDescription(core::SectionType::Pipe, variant);
        ASSERT_FALSE(d.isEmpty());
        EXPECT_EQ(d.back(), QLatin1Char('D')) << variant;
    }
}

// ---- Summary table ---------------------------------------------------------

TEST(TableLines, HeadIsNineteenLinesWithTheRuledHead) {
    // The head's first 8 lines are the title block, and the head has 19 lines in all.
    const QStringList head = report::tableHead(chord());
    EXPECT_EQ(head, tableHeadLines());
    EXPECT_EQ(head.mid(0, 8), report::titleBlock(chord()));
    ASSERT_EQ(head.size(), 19);
    for (const QString& line : head.mid(11))
        EXPECT_EQ(line.size(), 96) << line.toStdString();
    // "MПa": Latin M and a around a Cyrillic П.
    EXPECT_TRUE(head[14].contains(QString::fromUtf16(u"  M\u041Fa  |GammaC,|")));
    EXPECT_TRUE(head[15].contains(QString::fromUtf16(u"|  M\u041Fa  |")));
}

// The tension row is built from the diagonal laid over the chord, the same pair the report files
// append.
TEST(TableLines, WorkedRowInCompressionAndTension) {
    EXPECT_EQ(report::tableRow(chord(), true), chordRow());
    core::DesignState s = chord();
    setDiagonal(s);
    EXPECT_EQ(report::tableRow(s, false), diagonalRow());
}

// Two lines of the head and the two first lines of a row must place their bars alike. The bars sit
// at 15 positions, so there are 14 columns between them.
TEST(TableLines, BarsOfTheRowStandUnderTheHead) {
    const QStringList head = report::tableHead(chord());
    const QStringList row = report::tableRow(chord(), true);
    for (const QString& line : {head[15], head[16], row[1], row[2]}) {
        ASSERT_EQ(line.size(), 96);
        QList<int> bars;
        for (int i = 0; i < line.size(); ++i)
            if (line[i] == QLatin1Char('|'))
                bars << i;
        // Column widths follow from these positions: 0 and 6 leave 5 characters for the force, and
        // 88 and 95 leave 6 for the last column.
        EXPECT_EQ(bars, QList<int>({0, 6, 14, 20, 26, 32, 38, 45, 52, 59, 65, 72, 80, 88, 95}))
            << line.toStdString();
    }
}

// A case for one column of the row's second line, with the same fresh-chord rule as LineCase.
struct ColumnCase {
    const char* what;
    std::function<void(core::DesignState&)> change;
    bool compression;
    int column; // 1 to 14
    const char* expected;
};

class TableColumnCases : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(TableColumnCases, Column) {
    const ColumnCase& c = GetParam();
    core::DesignState s = chord();
    c.change(s);
    // Splitting on '|' gives 16 pieces for the 15 bars. Piece 0 and piece 15 are the empty texts
    // outside the bars, and pieces 1 to 14 are the columns.
    const QStringList columns = report::tableRow(s, c.compression)[1].split(QLatin1Char('|'));
    ASSERT_EQ(columns.size(), 16); // empty texts before the first and after the last bar
    EXPECT_EQ(columns[c.column], q(c.expected)) << c.what;
}

// The force is rounded half to even, so 250.5 gives 250 and 251.5 gives 252. Compression adds a
// minus inside the same width. Effective lengths go from mm to cm before rounding: 2855 → 285.5 →
// 286, and 2845 → 284.5 → 284. In tension the φ column holds a dash, and λu is printed from
// lambdaLimit as it stands in the state.
const ColumnCase kColumnCases[] = {
    {"force 250.5 in tension to even", [](core::DesignState& s) { s.forceKn = 250.5; }, false, 1,
     "  250"},
    {"force 250.5 in compression to even", [](core::DesignState& s) { s.forceKn = 250.5; }, true, 1,
     " -250"},
    {"force 251.5 to even", [](core::DesignState& s) { s.forceKn = 251.5; }, false, 1, "  252"},
    {"lx 2855 mm -> 285.5 cm -> 286", [](core::DesignState& s) { s.effectiveLengthX = 2855; }, true,
     3, "  286"},
    {"lx 2845 mm -> 284.5 cm -> 284", [](core::DesignState& s) { s.effectiveLengthX = 2845; }, true,
     3, "  284"},
    {"ly 2855 mm", [](core::DesignState& s) { s.effectiveLengthY = 2855; }, true, 4, "  286"},
    {"tension has no φ", [](core::DesignState&) {}, false, 10, "  -  "},
    {"λu kept from the tension choice", [](core::DesignState& s) { s.lambdaLimit = 300; }, false, 9,
     " 300.0"},
    {"unification left blank", [](core::DesignState&) {}, true, 14, "      "},
};

INSTANTIATE_TEST_SUITE_P(Edges, TableColumnCases, ::testing::ValuesIn(kColumnCases));

// "-12500" is 6 characters but the force column between bars 0 and 6 holds 5. It is not cut: the
// line grows to 97 and every later bar moves one place right, while the last columns still end the
// line.
TEST(TableLines, AWideForceShiftsTheRestOfItsLine) {
    core::DesignState s = chord();
    s.forceKn = 12500;
    const QString line = report::tableRow(s, true)[1];
    EXPECT_TRUE(line.startsWith(q("|-12500|  23.10|"))) << line.toStdString();
    EXPECT_EQ(line.size(), 97);
    EXPECT_TRUE(line.endsWith(q("| 228.00|      |")));
}

// The type is given by its number, 1 to 9, and sectionTypeOfNumber turns it into the enum.
struct SectionCase {
    int typeNumber; // as the project file and the report give it
    int sortVariant;
    const char* name;
    const char* expected;
};

TEST(TableLines, SectionTextOfEveryType) {
    const SectionCase cases[] = {
        {1, 0, "80x7", "Два уголка 80x7 ГОСТ 8509-93"},
        {2, 1, "80x7", "Два уголка 80x7 ГОСТ 8509-93"},
        {3, 0, "100x63x7", "Два уголка 100x63x7 ГОСТ 8510-86"},
        {4, 0, "100x63x7", "Два уголка 100x63x7 ГОСТ 8510-86"},
        {5, 0, "10БТ1", "Тавр 10БТ1 ГОСТ 26020-83"},
        {6, 0, "80x80x4", "Профиль Гн. кв.80x80x4 ГОСТ 30245-2003"},
        {7, 0, "120x80x4", "Профиль Гн. пр.120x80x4 ГОСТ 30245-2003"},
        {8, 0, "120x80x4", "Профиль Гн. пр.120x80x4 ГОСТ 30245-2003"},
        {9, 0, "114x4", "Тр. D114x4 ГОСТ 10704-91"},
        {9, 2, "114x4", "Тр. D114x4 ГОСТ 10704-91"},
        {9, 3, "114x4", "Тр. D114x4 ГОСТ 8732-78"},
        {9, 4, "114x4", "Тр. D114x4 ГОСТ 10704-91"},
    };
    for (const SectionCase& c : cases) {
        core::DesignState s = chord();
        // The result is dereferenced without a check, so each number in the table must name a
        // type.
        s.sectionType = *core::sectionTypeOfNumber(c.typeNumber);
        s.catalogueVariant = std::uint8_t(c.sortVariant);
        s.sectionName = q(c.name);
        EXPECT_EQ(report::tableSectionText(s), q(c.expected))
            << c.typeNumber << "/" << c.sortVariant;
    }
    // "Тр. D": Cyrillic Т and р, Latin D.
    core::DesignState s = chord();
    s.sectionType = core::SectionType::Pipe;
    // Checks the prefix by code points: Cyrillic Т and р, a dot and space, then a Latin D.
    EXPECT_EQ(report::tableSectionText(s).left(5), QString::fromUtf16(u"\u0422\u0440. D"));
}

// "Профиль Гн. кв." is 15 characters. Adding 60 nines gives 75, which is cut to 70 and leaves 55
// nines.
TEST(TableLines, SectionTextIsCutTo70Characters) {
    core::DesignState s = chord();
    s.sectionType = core::SectionType::SquareHollow;
    s.sectionName = QString(60, QLatin1Char('9'));
    const QString text = report::tableSectionText(s);
    EXPECT_EQ(text, q("Профиль Гн. кв.") + QString(55, QLatin1Char('9')));
    EXPECT_EQ(text.size(), 70);
}

// With no steel name, the first line of the row still ends in the slash and space that would come
// before it.
TEST(TableLines, EmptySteelEndsTheFirstLineInASlash) {
    core::DesignState s = chord();
    s.steelName = QString();
    EXPECT_TRUE(report::tableRow(s, true)[0].endsWith(q("ГОСТ 8509-93 / ")));
}

} // namespace

// ---- The local checks under SP 16.13330.2017 ------------------------------

namespace localblock {

// Only the stability part of the checks is filled. The shape's figures yield the hef of 234 and
// bef of 81.25 shown in the expected block, and λ̄ 2.22 makes the stem fail.
calc::LocalChecks teeStemFails() {
    // 27.5БT1 at Ry 240, λ̄ 2.22 (hand figures in the calculation tests).
    calc::LocalStabilityInput in;
    in.code = calc::CodeSp16;
    in.Ry = 240;
    in.lambdaBar = 2.22;
    calc::LocalChecks c;
    c.stability = calc::localStability(calc::TeeShape{271.5, 220, 9.5, 13.5, 24}, in);
    return c;
}

} // namespace localblock

TEST(ReportLocalChecks, Sp16BlockAfterTheSlenderness) {
    core::DesignState s = chord();
    s.designCode = calc::CodeSp16;
    const QStringList l = report::memberLines(s, true, localblock::teeStemFails());
    // Lines 0 to 32 as ever, then the block, then the two empty lines and the last.
    EXPECT_EQ(l.mid(0, 33), report::memberLines(chord(), true).mid(0, 33));
    const QStringList block = {
        q(""),
        q("___ МЕСТНАЯ УСТОЙЧИВОСТЬ:"),
        q(""),
        // h_ef = 271.5 − 13.5 − 24 = 234; b_ef = (220 − 9.5)/2 − 24 = 81.25
        q("Стенка тавра, hef = 234.0 мм: Lamda_w = 0.841 > Lamda_uw = 0.694"),
        q("    по п. 7.3.2, табл. 9, ф. (29) СП 16.13330.2017"),
        q("Полка тавра, bef = 81.2 мм: Lamda_f = 0.205 < Lamda_uf = 0.582"),
        q("    по п. 7.3.8, табл. 10, ф. (37) СП 16.13330.2017"),
        q("МЕСТНАЯ УСТОЙЧИВОСТЬ СТЕНКИ НЕ ОБЕСПЕЧЕНА - НЕДОПУСТИМО!"),
    };
    EXPECT_EQ(l.mid(33, block.size()), block);
    // The block has 9 lines, so the report grows from 36 to 45.
    EXPECT_EQ(l.size(), 36 + block.size());
    // Indices 42 to 44 are the three empty strings that close every report.
    EXPECT_EQ(l.mid(33 + block.size()), QStringList(3));
}

// With compression false the net-section note comes first, then the filler plates. The 2456 mm is
// 80 × 30.7 mm, the 80·i of tension with the 3.07 passed here.
TEST(ReportLocalChecks, Sp16FillerPlatesAndTheTensionNote) {
    core::DesignState s = chord();
    s.designCode = calc::CodeSp16;
    calc::LocalChecks pair;
    pair.fillers = calc::fillerPlates(calc::CodeSp16, true, 3.07, 3000);
    EXPECT_EQ(report::localCheckLines(s, false, pair),
              (QStringList{q(""),
                           q("Сечение, ослабленное отверстиями, проверяется отдельно по площади "
                             "нетто (п. 7.1.1 СП 16.13330.2017)"),
                           q(""),
                           q("Прокладки: через не более 2456 мм, не менее 1 шт. (п. 7.2.6 СП "
                             "16.13330.2017)")}));
    // A section the catalogues do not hold: said, not guessed.
    EXPECT_EQ(report::localCheckLines(s, true, std::nullopt).last(),
              q("Местная устойчивость не проверена: сечения нет в сортаменте"));
}

// Under the two older codes the report keeps its form whatever the checks.
TEST(ReportLocalChecks, OlderCodesKeepTheirForm) {
    // The older codes ignore the local checks that are passed in. The report stays at its 36
    // lines, and no block is inserted.
    for (const int code : {int(calc::CodeSnip), int(calc::CodeSp)}) {
        core::DesignState s = chord();
        s.designCode = std::uint8_t(code);
        EXPECT_EQ(report::memberLines(s, true, localblock::teeStemFails()),
                  report::memberLines(s, true));
        EXPECT_EQ(report::memberLines(s, true).size(), 36);
    }
}

// "Масса стержня" is the member's: both angles of a pair. 2 ∟100×8 (12.25 kg/m)
// over 3 m: 73.50 kg (the program it replaces printed one angle, 36.75 kg).
TEST(ReportLines, MassOfAPairIsBothAngles) {
    // The search data feeds takeRow, which picks the catalogue row of 100 x 8. storeTakenRow then
    // writes that row's figures, mass included, into s.
    catalogue::SectionSearch m;
    m.sectionType = core::SectionType::EqualAnglesT;
    m.force = 300;
    m.length = m.lx = m.ly = 3000;
    m.steel = QStringLiteral("C245");
    m.ry = 240;
    m.limitRule = core::Landa180Minus60a;
    m.gusset = 10;
    core::DesignState s = chord();
    s.sectionType = core::SectionType::EqualAnglesT;
    s.lengthMm = 3000;
    catalogue::storeTakenRow(
        s,
        catalogue::takeRow(
            catalogue::GridList::EqualShort,
            catalogue::findDesignation(catalogue::GridList::EqualShort, QStringLiteral("100 x 8")),
            m),
        false);
    EXPECT_EQ(report::memberLines(s, true)[21], q("Масса стержня 73.500 кг"));
    s.sectionType = core::SectionType::Tee; // one profile: the catalogue's mass per metre
    // 44.5 kg/m over 3000 mm gives 133.5 kg for the single tee.
    s.mass = calc::sectionMass(core::SectionType::Tee, 44.5, 3000);
    EXPECT_EQ(report::memberLines(s, true)[21], q("Масса стержня 133.500 кг"));
}

// The results window's block of the local checks, for the member of a design
// state: the governing element with its clause and the verdict; the filler
// plates of a pair; the note on the net section in tension.
TEST(ResultTextsLocalChecks, GoverningElementVerdictAndFillerPlates) {
    // Unset fields keep their defaults. The checks are driven by the code, the section type and
    // name, Ry and λ.
    core::DesignState s;
    s.designCode = calc::CodeSp16;
    s.sectionType = core::SectionType::Tee;
    s.sectionName = QStringLiteral("27.5БT1");
    s.ry = 240;
    // Dividing by √(Ry/E), with E 206000 MPa, makes λ̄ = λ·√(Ry/E) come out at 2.22, the same as
    // teeStemFails.
    s.lambdaMax = 2.22 / std::sqrt(240.0 / 206000); // λ̄ = 2.22
    s.forceKn = 900;
    s.area = 56.685;
    report::ResultTexts t = report::resultTexts(s, true);
    EXPECT_EQ(t.localTitle, QStringLiteral(" Местная устойчивость "));
    // The window rounds to two places: 0.841 and 0.694 of the report block become 0.84 and 0.69.
    EXPECT_EQ(t.localCheck, QStringLiteral("Стенка тавра: λ̄w = 0.84 > 0.69 (п. 7.3.2, табл. 9, "
                                           "ф. (29) СП 16.13330.2017)"));
    EXPECT_EQ(t.localVerdict,
              QStringLiteral("Местная устойчивость стенки не обеспечена - недопустимо!"));
    EXPECT_TRUE(t.localFails);
    // A single tee has no filler plates, so the text is empty.
    EXPECT_TRUE(t.fillerPlates.isEmpty());

    // 2 ∟100×8 in a T under SNiP, 3 m: legs 80/8 → 0.341 ≤ 0.456; plates every 1228 mm, 2.
    s.designCode = calc::CodeSnip;
    s.sectionType = core::SectionType::EqualAnglesT;
    s.catalogueVariant = core::SortDefault;
    s.sectionName = QStringLiteral("100 x 8");
    // This λ makes λ̄ = 0.5.
    s.lambdaMax = 0.5 / std::sqrt(240.0 / 206000);
    s.lengthMm = 3000;
    t = report::resultTexts(s, true);
    EXPECT_EQ(t.localCheck, QStringLiteral("Полка уголка: λ̄f = 0.34 ≤ 0.46 (п. 8.3.7, табл. 9, "
                                           "ф. (33) СП 53-102-2004)"));
    EXPECT_EQ(t.localVerdict, QStringLiteral("Местная устойчивость обеспечена"));
    EXPECT_FALSE(t.localFails);
    EXPECT_EQ(t.fillerPlates, QStringLiteral("Прокладки: через не более 1228 мм, не менее 2 шт. "
                                             "(п. 8.2.6 СП 53-102-2004)"));

    // The same pair in tension swaps the title and the check for the net-section note and leaves
    // no verdict. The plate spacing doubles from 1228 to 2456 mm and the count falls from 2 to 1.
    t = report::resultTexts(s, false); // tension: 80·i, no local stability
    EXPECT_EQ(t.localTitle, QStringLiteral(" Прочность сечения нетто "));
    EXPECT_EQ(t.localCheck, QStringLiteral("Сечение, ослабленное отверстиями, проверяется отдельно "
                                           "по площади нетто (п. 5.1 СНиП II-23-81*)"));
    EXPECT_TRUE(t.localVerdict.isEmpty());
    EXPECT_EQ(t.fillerPlates, QStringLiteral("Прокладки: через не более 2456 мм, не менее 1 шт. "
                                             "(п. 8.2.6 СП 53-102-2004)"));
}
