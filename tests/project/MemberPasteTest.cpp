// Rows of a spreadsheet pasted into the small fixture's members (В1, Р2, Т1,
// С1): each value checked as if typed into its cell, the whole paste one undo
// step; a value refused stops it with its cell's message and leaves the
// project as it was; rows past the last become new members; the truss's rows
// take none; the members are designed once each, after the paste.

#include "project/MemberPaste.h"
#include "project/DesignSeam.h"
#include "project/ProjectModel.h"
#include "ProjectTestSupport.h"
#include "truss/TrussInput.h"

#include <gtest/gtest.h>
#include <QUndoStack>

namespace {

using namespace project;
using namespace project_test;

class MemberPasteTest : public ::testing::Test {
protected:
    void SetUp() override {
        const MemberDesigner design = batchDesignEngine().design;
        model.setDesigner([this, design](const batch::Passport& p, const batch::Member& m) {
            ++designs;
            return design(p, m);
        });
        ASSERT_TRUE(model.load(readAll(fixture("small.json"))).isEmpty());
        designs = 0;
    }

    QString text(int row, int column) const { return model.index(row, column).data().toString(); }
    // Pastes tab-separated `text` with the current cell in `column` of the
    // project's `row`; the columns follow in the project's order.
    PasteResult paste(const QString& text, int row, int column) {
        QList<int> columns, rows;
        for (int c = column; c < ColumnCount; ++c)
            columns << c;
        for (int r = row; r < model.memberCount(); ++r)
            rows << r;
        return pasteMembers(model, layOutPaste(parseTabSeparated(text), columns), rows);
    }
    QStringList column(int c) const {
        QStringList list;
        for (int r = 0; r < model.memberCount(); ++r)
            list << text(r, c);
        return list;
    }

    ProjectModel model;
    int designs = 0;
};

TEST_F(MemberPasteTest, RowsOfValuesChangeTheirMembersInOneUndoStep) {
    const PasteResult pasted = paste("130\t3000\n260\t2900\n", 1, ColForce);
    EXPECT_EQ(pasted.refusal, QString());
    EXPECT_TRUE(pasted.changed);
    EXPECT_EQ(pasted.rows, 2);
    EXPECT_EQ(pasted.added, 0);
    EXPECT_EQ(pasted.rowsPasted, QList<int>({1, 2}));
    EXPECT_EQ(column(ColForce), QStringList({"250", "130", "260", "400"}));
    EXPECT_EQ(column(ColLength), QStringList({"2850", "3000", "2900", "3000"}));
    EXPECT_EQ(model.undoStack()->count(), 1);
    EXPECT_EQ(model.undoStack()->undoText(), "Вставка из буфера обмена");
    // Each member designed once, after its two values.
    EXPECT_EQ(designs, 2);
    EXPECT_EQ(model.undesigned(), 0);

    model.undoStack()->undo();
    EXPECT_EQ(column(ColForce), QStringList({"250", "120", "600", "400"}));
    EXPECT_EQ(column(ColLength), QStringList({"2850", "3900", "3000", "3000"}));
    EXPECT_TRUE(model.undoStack()->isClean());
}

// A later value may depend on an earlier one of its row: Р2 turned to
// compression takes an assumed slenderness and a limit rule.
TEST_F(MemberPasteTest, AValueIsCheckedAfterTheValuesBeforeIt) {
    const PasteResult pasted = paste("сжатие\t1\t1\tC245\t210 − 60α\t80\n", 1, ColKind);
    ASSERT_EQ(pasted.refusal, QString());
    EXPECT_EQ(text(1, ColKind), "сжатие");
    EXPECT_EQ(text(1, ColLimit), "210 − 60α");
    EXPECT_EQ(text(1, ColAssumedSlenderness), "80");
    EXPECT_EQ(text(1, ColSteel), "C245");
}

TEST_F(MemberPasteTest, ARefusedValueStopsThePasteAndTheProjectStaysAsItWas) {
    struct Case {
        const char* what;
        QString text;
        int row;
        int column;
        QString refusal;
    };
    const Case cases[] = {
        {"a value out of the field's limits, in the second row", "1\t1\n0\t1\n", 0, ColMuX,
         "Стержень 2 «Р2», поле «μx»: должно быть больше 0 и не больше 9.999"},
        {"not a number", "300\n3OO\n", 0, ColForce,
         "Стержень 2 «Р2», поле «N, кН»: «3OO» не является правильным вещественным числом."},
        {"a catalogue the section type does not have", "труба\t8732-78 горячие\n", 1,
         ColSectionType,
         "Стержень 2 «Р2», поле «Сортамент»: должно быть одним из значений «10704-91 сокращ.», "
         "«8732-78 бесшовные», «10704-91 полный»"},
        {"a field the member does not take", "80\n", 1, ColAssumedSlenderness,
         "Стержень 2 «Р2», поле «λ зад.»: у этого стержня не задается (в таблице «—», "
         "вставляется «80»)."},
        {"a tee series for a pair of angles", "балочные\n", 0, ColTees,
         "Стержень 1 «В1», поле «Тавры»: у этого стержня не задается (в таблице «—», "
         "вставляется «балочные»)."},
    };
    for (const Case& c : cases) {
        const QByteArray before = model.toJson();
        designs = 0;
        const PasteResult pasted = paste(c.text, c.row, c.column);
        EXPECT_TRUE(pasted.refusal.startsWith(c.refusal))
            << c.what << ": " << pasted.refusal.toStdString();
        EXPECT_FALSE(pasted.changed) << c.what;
        EXPECT_EQ(model.toJson(), before) << c.what;
        EXPECT_EQ(model.undoStack()->count(), 0) << c.what;
        EXPECT_EQ(model.undesigned(), 0) << c.what;
        EXPECT_EQ(designs, 0) << c.what;
    }
}

TEST_F(MemberPasteTest, RowsPastTheLastBecomeNewMembers) {
    const PasteResult pasted = paste("С1\t410\nР5\t90\nР6\t95\n", 3, ColName);
    ASSERT_EQ(pasted.refusal, QString());
    EXPECT_EQ(pasted.rows, 3);
    EXPECT_EQ(pasted.added, 2);
    EXPECT_EQ(pasted.rowsPasted, QList<int>({3, 4, 5}));
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "Т1", "С1", "Р5", "Р6"}));
    EXPECT_EQ(column(ColForce), QStringList({"250", "120", "600", "410", "90", "95"}));
    // The rest as "Добавить" makes a member: in tension, 3000 mm, C235.
    EXPECT_EQ(text(5, ColKind), "растяжение");
    EXPECT_EQ(text(5, ColLength), "3000");
    EXPECT_EQ(text(5, ColSteel), "C235");
    EXPECT_EQ(model.undesigned(), 0);
    EXPECT_EQ(model.undoStack()->count(), 1);
    model.undoStack()->undo();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "Т1", "С1"}));
    EXPECT_EQ(text(3, ColForce), "400");
    model.undoStack()->redo();
    EXPECT_EQ(column(ColName), QStringList({"В1", "Р2", "Т1", "С1", "Р5", "Р6"}));
}

