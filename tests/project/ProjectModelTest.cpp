// The project model on small fixtures: edits and their checks, the messages
// of refused edits, undo and redo, adding, copying, removing and moving
// members, the passport, CSV import, the section taken in the results window,
// the project file written back, and the design of every member against
// kelvor-batch --json for the same file.

#include "project/ProjectModel.h"
#include "core/DesignState.h"
#include "project/DesignSeam.h"
#include "ProjectTestSupport.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>
#include <thread>

namespace {

using namespace project;
using namespace project_test;

class ProjectModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&model, &ProjectModel::editRefused,
                         [this](const QString& message) { refused << message; });
        model.setDesigner(batchDesignEngine().design);
        ASSERT_TRUE(model.load(readAll(fixture("small.json"))).isEmpty());
    }

    QString text(int row, int column) const { return model.index(row, column).data().toString(); }
    bool edit(int row, int column, const QString& value) {
        return model.setData(model.index(row, column), value);
    }
    // The messages of the refused edits.
    QStringList refusals() const { return refused; }

    ProjectModel model;
    QStringList refused;
};

TEST_F(ProjectModelTest, ShowsTheInputsAndTheOutcomeOfEachMember) {
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(text(0, ColName), "В1");
    EXPECT_EQ(text(0, ColForce), "250");
    EXPECT_EQ(text(0, ColGammaC), "0.95");
    EXPECT_EQ(text(0, ColKind), "сжатие");
    EXPECT_EQ(text(0, ColLimit), "180 − 60α");
    EXPECT_EQ(text(0, ColDesignation), "подобрать");
    EXPECT_EQ(text(1, ColSteel), "Ry = 240");
    EXPECT_EQ(text(1, ColAssumedSlenderness), "—");
    EXPECT_EQ(text(1, ColVariant), "8732-78 бесшовные");
    EXPECT_EQ(text(2, ColTees), "балочные");
    EXPECT_EQ(text(2, ColLimit), "120");
    EXPECT_EQ(text(0, ColVerdict), "проходит");
    EXPECT_EQ(text(1, ColPhi), "—");
    // The explicit 63 x 5 under 400 kN is written failing.
    EXPECT_EQ(text(3, ColTaken), "63 x 5");
    EXPECT_EQ(text(3, ColVerdict), "не проходит");
    EXPECT_EQ(model.index(3, ColVerdict).data(Qt::ToolTipRole).toString(),
              "устойчивость: σ = 1251.81 МПа > Ry·γc = 240.00 МПа; гибкость: λmax = 154.64 > "
              "λu = 120.00");
    EXPECT_FALSE(model.index(3, ColVerdict).data(ProjectModel::PassesRole).toBool());
    EXPECT_GT(model.index(3, ColUtilisation).data(ProjectModel::UtilisationRole).toDouble(), 1.0);
    EXPECT_TRUE(model.undoStack()->isClean());
}

// The local checks: a bar ratio with the elements in the tooltip, the filler
// plates of the pair; the pipe in tension has no local stability, only the note
// on the net section. A tee whose stem fails makes the member fail although its
// stability and slenderness hold.
TEST_F(ProjectModelTest, LocalStabilityAndFillerPlateColumns) {
    const double ratio = model.index(0, ColLocal).data(ProjectModel::LocalRatioRole).toDouble();
    EXPECT_GT(ratio, 0);
    EXPECT_LE(ratio, 1);
    EXPECT_EQ(text(0, ColLocal), QString::number(ratio, 'f', 3));
    const QString legs = model.index(0, ColLocal).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(legs.startsWith(QStringLiteral("Полка уголка: λ̄f = "))) << legs.toStdString();
    EXPECT_TRUE(legs.contains(QStringLiteral("(п. 8.3.7, табл. 9, ф. (33) СП 53-102-2004)")));
    EXPECT_TRUE(legs.endsWith(QStringLiteral(")\nМестная устойчивость обеспечена")))
        << legs.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d+ × \\d+$")).match(text(0, ColFillers)).hasMatch())
        << text(0, ColFillers).toStdString();
    EXPECT_TRUE(model.index(0, ColFillers)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Прокладки через не более ")));

    EXPECT_EQ(text(1, ColLocal), QStringLiteral("—"));
    EXPECT_FALSE(model.index(1, ColLocal).data(ProjectModel::LocalRatioRole).isValid());
    EXPECT_TRUE(model.index(1, ColLocal)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("по площади нетто")));
    EXPECT_TRUE(text(1, ColFillers).isEmpty());

    // 27.5БT1 under 600 kN of C345: σ and λ hold, the stem does not.
    ASSERT_TRUE(edit(2, ColDesignation, QStringLiteral("27.5БT1")));
    EXPECT_EQ(text(2, ColTaken), QStringLiteral("27.5БT1"));
    EXPECT_EQ(text(2, ColVerdict), QStringLiteral("не проходит"));
    EXPECT_GT(model.index(2, ColLocal).data(ProjectModel::LocalRatioRole).toDouble(), 1.0);
    EXPECT_LE(model.index(2, ColUtilisation).data(ProjectModel::UtilisationRole).toDouble(), 1.0);
    EXPECT_TRUE(model.index(2, ColVerdict)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("местная устойчивость стенки не обеспечена: ")));
    EXPECT_TRUE(model.index(2, ColLocal).data(Qt::ForegroundRole).isValid()); // drawn red
}

