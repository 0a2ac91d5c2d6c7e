#pragma once
// All working data of one member being designed, as a value. The main window
// owns the member of its windows (MemberWorkflow); the batch and the project
// window design each member on a value of their own. The steps, windows and
// routines that read or write a member are handed its state; none reaches a
// state of its own accord. Nothing is saved; a state starts from the defaults
// below.
//
// Units: forces kN; lengths mm; radii of gyration and centroid distances cm;
// areas cm²; stresses, Ry and E MPa; plate thicknesses mm; masses kg.

#include "common/BoundedString.h"
#include "core/SectionType.h"

#include <cstdint>
#include <QString>

namespace core {

// Catalogue variants chosen in the main window's section drop-down.
enum SortVariantCode : std::uint8_t {
    SortDefault = 0,
    SortEqualAngles8509 = 1,
    SortPipesWeldedShort = 2, // GOST 10704-91, abridged list
    SortPipesSeamless = 3,    // GOST 8732-78
    SortPipesWeldedFull = 4   // GOST 10704-91, full list
};

// Limit-slenderness rules.
enum LandaTypeCode : std::uint8_t {
    LandaNone = 0,        // before the first additional-data step
    Landa180Minus60a = 1, // compression, 180 − 60α
    Landa120 = 2,         // compression, 120
    Landa210Minus60a = 3, // compression, 210 − 60α
    Landa220 = 4,         // compression, 220
    LandaTension = 5,     // tension: lambdaLimit holds the chosen value
    LandaTypedIn = 66     // compression limit typed in by the user
};

struct DesignState {
    // Member input
    common::BoundedString<50> memberName;
    double forceKn = 0;  // design axial force N, kN (magnitude)
    double lengthMm = 0; // geometric length, mm
    double muX = 0;      // effective-length factors
    double muY = 0;
    double effectiveLengthX = 0; // μx × length, mm
    double effectiveLengthY = 0; // μy × length, mm

    // Design coefficients and steel
    std::int32_t elasticModulus = 206000;                         // E, MPa
    double ry = 230.0;                                            // design resistance Ry, MPa
    common::BoundedString<10> steelName = QStringLiteral("C235"); // empty when Ry was typed in
    double gammaN = 1.0;                                          // importance factor γn
    double gammaC = 1.0;                                          // working-conditions factor γc
    double assumedSlenderness = 90.0; // for the first estimate of the required area
    double lambdaLimit = 0;           // limit slenderness λu
    std::uint8_t limitRule = LandaNone;

    // Passport and files
    common::BoundedString<15> reportFileName = QStringLiteral("Noname");
    QString tableFileName;
    common::BoundedString<50> projectCode;
    common::BoundedString<50> author;
    common::BoundedString<50> organisation;
    common::BoundedString<20> codeName; // the design code as the passport names it
    std::uint8_t designCode = 0;        // 0 SNiP II-23-81*, 1 SP 53-102-2004, 2 SP 16.13330.2017

    // Section type and catalogue choice
    SectionType sectionType = SectionType::None;
    std::uint8_t curveType = 0; // 1 curve a, 2 b, 3 c (SP 53-102-2004, SP 16.13330.2017)
    std::uint8_t catalogueVariant = SortDefault;
    double requiredArea = 0; // cm²
    double requiredIx = 0;   // required radii of gyration, cm
    double requiredIy = 0;

    // Chosen section
    common::BoundedString<60> sectionName;
    double area = 0;            // whole section (both angles of a pair), cm²
    double ix = 0;              // cm
    double iy = 0;              // cm
    double rolledThickness = 0; // the thickness governing Ry, mm
    double massPerMetre = 0;    // kg/m
    double mass = 0;            // member mass, kg
    bool sectionTaken = false;
    double gussetThickness = 0; // mm

    // Check results
    double lambdaX = 0;
    double lambdaY = 0;
    double lambdaMax = 0;
    double lambdaBar = 0; // conditional slenderness λ̄, working store of the φ routines
    double phi = 0;
    double alpha = 0;     // α held within [0.5, 1.0]
    double sigma = 0;     // MPa
    double deviation = 0; // of σ from Ry·γc, %
};

} // namespace core