TEST_F(MemberPasteTest, TheSameValuesMakeNoUndoStep) {
    const PasteResult pasted = paste("N, кН\tL, мм\n250\t2850\n120\t3900\n", 0, ColForce);
    EXPECT_EQ(pasted.refusal, QString());
    EXPECT_FALSE(pasted.changed);
    EXPECT_EQ(model.undoStack()->count(), 0);
    EXPECT_TRUE(model.undoStack()->isClean());
}

TEST_F(MemberPasteTest, TheTrussRowsTakeNoPaste) {
    ASSERT_TRUE(model.setTruss(truss::defaultInput()));
    const int truss = model.trussRows();
    ASSERT_GT(truss, 0);
    const QByteArray before = model.toJson();
    const int steps = model.undoStack()->count();
    const QString refusal = QStringLiteral("Вставить нельзя: стержни фермы (строки 1–%1) задает ее "
                                           "очертание; измените ферму на панели «Ферма».")
                                .arg(truss);
    // Into the last truss row, and from the row above the first listed member
    // down into it.
    EXPECT_EQ(paste("500\n", truss - 1, ColForce).refusal, refusal);
    EXPECT_EQ(paste("500\n510\n", truss - 1, ColForce).refusal, refusal);
    EXPECT_EQ(model.toJson(), before);
    EXPECT_EQ(model.undoStack()->count(), steps);
    // The listed members below it take one.
    EXPECT_EQ(paste("500\n", truss, ColForce).refusal, QString());
    EXPECT_EQ(text(truss, ColForce), "500");
}

TEST_F(MemberPasteTest, NothingIsPastedWhileARunGoes) {
    model.setLocked(true);
    EXPECT_EQ(paste("300\n", 0, ColForce).refusal, "Пока идет расчет, таблица не изменяется.");
    model.setLocked(false);
    EXPECT_EQ(text(0, ColForce), "250");
}

} // namespace