// Every member of the fixture and of the example truss as kelvor-batch --json
// gives it for the same file.
TEST_F(ProjectModelTest, DesignEqualsKelvorBatch) {
    QTemporaryDir dir;
    for (const QString& file : {fixture("small.json"), trussFile()}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(model.load(readAll(file)).isEmpty());
        const QJsonArray expected = batchJsonMembers(file, dir.path());
        ASSERT_EQ(expected.size(), model.memberCount());
        for (int r = 0; r < model.memberCount(); ++r) {
            ASSERT_TRUE(model.outcome(r).has_value());
            expectSameAsBatch(*model.outcome(r), expected[r].toObject());
        }
    }
}

TEST_F(ProjectModelTest, AnEditDesignsItsMemberAgainAndUndoRestoresIt) {
    const batch::MemberOutcome before = *model.outcome(0);
    ASSERT_TRUE(edit(0, ColForce, "420"));
    EXPECT_EQ(model.memberJson(0).value("force").toDouble(), 420);
    EXPECT_EQ(text(0, ColForce), "420");
    ASSERT_TRUE(model.outcome(0).has_value());
    EXPECT_NE(model.outcome(0)->section, before.section); // a heavier pair of angles
    EXPECT_GT(model.outcome(0)->mass, before.mass);
    EXPECT_FALSE(model.undoStack()->isClean());

    model.undoStack()->undo();
    EXPECT_EQ(model.memberJson(0).value("force").toDouble(), 250);
    EXPECT_EQ(model.outcome(0)->section, before.section);
    EXPECT_DOUBLE_EQ(model.outcome(0)->sigma, before.sigma);
    EXPECT_TRUE(model.undoStack()->isClean());
    model.undoStack()->redo();
    EXPECT_EQ(text(0, ColForce), "420");
    EXPECT_TRUE(refused.isEmpty());
}

