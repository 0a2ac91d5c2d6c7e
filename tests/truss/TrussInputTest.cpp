// The project file's "truss" object: written and read back unchanged, each
// fault of its form named by its field, and the truss built from it into the
// members the batch designs, before the members listed.

#include "truss/TrussInput.h"
#include "batch/BatchProject.h"
#include "batch/Messages.h"
#include "truss/TrussBuild.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>

using namespace truss;

namespace {

// Joins every message's English text with newlines, so a failed assertion shows each fault that
// was read and not only how many there were.
std::string texts(const batch::InputMessages& errors) {
    return batch::messageTexts(errors, batch::Language::English).join('\n').toStdString();
}

// A passport whose design code is its only field set; the build tests all pass the default 0.
batch::Passport passport(int designCode = 0) {
    batch::Passport p;
    p.designCode = designCode;
    return p;
}

// Checks the default input and a triangle that changes every group of fields off the defaults.
// Equality is tested on the whole TrussInput, so any field that is not written or not read fails
// the case.
TEST(TrussInput, WrittenAndReadBackUnchanged) {
    TrussInput triangle = defaultInput();
    triangle.outline.chords = Chords::Triangle;
    triangle.outline.web = Web::Fink;
    triangle.outline.height = 4.5;
    triangle.loading.extra = {{3, 1.5, -20}, {7, 0, -12.25}};
    triangle.options.web = WebGrouping::Mirrored;
    triangle.defaults.steel = QStringLiteral("C345");
    triangle.defaults.gammaN = 1.1;
    triangle.defaults.assumedSlenderness = 120;
    triangle.defaults.upperChord = {5, 0};
    triangle.defaults.web = {1, 1};
    for (const TrussInput& input : {defaultInput(), triangle}) {
        // Written to text and parsed again, so the read sees exactly what a saved file would hold,
        // number formatting included.
        const QByteArray text = QJsonDocument(inputJson(input)).toJson();
        const InputRead read = readInput(QJsonDocument::fromJson(text).object());
        ASSERT_TRUE(read.ok()) << texts(read.errors);
        EXPECT_TRUE(read.input == input) << text.toStdString();
    }
    // The slope is written only where it applies.
    EXPECT_FALSE(inputJson(triangle).contains(QStringLiteral("slope")));
}

// Each case changes one key of the default input's JSON and expects exactly one error, with that
// field path and code. An undefined value removes the key instead of replacing it.
TEST(TrussInput, EachFaultNamedByItsField) {
    struct Case {
        const char* key;
        QJsonValue value; // undefined: the key removed
        const char* field;
        batch::InputCode code;
    };
    using C = batch::InputCode;
    // List indices in field paths count from 1, so the first node force is "[1]". The slope is
    // missing only because the default outline is trapezoidal. The 41 panels show that a whole
    // number out of range also reports NotWhole.
    const Case cases[] = {
        {"span", QJsonValue::Undefined, "truss.span", C::Missing},
        {"span", QStringLiteral("24"), "truss.span", C::NotANumber},
        {"outline", QStringLiteral("round"), "truss.outline", C::NotOneOf},
        {"web", 3, "truss.web", C::NotOneOf},
        {"panels", 8.5, "truss.panels", C::NotWhole},
        {"panels", 41, "truss.panels", C::NotWhole},
        {"slope", QJsonValue::Undefined, "truss.slope", C::Missing}, // trapezoidal
        {"steel", 245, "truss.steel", C::NotAText},
        {"steel", QJsonValue::Undefined, "truss.steel", C::Missing},
        {"web_groups", QStringLiteral("pairs"), "truss.web_groups", C::NotOneOf},
        {"node_forces", QJsonObject{}, "truss.node_forces", C::NotAList},
        {"node_forces", QJsonArray{QJsonObject{{"fy", -5}}}, "truss.node_forces[1].node",
         C::Missing},
        {"node_forces", QJsonArray{QJsonObject{{"node", 2}, {"fz", 1}}}, "truss.node_forces[1].fz",
         C::UnknownField},
        {"upper_chord", QJsonObject{{"type", 10}}, "truss.upper_chord.type", C::NotWhole},
        {"lower_chord", 1, "truss.lower_chord", C::NotAnObject},
        {"roof", 3.5, "truss.roof", C::UnknownField},
    };
    // Each case starts from a fresh default object, so one case's fault never carries into the
    // next.
    for (const Case& c : cases) {
        QJsonObject o = inputJson(defaultInput());
        if (c.value.isUndefined())
            o.remove(QString::fromLatin1(c.key));
        else
            o.insert(QString::fromLatin1(c.key), c.value);
        const InputRead read = readInput(o);
        // A count other than one ends the whole test here, before errors[0] is read.
        ASSERT_EQ(read.errors.size(), 1u) << c.key << ": " << texts(read.errors);
        EXPECT_EQ(read.errors[0].field, QString::fromLatin1(c.field)) << c.key;
        EXPECT_EQ(read.errors[0].code, c.code) << c.key << ": " << texts(read.errors);
    }
    // A parallel-chord truss needs no slope.
    TrussInput parallel = defaultInput();
    parallel.outline.chords = Chords::Parallel;
    EXPECT_TRUE(readInput(inputJson(parallel)).ok());
    // A JSON array where the truss object is expected is refused at the top level as NotAnObject.
    EXPECT_EQ(readInput(QJsonArray{}).errors.at(0).code, C::NotAnObject);
}

// The engineers' trial truss: 24 m trapezoidal, 8 panels with verticals.
TEST(TrussBuild, TrialTrussBecomesNamedMembersWithChordSections) {
    const BuiltTruss b = buildTruss(defaultInput(), passport());
    ASSERT_TRUE(b.ok()) << texts(b.errors);
    // 8 + 8 chord panels, 8 diagonals, 9 verticals.
    ASSERT_EQ(b.projectMembers.size(), 33u);
    // Members follow role order: upper chord panels at 0 to 7, lower at 8 to 15, diagonals from
    // 16, and the ninth vertical last at 32.
    EXPECT_EQ(b.projectMembers[0].name, QStringLiteral("ВП1"));
    EXPECT_EQ(b.projectMembers[8].name, QStringLiteral("НП1"));
    EXPECT_EQ(b.projectMembers[16].name, QStringLiteral("Р1"));
    EXPECT_EQ(b.projectMembers[32].name, QStringLiteral("С9"));
    for (std::size_t i = 0; i < b.projectMembers.size(); ++i) {
        const batch::Member& m = b.projectMembers[i];
        // Project member numbers count from 1 in this same order.
        EXPECT_EQ(m.number, int(i) + 1);
        // The force is the statics' own, to the field's 0.01 kN.
        EXPECT_NEAR(m.force, std::abs(b.solution.forces[std::size_t(b.members.members[i].bar)]),
                    0.005)
            << m.name.toStdString();
    }
    // Each chord is one section over its length: the group's row on every
    // member, also in the member's object.
    for (const int g : {0, 1}) {
        // Groups 0 and 1 are the two chords; a row of 0 or more means a section row was chosen for
        // the group.
        const GroupSection& section = b.groups[std::size_t(g)];
        ASSERT_GE(section.row, 0);
        for (const int k : b.members.groups[std::size_t(g)].members) {
            EXPECT_EQ(b.projectMembers[std::size_t(k)].row, section.row);
            // A chord member carries its group's fixed row and is not flagged lightest.
            EXPECT_FALSE(b.projectMembers[std::size_t(k)].lightest);
            EXPECT_EQ(b.memberJson[std::size_t(k)]["section"]["designation"].toString(),
                      section.designation);
        }
    }
}

// Each input breaks one rule. Only the first error's code and its Russian text are checked, and a
// refused build always leaves the project members empty.
TEST(TrussBuild, RefusedWithTheFirstReason) {
    TrussInput wide = defaultInput();
    wide.outline.span = 100;
    TrussInput loaded = defaultInput();
    loaded.loading.extra = {{99, 0, -10}};
    TrussInput braces = defaultInput();
    braces.options.upperBraces = 0.1;
    TrussInput many = defaultInput(); // more than the project file takes back
    // One force more than the limit, all on node 2; the expected text reads 200 allowed and 201
    // given.
    many.loading.extra.assign(kMaxNodeForces + 1, NodeForce{2, 0, -1});
    TrussInput steel = defaultInput();
    steel.defaults.steel = QStringLiteral("C999");
    struct Case {
        TrussInput input;
        batch::InputCode code;
        const char* says;
    };
    const Case cases[] = {
        {wide, batch::InputCode::TrussRefused, "Пролет фермы должен быть от 6 до 60 м"},
        {loaded, batch::InputCode::TrussRefused, "узла 99 в ферме нет"},
        {braces, batch::InputCode::TrussRefused, "Расстояние между связями верхнего пояса"},
        {many, batch::InputCode::TrussRefused, "не больше 200; задано 201"},
        {steel, batch::InputCode::UnknownSteel, "C999"},
    };
    for (const Case& c : cases) {
        const BuiltTruss b = buildTruss(c.input, passport());
        ASSERT_FALSE(b.ok());
        EXPECT_EQ(b.errors.front().code, c.code) << texts(b.errors);
        EXPECT_TRUE(batch::messageText(b.errors.front(), batch::Language::Russian)
                        .contains(QString::fromUtf8(c.says)))
            << batch::messageText(b.errors.front(), batch::Language::Russian).toStdString();
        EXPECT_TRUE(b.projectMembers.empty());
    }
}

TEST(TrussBuild, ProjectFileTrussMembersComeBeforeTheListed) {
    // Mirrors a project load: truss members are added only when the project JSON loaded without
    // errors, so a load fault comes back without any build.
    const auto load = [](const QJsonObject& root) {
        batch::Loaded loaded = batch::loadProjectJson(QJsonDocument(root).toJson());
        if (loaded.errors.empty())
            addTrussMembers(loaded);
        return loaded;
    };
    const QJsonObject passportJson{{"norms", QStringLiteral("СП 16.13330.2017")}};
    // A complete tension member, used as the one listed entry after the truss's members.
    const QJsonObject listed{{"name", "Связь"},
                             {"force", 50},
                             {"length", 6000},
                             {"mu_x", 1},
                             {"mu_y", 1},
                             {"kind", "tension"},
                             {"gamma_n", 1},
                             {"gamma_c", 1},
                             {"steel", "C245"},
                             {"limit", QJsonObject{{"value", 400}}},
                             {"section", QJsonObject{{"type", 1}, {"designation", "lightest"}}}};
    // A truss alone: no members list needed.
    const batch::Loaded alone =
        load({{"passport", passportJson}, {"truss", inputJson(defaultInput())}});
    ASSERT_TRUE(alone.errors.empty()) << texts(alone.errors);
    // The same 33 members as the build test, with no members array in the file.
    EXPECT_EQ(alone.project.members.size(), 33u);

    const batch::Loaded both = load({{"passport", passportJson},
                                     {"truss", inputJson(defaultInput())},
                                     {"members", QJsonArray{listed}}});
    ASSERT_TRUE(both.errors.empty()) << texts(both.errors);
    // 33 truss members plus 1 listed gives 34. The truss members come first, and the listed one is
    // renumbered 34 after them.
    ASSERT_EQ(both.project.members.size(), 34u);
    EXPECT_EQ(both.project.members.front().name, QStringLiteral("ВП1"));
    EXPECT_EQ(both.project.members.back().name, QStringLiteral("Связь"));
    EXPECT_EQ(both.project.members.back().number, 34);

    // Without a truss the members stay required; a truss must be an object.
    EXPECT_EQ(load({{"passport", passportJson}}).errors.at(0).code, batch::InputCode::Missing);
    // A number in place of the truss object is reported against the field "truss", even with a
    // valid members list.
    EXPECT_EQ(load({{"passport", passportJson}, {"truss", 1}, {"members", QJsonArray{listed}}})
                  .errors.at(0)
                  .field,
              QStringLiteral("truss"));
    // A fault of the truss is named in the project's messages.
    QJsonObject bad = inputJson(defaultInput());
    // A support height of 20 m on the default 24 m span is still a number, so the read accepts it.
    // The build then refuses it because it lies above the L/4 = 6 m limit.
    bad.insert("height", 20);
    const batch::Loaded refused = load({{"passport", passportJson}, {"truss", bad}});
    // The build fault is the only message, and it comes with the TrussRefused code.
    ASSERT_EQ(refused.errors.size(), 1u);
    EXPECT_EQ(refused.errors[0].code, batch::InputCode::TrussRefused);
}

} // namespace
