/*
 * Turns a grid row's cell texts into a section record, stores it in the design state and writes
 * the automatic mode's verdict texts. CellReader converts cells and remembers the first one that
 * is not a number. sectionOfRow reads each family by the column constants below and returns an
 * error instead of a record when a cell is bad. evaluateRow writes to the design state only after
 * a successful read. checkCurrentSection runs the stress check on what was stored and derives the
 * two verdicts from it.
 */
#include "RowEvaluation.h"

#include "calc/MemberFormulas.h"
#include "calc/RodCalc.h"
#include "common/NumberFormat.h"
#include "common/TextToReal.h"
#include "core/DesignState.h"

namespace catalogue {

namespace {

// Column numbers of the grids.
namespace eq { // equal angles
// The pair column 9 of equal angles and 11 of unequal angles are the columns that pairRadiusColumn
// fills. Column 7 of equal angles is the one crossRadiusTexts writes.
constexpr int b = 0, t = 1, A = 3, ix = 5, ix0 = 6, iy0 = 7, mass = 8, pair = 9;
}
namespace uneq { // unequal angles
constexpr int B = 0, b = 1, t = 2, A = 4, mass = 5, ix = 8, iy = 9, pair = 11;
}
namespace tee {
constexpr int name = 0, d = 3, t = 4, A = 6, ix1 = 8, iy = 9, mass = 10;
}
namespace pipe {
constexpr int D = 0, t = 1, A = 2, i = 5, mass = 6;
}
namespace sq {
constexpr int name = 0, A = 1, i = 4, mass = 5;
}
namespace rect {
constexpr int name = 0, A = 1, ix = 3, iy = 5, mass = 6;
}

// Reads the numeric cells an evaluation needs before anything is written, so a
// cell that is empty or not a number leaves the design state as it was.
class CellReader {
public:
    explicit CellReader(const RowCells& cells) : cells_(cells) {}