// A refused value keeps the old one and says why, as the batch says it.
TEST_F(ProjectModelTest, RefusedEditsKeepTheOldValueAndSayWhy) {
    struct Case {
        int row, column;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {0, ColForce, "2.5.1", nullptr}, // the text-to-real message
        {0, ColForce, "100000",
         "Стержень 1 «В1», поле «N, кН»: должно лежать в пределах от 0 "
         "до 99999.99"},
        {0, ColMuX, "0", "Стержень 1 «В1», поле «μx»: должно быть больше 0 и не больше 9.999"},
        {0, ColGammaN, "1.6",
         "Стержень 1 «В1», поле «γn»: должно лежать в пределах от 0.5 до "
         "1.5"},
        {0, ColAssumedSlenderness, "90.5",
         "Стержень 1 «В1», поле «λ зад.»: должно быть целым числом от 0 до 200"},
        {0, ColLimit, "100",
         "Стержень 1 «В1», поле «Предел λ (значение)»: должно быть целым числом от 120 до 400"},
        {1, ColLimit, "180 − 60α",
         "Стержень 2 «Р2», поле «Предел λ (правило)»: правило задается только для сжатого "
         "стержня; растянутому задайте значение от 120 до 400"},
        {1, ColSteel, "Ry = 450",
         "Стержень 2 «Р2», поле «Ry»: должно быть целым числом от 200 "
         "до 400"},
        {0, ColDesignation, "99 x 99",
         "Стержень 1 «В1», поле «Сечение»: в сортаменте типа "
         "сечения 1 (вариант 0) нет профиля «99 x 99»"},
        // The batch names the member by the name it refuses.
        {2, ColName, "Т1 ✓",
         "Стержень 3 «Т1 ✓», поле «Стержень»: содержит символы, которых "
         "нет в кодировке Windows-1251"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        refused.clear();
        const QJsonObject before = model.memberJson(c.row);
        EXPECT_FALSE(edit(c.row, c.column, QString::fromUtf8(c.typed)));
        EXPECT_EQ(model.memberJson(c.row), before);
        ASSERT_EQ(refused.size(), 1);
        if (c.message)
            EXPECT_EQ(refusals().front(), QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(refusals().front().contains("2.5.1")) << refusals().front().toStdString();
    }
    refused.clear();
    const QStringList steel = [&] {
        edit(0, ColSteel, "C999");
        return refusals();
    }();
    ASSERT_EQ(steel.size(), 1);
    EXPECT_TRUE(steel.front().startsWith(
        "Стержень 1 «В1», поле «Сталь»: неизвестная сталь «C999» (классы: C235"));
    EXPECT_EQ(model.undoStack()->count(), 0);
}

TEST_F(ProjectModelTest, CodesAreTakenFromTheirChoices) {
    // A typed Ry, a grade typed with the Cyrillic С, a typed compression limit.
    ASSERT_TRUE(edit(0, ColSteel, "Ry = 260"));
    EXPECT_EQ(model.memberJson(0).value("steel").toObject().value("ry").toDouble(), 260);
    EXPECT_EQ(text(0, ColSteel), "Ry = 260");
    ASSERT_TRUE(edit(0, ColSteel, "С345"));
    EXPECT_EQ(model.member(0).steelName, "C345");
    ASSERT_TRUE(edit(0, ColLimit, "150"));
    EXPECT_EQ(model.memberJson(0).value("limit").toObject(), QJsonObject({{"value", 150}}));
    ASSERT_TRUE(edit(0, ColLimit, "210 − 60α"));
    EXPECT_EQ(model.memberJson(0).value("limit").toObject(), QJsonObject({{"rule", 3}}));
    ASSERT_TRUE(edit(0, ColLatticeForce, "310"));
    EXPECT_EQ(text(0, ColLatticeForce), "310");
    ASSERT_TRUE(edit(0, ColLatticeForce, ""));
    EXPECT_FALSE(model.memberJson(0).contains("lattice_force"));
    ASSERT_TRUE(edit(0, ColDesignation, "90 x 9"));
    EXPECT_EQ(model.outcome(0)->section, "90 x 9");
    ASSERT_TRUE(edit(0, ColDesignation, "подобрать"));
    EXPECT_EQ(model.memberJson(0).value("section").toObject().value("designation"), "lightest");
    EXPECT_TRUE(refused.isEmpty());
}

// The kind brings the additional-data dialog's first limit of that kind; a
// new section type drops what it does not take.
TEST_F(ProjectModelTest, DependentFieldsFollowTheKindAndTheSectionType) {
    ASSERT_TRUE(edit(0, ColKind, "растяжение"));
    EXPECT_EQ(model.memberJson(0).value("kind"), "tension");
    EXPECT_EQ(model.memberJson(0).value("limit").toObject(), QJsonObject({{"value", 250}}));
    EXPECT_EQ(model.flags(model.index(0, ColAssumedSlenderness)) & Qt::ItemIsEditable, 0);
    ASSERT_TRUE(edit(0, ColKind, "сжатие"));
    EXPECT_EQ(model.memberJson(0).value("limit").toObject(), QJsonObject({{"rule", 1}}));
    model.undoStack()->undo();
    model.undoStack()->undo();
    EXPECT_EQ(model.memberJson(0).value("kind"), "compression");

    // 63 x 5 is no pipe: the pipe member takes the lightest row.
    ASSERT_TRUE(edit(3, ColSectionType, sectionTypeName(core::SectionType::Pipe)));
    EXPECT_EQ(model.memberJson(3).value("section").toObject(),
              QJsonObject({{"type", 9}, {"designation", "lightest"}}));
    // The tee member keeps its series only while it is a tee.
    ASSERT_TRUE(edit(2, ColSectionType, sectionTypeName(core::SectionType::SquareHollow)));
    EXPECT_FALSE(model.memberJson(2).value("section").toObject().contains("tees"));
    // The seamless pipe list has 57 x 3; the abridged welded list does not.
    ASSERT_TRUE(edit(1, ColVariant, variantName(core::SectionType::Pipe, core::SortDefault)));
    EXPECT_EQ(model.memberJson(1).value("section").toObject().value("designation"), "lightest");
    EXPECT_TRUE(refused.isEmpty());
}

TEST_F(ProjectModelTest, MembersAreAddedCopiedRemovedAndMovedWithUndo) {
    const auto names = [this] {
        QStringList list;
        for (int r = 0; r < model.memberCount(); ++r)
            list << model.member(r).name;
        return list;
    };
    model.addMember(1);
    EXPECT_EQ(names(), QStringList({"В1", "Стержень 2", "Р2", "Т1", "С1"}));
    // The dialogs' defaults: 500 kN in tension, 3000 mm, C235, λu 250.
    EXPECT_EQ(text(1, ColForce), "500");
    EXPECT_EQ(text(1, ColKind), "растяжение");
    EXPECT_EQ(text(1, ColSteel), "C235");
    EXPECT_EQ(text(1, ColLimit), "250");
    EXPECT_TRUE(model.outcome(1).has_value());

    model.duplicateMembers({0, 3});
    EXPECT_EQ(names(), QStringList({"В1", "Стержень 2", "Р2", "Т1", "В1", "Т1", "С1"}));
    EXPECT_EQ(model.outcome(4)->section, model.outcome(0)->section);
    EXPECT_EQ(model.outcome(4)->number, 5);

    EXPECT_TRUE(model.removeMembers({1, 4}));
    EXPECT_EQ(names(), QStringList({"В1", "Р2", "Т1", "Т1", "С1"}));
    EXPECT_TRUE(model.moveMember(4, 0));
    EXPECT_EQ(names(), QStringList({"С1", "В1", "Р2", "Т1", "Т1"}));
    EXPECT_EQ(model.member(0).number, 1);
    EXPECT_EQ(model.outcome(1)->number, 2);

    model.undoStack()->undo(); // move
    model.undoStack()->undo(); // remove
    EXPECT_EQ(names(), QStringList({"В1", "Стержень 2", "Р2", "Т1", "В1", "Т1", "С1"}));
    EXPECT_TRUE(model.outcome(1).has_value());
    model.undoStack()->undo(); // copies
    model.undoStack()->undo(); // the new member
    EXPECT_EQ(names(), QStringList({"В1", "Р2", "Т1", "С1"}));
    EXPECT_TRUE(model.undoStack()->isClean());
    model.undoStack()->redo();
    model.undoStack()->redo();
    EXPECT_EQ(names().size(), 7);

    // The last member is not removed.
    EXPECT_FALSE(model.removeMembers({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(refusals(), QStringList({"В проекте должен остаться хотя бы один стержень."}));
    EXPECT_EQ(model.memberCount(), 7);
}

TEST_F(ProjectModelTest, PassportFieldsAreCheckedAndTheCodeDesignsEveryMemberAgain) {
    EXPECT_FALSE(model.setPassportField("file", "a/b"));
    EXPECT_EQ(refusals(), QStringList({"Паспорт, поле «файл отчета»: должно быть именем файла, а "
                                       "не путем к нему"}));
    EXPECT_EQ(model.passport().file, "Small");
    ASSERT_TRUE(model.setPassportField("author", "И. Петров"));
    EXPECT_EQ(model.passport().author, "И. Петров");

    // φ after SP 53-102-2004: the compressed members get φ of that code.
    const double fiSnip = *model.outcome(0)->fi;
    ASSERT_TRUE(model.setPassportField("norms", "СП 53-102-2004"));
    EXPECT_EQ(model.passport().designCode, 1);
    ASSERT_TRUE(model.outcome(0)->fi.has_value());
    QTemporaryDir dir;
    const QString file = dir.filePath("sp.json");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(model.toJson());
    }
    const QJsonArray expected = batchJsonMembers(file, dir.path());
    for (int r = 0; r < model.memberCount(); ++r)
        expectSameAsBatch(*model.outcome(r), expected[r].toObject());
    model.undoStack()->undo();
    EXPECT_EQ(model.passport().designCode, 0);
    EXPECT_DOUBLE_EQ(*model.outcome(0)->fi, fiSnip);
}

// The file written keeps every member's fields and is read by kelvor-batch.
TEST_F(ProjectModelTest, TheProjectFileReadsBackTheSame) {
    ASSERT_TRUE(edit(0, ColForce, "275.5"));
    const QByteArray json = model.toJson();
    EXPECT_TRUE(json.startsWith("{\n  \"passport\": {\"norms\": \"СНиП II-23-81*\", \"file\": "
                                "\"Small\", \"shifr\": \"Т-1\""))
        << json.toStdString();
    EXPECT_TRUE(json.contains("\n    {\"name\": \"В1\", \"force\": 275.5, \"length\": 2850, "));
    ProjectModel again;
    ASSERT_TRUE(again.load(json).isEmpty());
    ASSERT_EQ(again.memberCount(), model.memberCount());
    for (int r = 0; r < model.memberCount(); ++r)
        EXPECT_EQ(again.memberJson(r), model.memberJson(r));
    EXPECT_EQ(again.passportJson(), model.passportJson());
}

// A member is kept as the text it was written in; the file is written back in
// the project's own form (one member a line, the keys in their order) however
// the member was laid out, and a file read on another thread and taken by the
// model is the file loaded.
TEST_F(ProjectModelTest, MembersKeepTheirTextAndAFileReadElsewhereIsTheFileLoaded) {
    const QByteArray laidOut = R"({"passport": {"norms": "СНиП II-23-81*", "file": "Laid"},
  "members": [
    {
      "section": {"designation": "lightest", "type": 9},
      "name": "Р1",   "kind": "tension",
      "force": 120, "length": 3000, "mu_x": 1, "mu_y": 1,
      "gamma_n": 1, "gamma_c": 1, "steel": "C245", "limit": {"value": 400}
    }]})";
    ASSERT_TRUE(model.load(laidOut).isEmpty());
    const QByteArray saved = model.toJson();
    EXPECT_TRUE(
        saved.contains("\n    {\"name\": \"Р1\", \"force\": 120, \"length\": 3000, \"mu_x\": 1, "))
        << saved.toStdString();
    EXPECT_EQ(saved.count('\n'), 6) << saved.toStdString(); // {, passport, members, Р1, ], }

    OpenedProject opened;
    std::thread reader([&] { opened = ProjectModel::read(laidOut); });
    reader.join();
    ASSERT_TRUE(opened.errors.isEmpty());
    ProjectModel adopted;
    adopted.setDesigner(batchDesignEngine().design);
    adopted.adopt(std::move(opened));
    EXPECT_EQ(adopted.toJson(), saved);
    ASSERT_EQ(adopted.memberCount(), 1);
    EXPECT_EQ(adopted.memberJson(0), model.memberJson(0));
    for (int c = 0; c < ColumnCount; ++c)
        EXPECT_EQ(adopted.index(0, c).data(), model.index(0, c).data())
            << columnTitle(c).toStdString();
    // A refused file says why and gives no rows to take.
    const OpenedProject refused = ProjectModel::read(R"({"passport": {"norms": "x"}})");
    EXPECT_FALSE(refused.errors.isEmpty());
    EXPECT_TRUE(refused.rows.empty());
}

TEST_F(ProjectModelTest, CsvMembersAreAppendedInOneStep) {
    const QByteArray csv =
        "name;force;length;mu_x;mu_y;kind;gamma_n;gamma_c;steel;steel.ry;limit.rule;limit.value;"
        "section.type;section.variant;section.designation\n"
        "В5;250;2850;1;1;compression;1.0;0.95;C245;;1;;1;0;lightest\n"
        "Р6;120;3900;0.8;1;tension;0.95;1;;240;;400;9;3;57 x 3\n";
    EXPECT_TRUE(model.importCsv(csv).isEmpty());
    ASSERT_EQ(model.memberCount(), 6);
    EXPECT_EQ(model.member(5).name, "Р6");
    EXPECT_EQ(model.outcome(5)->section, "57 x 3");
    model.undoStack()->undo();
    EXPECT_EQ(model.memberCount(), 4);

    EXPECT_EQ(
        model.importCsv("name;force\nВ7;-1\n"),
        QStringList(
            {"Стержень 1 «В7», поле «N, кН»: должно лежать в пределах от 0 до 99999.99",
             "Стержень 1 «В7», поле «L, мм»: не задано", "Стержень 1 «В7», поле «μx»: не задано",
             "Стержень 1 «В7», поле «μy»: не задано", "Стержень 1 «В7», поле «Усилие»: не задано",
             "Стержень 1 «В7», поле «γn»: не задано", "Стержень 1 «В7», поле «γc»: не задано",
             "Стержень 1 «В7», поле «Сталь»: не задано",
             "Стержень 1 «В7», поле «Предел λ»: не задано",
             "Стержень 1 «В7», поле «сечение»: не задано"}));
    EXPECT_EQ(model.memberCount(), 4);
}

// What the engineer takes in the results window comes back into the row.
TEST_F(ProjectModelTest, TheSectionTakenInTheResultsWindowBecomesTheRowsSection) {
    TakenSection taken;
    taken.sectionType = core::SectionType::EqualAnglesT;
    taken.designation = QStringLiteral("100 x 8");
    ASSERT_TRUE(model.takeSection(0, taken));
    EXPECT_EQ(model.memberJson(0).value("section").toObject(),
              QJsonObject({{"type", 1}, {"designation", "100 x 8"}}));
    EXPECT_EQ(model.outcome(0)->section, "100 x 8");
    EXPECT_EQ(text(0, ColDesignation), "100 x 8");
    model.undoStack()->undo();
    EXPECT_EQ(text(0, ColDesignation), "подобрать");

    taken.sectionType = core::SectionType::Tee;
    taken.tees = catalogue::TeeSeries::Column;
    taken.designation = QStringLiteral("20КT1");
    ASSERT_TRUE(model.takeSection(2, taken));
    EXPECT_EQ(model.memberJson(2).value("section").toObject(),
              QJsonObject({{"type", 5}, {"tees", "column"}, {"designation", "20КT1"}}));
    taken.designation = QStringLiteral("no such row");
    EXPECT_FALSE(model.takeSection(2, taken));
    EXPECT_EQ(refused.size(), 1);
}

TEST_F(ProjectModelTest, ALockedModelTakesNoEdit) {
    model.setLocked(true);
    EXPECT_EQ(model.flags(model.index(0, ColForce)) & Qt::ItemIsEditable, 0);
    EXPECT_FALSE(edit(0, ColForce, "300"));
    model.setLocked(false);
    EXPECT_NE(model.flags(model.index(0, ColForce)) & Qt::ItemIsEditable, 0);
    EXPECT_EQ(model.flags(model.index(0, ColTaken)) & Qt::ItemIsEditable, 0);
}

// A load the batch refuses leaves the project as it was.
TEST_F(ProjectModelTest, ARefusedFileLeavesTheProject) {
    const QStringList problems = model.load(R"({"passport": {"norms": "x"}, "members": []})");
    EXPECT_EQ(problems, QStringList({"Паспорт, поле «нормы»: должно быть «СНиП II-23-81*», "
                                     "«СП 53-102-2004» или «СП 16.13330.2017»",
                                     "Стержни: должны быть непустым списком"}));
    EXPECT_EQ(model.memberCount(), 4);
    EXPECT_EQ(model.passport().file, "Small");
}

// Many members changed at once are left to a run on the worker.
TEST_F(ProjectModelTest, LargeChangesAskForARun) {
    std::vector<QList<quint64>> requested;
    QObject::connect(&model, &ProjectModel::designRequested,
                     [&requested](const QList<quint64>& ids) { requested.push_back(ids); });
    QList<int> rows;
    for (int i = 0; i < 4; ++i)
        rows << i;
    model.duplicateMembers(rows); // copies come with their outcomes
    EXPECT_EQ(requested.size(), 0);
    ASSERT_TRUE(model.setPassportField("norms", "СП 53-102-2004")); // 8 < 16: at once
    EXPECT_EQ(requested.size(), 0);
    EXPECT_EQ(model.undesigned(), 0);
    model.duplicateMembers({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_TRUE(model.setPassportField("norms", "СНиП II-23-81*")); // 16 members
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested.front().size(), 16);
    EXPECT_EQ(model.undesigned(), 16);
}

} // namespace

// The designation editor offers every row of a grid, and every designation it
// offers is one the project's reader finds in that grid.
TEST(GridDesignations, EveryRowIsOfferedAndFoundByTheReader) {
    for (catalogue::GridList list :
         {catalogue::GridList::EqualShort, catalogue::GridList::EqualFull,
          catalogue::GridList::Unequal, catalogue::GridList::TeesAll, catalogue::GridList::TeesBeam,
          catalogue::GridList::TeesColumn, catalogue::GridList::TeesWide,
          catalogue::GridList::PipesShort, catalogue::GridList::PipesSeamless,
          catalogue::GridList::PipesFull, catalogue::GridList::Square, catalogue::GridList::Rect}) {
        const QStringList names = project::gridDesignations(list);
        EXPECT_EQ(names.size(), catalogue::gridRowCount(list)) << int(list);
        for (const QString& name : names)
            EXPECT_TRUE(project::designationInGrid(list, name)) << name.toStdString();
    }
    EXPECT_TRUE(project::gridDesignations(catalogue::GridList::EqualShort)
                    .contains(QStringLiteral("90 x 9")));
}
