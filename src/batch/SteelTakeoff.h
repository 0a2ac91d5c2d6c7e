#pragma once
// The steel takeoff of a project ("Ведомость расхода стали"): the rolled
// sections of the designed members grouped by section family, designation and
// steel grade, with the number of members, their total length and mass, the
// subtotals by family and by grade and the project total. Only the members'
// own rolled sections count: no gussets, welds or bolts.

#include "core/SectionType.h"
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

namespace batch {

struct Member;
struct MemberOutcome;
struct Project;
struct RunResult;

// One member as the takeoff counts it.
struct TakeoffItem {
    QString family;      // section family, as the project window names it
    QString designation; // as the catalogue window shows it ("90 x 9", "20ШТ1")
    QString steel;       // grade; empty for a typed-in Ry
    double lengthM = 0;  // geometric length of the member, m
    double massKg = 0;   // steel mass of the member (both angles of a pair), kg
};

struct TakeoffGroup {
    QString family, designation, steel;
    int members = 0;
    double lengthM = 0;
    double massKg = 0;
};

struct TakeoffSubtotal {
    QString key; // the family or the grade ("" for a typed-in Ry)
    int members = 0;
    double massKg = 0;
};

struct Takeoff {
    // By family (in the order of the section types), then designation (by its
    // numbers: "90 x 9" before "100 x 7"), then grade.
    std::vector<TakeoffGroup> groups;
    std::vector<TakeoffSubtotal> byFamily; // in the order of the groups
    std::vector<TakeoffSubtotal> bySteel;  // grades in name order
    int members = 0;
    double totalKg = 0;
};

// The family of a section type and catalogue variant, e.g. "Уголки
// равнополочные ГОСТ 8509-93" for types 1 and 2.
QString takeoffFamily(core::SectionType sectionType, int sortVariant);

Takeoff steelTakeoff(const std::vector<TakeoffItem>& items);

// The members written to the report by a run (a failing explicit designation
// that is written counts; a member left out of the files does not).
std::vector<TakeoffItem> takeoffItems(const Project& project, const RunResult& result);
// One member's item: none when the member is not written.
std::optional<TakeoffItem> takeoffItem(const Member& member, const MemberOutcome& outcome);

// The takeoff as CSV: UTF-8, the header line
// "family,designation,steel,members,length_m,mass_kg", one line per group,
// point decimals (length to 0.001 m, mass to 0.1 kg), fields with a comma or
// a quote quoted; no subtotal or total lines. Lines end with LF.
QByteArray takeoffCsv(const Takeoff& takeoff);

} // namespace batch