    // A bad cell reads as 0 and only the first bad column is kept, so all reads can finish before
    // the row is rejected.
    double operator()(int column) {
        const QString text = cells_(column);
        double value = 0;
        if (!common::tryTextToReal(text, value)) {
            if (bad_ < 0)
                bad_ = column;
            return 0;
        }
        return value;
    }
    QString text(int column) const { return cells_(column); }
    int badColumn() const { return bad_; }

private:
    const RowCells& cells_;
    int bad_ = -1;
};

RowSection failure(CatalogueFamily family, int badColumn) {
    RowSection r;
    const bool pairColumn = (family == CatalogueFamily::EqualAngles && badColumn == eq::pair) ||
                            (family == CatalogueFamily::UnequalAngles && badColumn == uneq::pair);
    // An unreadable pair column means it was left blank because no gusset thickness was chosen.
    if (pairColumn)
        r.error = QStringLiteral("Радиус инерции пары уголков не вычислен: сначала выберите "
                                 "толщину фасонки (кнопка «Выбор толщины фасонки»).");
    else
        r.error = QStringLiteral("В строке сортамента нет числа в столбце %1: сечение не "
                                 "может быть рассчитано.")
                      .arg(badColumn + 1);
    return r;
}

} // namespace

double thicknessFromDesignation(const QString& designation, bool* ok) {
    // The text is cut to 12 characters first. The loop then drops everything up to each of the
    // first two 'x' characters: "40x40x2.5" becomes "40x2.5", then "2.5". A name with one 'x'
    // yields its second number, and a name with none is converted whole.
    QString rest = num::cut(designation, 12);
    for (int k = 0; k < 2; ++k) {
        const int x = int(rest.indexOf(QLatin1Char('x')));
        if (x >= 0)
            rest.remove(0, x + 1);
    }
    double value = 0;
    const bool converted = common::tryTextToReal(rest, value);
    // `ok` may be null, and a failed conversion returns 0.
    if (ok)
        *ok = converted;
    return converted ? value : 0;
}

QString rowDesignation(CatalogueFamily family, const RowCells& cells) {
    switch (family) {
    case CatalogueFamily::EqualAngles:
        return cells(eq::b) + QStringLiteral(" x ") + cells(eq::t);
    case CatalogueFamily::UnequalAngles:
        return cells(uneq::B) + QStringLiteral(" x ") + cells(uneq::b) + QStringLiteral(" x ") +
               cells(uneq::t);
    case CatalogueFamily::Tees:
        return cells(tee::name);
    case CatalogueFamily::Pipes:
        // The two leading spaces belong to the pipe's name, as in "  1020 x 9".
        return QStringLiteral("  ") + cells(pipe::D) + QStringLiteral(" x ") + cells(pipe::t);
    case CatalogueFamily::SquareHollow:
        return cells(sq::name);
    case CatalogueFamily::RectHollow:
        return cells(rect::name);
    }
    return {};
}

RowSection sectionOfRow(CatalogueFamily family, const RowCells& cells, const RowReading& reading) {
    const core::SectionType type = reading.sectionType;
    CellReader read(cells);
    double massM = 0, tst = 0, area = 0;
    // The held radii stay when the family gives no radii for the section type.
    double ix = reading.heldIx, iy = reading.heldIy;

    switch (family) {
    case CatalogueFamily::EqualAngles:
        massM = read(eq::mass);
        // The area of both angles is always used for the equal-angle family, whatever the type.
        area = 2 * read(eq::A);
        tst = read(eq::t);
        // The full list is read as a pair even when the section type is a cross.
        if (reading.fullEqualAngleList || type == core::SectionType::EqualAnglesT) {
            ix = read(eq::ix);
            iy = read(eq::pair); // pair radius written by the gusset step
        } else if (type == core::SectionType::EqualAnglesCross) {
            ix = read(eq::ix0);
            iy = read(eq::iy0); // overwritten by the chooser with the cross radius
        }
        break;
    case CatalogueFamily::UnequalAngles:
        massM = read(uneq::mass);
        tst = read(uneq::t);
        if (type == core::SectionType::UnequalAnglesShortLegs ||
            type == core::SectionType::UnequalAnglesLongLegs) {
            // With the short legs together, ix is taken from the iy column; with the long legs
            // together, from the ix column.
            ix = read(type == core::SectionType::UnequalAnglesShortLegs ? uneq::iy : uneq::ix);
            iy = read(uneq::pair);
        }
        area = 2 * read(uneq::A);
        break;
    case CatalogueFamily::Tees: {
        massM = read(tee::mass);
        ix = read(tee::ix1);
        iy = read(tee::iy);
        area = read(tee::A);
        const double flange = read(tee::t);
        const double web = read(tee::d);
        // The thicker of the flange and the web governs Ry. For example, flange 12 and web 8 give
        // 12.
        tst = flange > web ? flange : web;
        break;
    }
    case CatalogueFamily::Pipes:
        massM = read(pipe::mass);
        tst = read(pipe::t);
        ix = iy = read(pipe::i);
        area = read(pipe::A);
        break;
    case CatalogueFamily::SquareHollow: {
        massM = read(sq::mass);
        ix = iy = read(sq::i);
        bool ok = false;
        // The name is taken as text and bypasses CellReader, so a missing thickness fails at once,
        // naming the name column.
        tst = thicknessFromDesignation(read.text(sq::name), &ok);
        if (!ok)
            return failure(family, sq::name);
        area = read(sq::A);
        break;
    }
    case CatalogueFamily::RectHollow: {
        massM = read(rect::mass);
        if (type == core::SectionType::RectHollowA) {
            ix = read(rect::ix);
            iy = read(rect::iy);
        } else if (type == core::SectionType::RectHollowB) { // turned by a quarter
            ix = read(rect::iy);
            iy = read(rect::ix);
        }
        bool ok = false;
        tst = thicknessFromDesignation(read.text(rect::name), &ok);
        if (!ok)
            return failure(family, rect::name);
        area = read(rect::A);
        break;
    }
    }

    // Any bad numeric cell rejects the whole row, and nothing has been written yet.
    if (read.badColumn() >= 0)
        return failure(family, read.badColumn());

    RowSection r;
    r.ok = true;
    r.section = {rowDesignation(family, cells), area, ix, iy, tst, massM};
    return r;
}

Verdicts sectionVerdicts(double Ry, double gammaC, double sigma, double landaMax, double landaU) {
    // (The under-stress text is the program's own spelling.)
    Verdicts v;
    // Equality counts as under-stress, the favourable side.
    v.stress = (Ry * gammaC < sigma ? QStringLiteral("Перенапряжение ")
                                    : QStringLiteral("Недонаряжение ")) +
               num::fixed(calc::deviation(Ry, sigma, gammaC), 5, 2) + QStringLiteral("%");
    // λmax equal to λu also counts as the favourable side.
    v.slenderness = (landaMax > landaU ? QStringLiteral("Перенапряжение по гибкости ")
                                       : QStringLiteral("Недонапряжение по гибкости ")) +
                    num::fixed(calc::deviation(landaMax, landaU, gammaC), 5, 2) +
                    QStringLiteral("%");
    return v;
}

EvaluationResult evaluateRow(core::DesignState& ds, CatalogueFamily family, const RowCells& cells,
                             bool fullEqualAngleList) {
    // The design state's current ix and iy are passed as the held radii.
    const RowSection r =
        sectionOfRow(family, cells, {ds.sectionType, fullEqualAngleList, ds.ix, ds.iy});
    // On failure the design state is returned untouched.
    if (!r.ok)
        return {false, r.error};
    const SectionRecord& s = r.section;
    ds.massPerMetre = s.massM;
    ds.mass = calc::Mass_Calc(ds.massPerMetre, ds.lengthMm);
    // The mass of one profile is multiplied by the number of profiles the section type uses.
    ds.mass *= calc::profilesInSection(ds.sectionType); // both angles of a pair or a cross
    ds.rolledThickness = s.tst;
    ds.ix = s.ix;
    ds.iy = s.iy;
    ds.area = s.area;
    ds.sectionName = s.name;
    ds.sectionTaken = true;
    return {};
}

Verdicts checkCurrentSection(core::DesignState& ds, bool tension) {
    const calc::StressCheck check = calc::stressCheck(calc::sectionCheckInput(ds, tension));
    // The general results are stored first; only tension then writes the slenderness values
    // separately.
    calc::storeStressCheck(ds, check, tension);
    if (tension) {
        ds.lambdaX = check.slenderness.x;
        ds.lambdaY = check.slenderness.y;
        ds.lambdaMax = check.slenderness.max;
    }
    // The verdicts use the values just stored by the check.
    const Verdicts v = sectionVerdicts(ds.ry, ds.gammaC, ds.sigma, ds.lambdaMax, ds.lambdaLimit);
    // ds.deviation ends up holding the slenderness deviation, not the stress deviation.
    ds.deviation = calc::deviation(ds.lambdaMax, ds.lambdaLimit, ds.gammaC);
    return v;
}

QString requiredRadiusText(const QString& prefix, double radius) {
    // For example, radius 3.3333 prints as "3.333", followed by " см" after the prefix.
    return prefix + num::cut(num::fixed(radius, 2, 3), 7) + QStringLiteral(" см");
}

} // namespace catalogue
