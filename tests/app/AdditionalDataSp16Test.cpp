// The additional-data dialog under SP 16.13330.2017 (designCode 2): the steels of tables В.5 and
// В.3, γn by ГОСТ 27751-2014, the memos of the code, and the way back to the dialog of the
// other codes; the stored steel when the passport changes the code.

#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/PassportDialogNames.h"
#include "app/ReferenceTexts.h"
#include "calc/MemosSp16.h"
#include "calc/SteelTable.h"
#include "ShellFixture.h"

#include <array>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>

namespace {

const QString kSp16 = QStringLiteral("СП 16.13330.2017");

// Each test drives the main window through the ShellTest harness. It puts the project's code into
// the store `ds()`, opens the steel dialog through `open`, and scripts it with a callback. Then it
// checks what the store holds once the dialog closes.
class AdditionalDataSp16Test : public ShellTest {
protected:
    // The main window in a mode, the project's code as the passport stores it.
    void start(bool stepByStep, int code = 2) {
        // The window is created and its mode chosen before the code is written, so `setCode`
        // changes only the store. The code defaults to 2, the SP 16 entry of `setCode`'s names.
        create();
        chooseMode(command(stepByStep ? MainWindowNames::kStepByStepButton
                                      : MainWindowNames::kAutomaticButton));
        setCode(code);
    }
    void setCode(int code) {
        // Indexed by the code itself, so only 0, 1 and 2 are valid; any other code reads past the
        // array.
        static const char* const names[] = {"СНиП II-23-81*", "СП 53-102-2004", "СП 16.13330.2017"};
        ds().designCode = std::uint8_t(code);
        ds().codeName = QString::fromUtf8(names[code]);
    }
    // Opens the dialog on "Таблица 3"; `set` acts on it and presses a button.
    void open(std::function<int(app::AdditionalDataDialog&)> set) {
        // The handler is registered with the scripted modal before the dialog is shown. The int
        // the callback returns, normally from `press`, is handed back as the dialog's result.
        modal.onDialog(AdditionalDataDialogNames::kWindow, [set](QDialog& d) {
            return set(static_cast<app::AdditionalDataDialog&>(d));
        });
        // Shows the dialog modally; the handler registered just above runs inside this call, so
        // every check in `set` has finished when it returns.
        mainForm().onSteel();
    }

    static QTableWidget& grid(QWidget& f) {
        return child<QTableWidget>(f, AdditionalDataDialogNames::kSteelGrid);
    }
    static QStringList gridRow(QWidget& f, int row) {
        QStringList cells;
        // Reads every column of the row; each cell must hold an item, or `text()` is called on
        // null.
        for (int c = 0; c < grid(f).columnCount(); ++c)
            cells << grid(f).item(row, c)->text();
        return cells;
    }
    // The rows of the grid whose first cell starts with `grade` and a blank.
    static QList<QStringList> rowsOf(QWidget& f, const QString& grade) {
        QList<QStringList> rows;
        // Hidden rows are skipped, so a grade the mode hides yields an empty list. The required
        // blank after the grade keeps "C345" from also matching the "C345K (В.5)" rows.
        for (int r = 0; r < grid(f).rowCount(); ++r)
            if (!grid(f).isRowHidden(r) &&
                grid(f).item(r, 0)->text().startsWith(grade + QLatin1Char(' ')))
                rows << gridRow(f, r);
        return rows;
    }
    // The steel radio buttons shown, in order, by their captions.
    static QStringList shownSteels(QWidget& f) {
        QStringList shown;
        // Only the third tab sheet is searched, and the typed-Ry button is left out. The order is
        // that of `findChildren`, which the tests compare with `kGrades`.
        for (QRadioButton* b : child<QWidget>(f, AdditionalDataDialogNames::kTabSheets[2])
                                   .findChildren<QRadioButton*>())
            if (!b->isHidden() && b->objectName() != AdditionalDataDialogNames::kTypedRy)
                shown << b->text();
        return shown;
    }
    static QRadioButton& steelButton(QWidget& f, const QString& grade) {
        // The caption must match exactly and the button must be visible. Otherwise `MissingChild`
        // is thrown, so a missing grade fails the test instead of returning a wrong button.
        for (QRadioButton* b : child<QWidget>(f, AdditionalDataDialogNames::kTabSheets[2])
                                   .findChildren<QRadioButton*>())
            if (!b->isHidden() && b->text() == grade)
                return *b;
        throw MissingChild("no steel button " + grade.toStdString());
    }
    // The memo shown on a tab (on "Таблица 1" the current page of its memos).
    static QString memoText(QWidget& f, const char* tab) {
        QWidget& sheet = child<QWidget>(f, tab);
        // A tab holding nested pages gives the text of its current page; that page is assumed to
        // be a `QPlainTextEdit`.
        if (auto* pages = sheet.findChild<QTabWidget*>())
            return static_cast<QPlainTextEdit*>(pages->currentWidget())->toPlainText();
        const auto memos = sheet.findChildren<QPlainTextEdit*>();
        // Any other tab must hold exactly one memo; `value(0)` returns null on an empty list, so
        // the function then yields an empty string.
        EXPECT_EQ(memos.size(), 1);
        return memos.value(0) ? memos.value(0)->toPlainText() : QString();
    }
    // The texts of the labels of a tab.
    static QStringList labels(QWidget& f, const char* tab) {
        QStringList texts;
        for (QLabel* l : child<QWidget>(f, tab).findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }
};

// The grade buttons under SP 16 in automatic mode, in display order. Step-by-step mode shows the
// first 12, which leaves out only C440.
const QStringList kGrades = {"C235",   "C245",  "C255", "C345",   "C345K", "C355", "C355-1",
                             "C355-K", "C355П", "C390", "C390-1", "C390П", "C440"};

TEST_F(AdditionalDataSp16Test, GridListsEachGradeWithItsRowsOfB5ThenB3) {
    start(false);
    open([](app::AdditionalDataDialog& f) {
        EXPECT_EQ(shownSteels(f), kGrades);
        using Rows = QList<QStringList>;
        // Each grade lists its В.5 rows before its В.3 rows, one row per thickness range. The last
        // two numbers are Ry and Ru.
        EXPECT_EQ(rowsOf(f, "C245"),
                  (Rows{{"C245 (В.5)", "От   4 до 20", "245", "370", "240", "360"},
                        {"C245 (В.5)", "Св. 20 до 40", "235", "370", "230", "360"},
                        {"C245 (В.3)", "От   2 до 20", "245", "370", "240", "360"}}));
        EXPECT_EQ(rowsOf(f, "C255"),
                  (Rows{{"C255 (В.5)", "От   4 до 10", "255", "380", "250", "370"},
                        {"C255 (В.5)", "Св. 10 до 20", "245", "370", "240", "360"},
                        {"C255 (В.5)", "Св. 20 до 40", "235", "370", "230", "360"},
                        {"C255 (В.3)", "От   2 до 3.9", "255", "380", "250", "370"},
                        {"C255 (В.3)", "От   4 до 10", "245", "380", "240", "370"},
                        {"C255 (В.3)", "Св. 10 до 20", "245", "370", "240", "360"},
                        {"C255 (В.3)", "Св. 20 до 40", "235", "370", "230", "360"}}));
        EXPECT_EQ(rowsOf(f, "C345K"),
                  (Rows{{"C345K (В.5)", "От   4 до 10", "345", "480", "340", "470"},
                        {"C345K (В.3)", "От   2 до 10", "355", "470", "350", "460"}}));
        // C235 is sheet only (В.3), C345 has no row in В.3.
        EXPECT_EQ(rowsOf(f, "C235"),
                  (Rows{{"C235 (В.3)", "От   2 до 4", "235", "360", "230", "350"}}));
        // Every C345 row that is shown comes from В.5.
        for (const QStringList& row : rowsOf(f, "C345"))
            EXPECT_EQ(row[0], QStringLiteral("C345 (В.5)"));
        // Every grade has rows, in the order of the buttons; "Прочее" closes the grid.
        QStringList order;
        // The last row ("Прочее") is left out. Grades are taken from each first word, dropping a
        // name equal to the one before it, so `order` equals `kGrades` only if each grade's rows
        // are contiguous and in button order.
        for (int r = 0; r + 1 < grid(f).rowCount(); ++r) {
            const QString grade = grid(f).item(r, 0)->text().section(u' ', 0, 0);
            if (order.isEmpty() || order.last() != grade)
                order << grade;
        }
        EXPECT_EQ(order, kGrades);
        EXPECT_EQ(gridRow(f, grid(f).rowCount() - 1).first(), QStringLiteral("Прочее"));
        // Buttons 0, 3, 8 and 9 of the other codes' set stay hidden under SP 16.
        for (const char* snip : {AdditionalDataDialogNames::kSteelButtons[0],
                                 AdditionalDataDialogNames::kSteelButtons[3],
                                 AdditionalDataDialogNames::kSteelButtons[8],
                                 AdditionalDataDialogNames::kSteelButtons[9]})
            EXPECT_TRUE(child<QRadioButton>(f, snip).isHidden()) << snip;
        // Only when the screenshot environment variable names a folder: each of the five tabs is
        // made visible, opened and saved as its own image.
        if (qEnvironmentVariableIsSet("KELVOR_SCREENSHOTS")) {
            const QString dir = qEnvironmentVariable("KELVOR_SCREENSHOTS");
            f.show();
            for (int tab = 0; tab < 5; ++tab) {
                f.setTabShown(tab, true);
                f.openTab(tab);
                f.grab().save(dir + QStringLiteral("/TForm1-sp16-%1.png").arg(tab + 1));
            }
        }
        // Cancel, so nothing from this dialog reaches the store.
        return press(f, AdditionalDataDialogNames::kCancelButton);
    });
}

TEST_F(AdditionalDataSp16Test, StepByStepOffersTheGradesUpToC390) {
    start(true);
    open([](app::AdditionalDataDialog& f) {
        // Step-by-step mode drops C440 from the buttons and its rows from the grid, while C390П
        // keeps its single visible row.
        EXPECT_EQ(shownSteels(f), kGrades.mid(0, 12));
        EXPECT_TRUE(rowsOf(f, "C440").isEmpty());
        EXPECT_EQ(rowsOf(f, "C390П").size(), 1);
        EXPECT_TRUE(steelButton(f, "C235").isChecked());
        return press(f, AdditionalDataDialogNames::kOkButton);
    });
    // C235 is checked by default, and OK stores its only row's Ry: 230 from "235, 360, 230, 350".
    EXPECT_EQ(ds().steelName.str(), QStringLiteral("C235"));
    EXPECT_EQ(ds().ry, 230);
}

// The Ry stored is that of the grade's first row: in В.5 where it has rows there, else in В.3.
TEST_F(AdditionalDataSp16Test, ChoosingAGradeStoresItsFirstRowsRy) {
    // Each expected Ry is the fifth cell of the grade's first visible row. For example, C245's
    // first row (В.5, 4 to 20) reads 245, 370, 240, 360, so 240 is stored.
    const std::pair<const char*, double> cases[] = {
        {"C235", 230},   {"C245", 240},  {"C255", 250},   {"C345", 340},
        {"C345K", 340},  {"C355", 350},  {"C355-K", 350}, {"C355П", 350},
        {"C390-1", 380}, {"C390П", 380}, {"C440", 430},
    };
    start(false);
    // One window serves every case, so each dialog opens on the steel the case before it stored.
    for (const auto& [grade, ry] : cases) {
        SCOPED_TRACE(grade);
        open([grade](app::AdditionalDataDialog& f) {
            steelButton(f, QString::fromUtf8(grade)).setChecked(true);
            // The button selects the grade's first row.
            EXPECT_EQ(gridRow(f, f.gridRow() - 1), rowsOf(f, QString::fromUtf8(grade)).first());
            return press(f, AdditionalDataDialogNames::kOkButton);
        });
        EXPECT_EQ(ds().steelName.str(), QString::fromUtf8(grade));
        EXPECT_EQ(ds().ry, ry);
    }
    // A click on a later row of a grade chooses the grade, not the row: C345K's В.3 row
    // (Ry 350) still stores the first row's 340.
    open([](app::AdditionalDataDialog& f) {
        // Makes the C345K В.3 row current and calls the grid-click handler directly, just as a
        // click would.
        for (int r = 0; r < grid(f).rowCount(); ++r)
            if (grid(f).item(r, 0)->text() == QStringLiteral("C345K (В.3)"))
                grid(f).setCurrentCell(r, 0);
        f.onSteelGridClicked();
        EXPECT_TRUE(steelButton(f, "C345K").isChecked());
        // The last row, "Прочее", switches to the typed-Ry button and enables its spin box.
        grid(f).setCurrentCell(grid(f).rowCount() - 1, 0); // "Прочее"
        f.onSteelGridClicked();
        EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kTypedRy).isChecked());
        EXPECT_TRUE(child<QSpinBox>(f, AdditionalDataDialogNames::kTypedRyValue).isEnabled());
        // Checking C345K again before OK stores that grade's first-row Ry, 340, not the 350 of its
        // В.3 row.
        steelButton(f, "C345K").setChecked(true);
        return press(f, AdditionalDataDialogNames::kOkButton);
    });
    EXPECT_EQ(ds().steelName.str(), QStringLiteral("C345K"));
    EXPECT_EQ(ds().ry, 340);
}

TEST_F(AdditionalDataSp16Test, GammaNByTheClassOfTheStructure) {
    // A zero in `typed` means no value is typed; otherwise it goes into the γn spin box after the
    // button is checked.
    const struct {
        const char* button;
        double typed;
        double gammaN;
    } cases[] = {
        {AdditionalDataDialogNames::kGammaNKs3, 0, 1.1},
        {AdditionalDataDialogNames::kGammaNKs1, 0, 0.8},
        {AdditionalDataDialogNames::kGammaNKs2, 0, 1.0},
        {AdditionalDataDialogNames::kGammaNOther, 1.25, 1.25},
    };
    start(false);
    // The first visit checks the defaults (КС-2 checked, the typed field disabled), and OK then
    // stores 1.0.
    open([](app::AdditionalDataDialog& f) {
        // The classes of ГОСТ 27751-2014 in place of classes I … III, КС-2 checked.
        QStringList shown;
        // Only the visible γn buttons on the first tab, in `findChildren` order.
        for (QRadioButton* b : child<QWidget>(f, AdditionalDataDialogNames::kTabSheets[0])
                                   .findChildren<QRadioButton*>())
            if (!b->isHidden())
                shown << b->text();
        EXPECT_EQ(shown, (QStringList{"КС-3 (повышенный) = 1.1", "КС-2 (нормальный) = 1.0",
                                      "КС-1 (пониженный) = 0.8", "Другое..."}));
        EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kGammaNKs2).isChecked());
        EXPECT_FALSE(child<QDoubleSpinBox>(f, AdditionalDataDialogNames::kGammaNTyped).isEnabled());
        return press(f, AdditionalDataDialogNames::kOkButton);
    });
    EXPECT_EQ(ds().gammaN, 1.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts from the γn the case before it stored; `EXPECT_DOUBLE_EQ` compares the
        // stored value within a few units in the last place.
        open([&c](app::AdditionalDataDialog& f) {
            check(f, c.button);
            if (c.typed > 0)
                child<QDoubleSpinBox>(f, AdditionalDataDialogNames::kGammaNTyped).setValue(c.typed);
            return press(f, AdditionalDataDialogNames::kOkButton);
        });
        EXPECT_DOUBLE_EQ(ds().gammaN, c.gammaN);
    }
}

TEST_F(AdditionalDataSp16Test, MemosAndTitlesOfTheCode) {
    start(false);
    open([](app::AdditionalDataDialog& f) {
        EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[0]), calc::gammaNMemoSp16());
        EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[1]), calc::gammaCMemoSp16());
        EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[3]),
                  calc::compressionLimitsMemoSp16());
        EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[4]),
                  calc::tensionLimitsMemoSp16());
        // The first tab's nested pages must open on the ГОСТ 27751-2014 page, and only that page
        // may be visible.
        auto* pages =
            child<QWidget>(f, AdditionalDataDialogNames::kTabSheets[0]).findChild<QTabWidget*>();
        EXPECT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("ГОСТ 27751-2014"));
        for (int i = 0; i < pages->count(); ++i)
            EXPECT_EQ(pages->isTabVisible(i), i == pages->currentIndex());
        EXPECT_TRUE(labels(f, AdditionalDataDialogNames::kTabSheets[0])
                        .join('\n')
                        .contains("ГОСТ 27751-2014"));
        // The labels of the other four tabs must cite SP 16 and must never mention SNiP.
        for (const char* tab :
             {AdditionalDataDialogNames::kTabSheets[1], AdditionalDataDialogNames::kTabSheets[2],
              AdditionalDataDialogNames::kTabSheets[3], AdditionalDataDialogNames::kTabSheets[4]}) {
            const QString all = labels(f, tab).join('\n');
            EXPECT_TRUE(all.contains("по СП 16.13330.2017")) << tab;
            EXPECT_FALSE(all.contains("СНиП")) << tab;
        }
        return press(f, AdditionalDataDialogNames::kCancelButton);
    });
}

// Back under SNiP II-23-81* (or SP 53-102-2004) the dialog is the one of those codes again.
TEST_F(AdditionalDataSp16Test, SwitchingBackRestoresTheDialogOfTheOtherCodes) {
    for (const int back : {0, 1}) {
        SCOPED_TRACE(back);
        // Each pass starts again under SP 16, stores C245 and КС-3, and only then sets the store
        // to code 0 or 1.
        start(false);
        open([](app::AdditionalDataDialog& f) {
            steelButton(f, "C245").setChecked(true);
            check(f, AdditionalDataDialogNames::kGammaNKs3);
            return press(f, AdditionalDataDialogNames::kOkButton);
        });
        setCode(back);
        open([](app::AdditionalDataDialog& f) {
            // The grid goes back to the calc table: `steelGridCell` takes a 1-based row. Rows from
            // `steelGridRowsAutomatic` on are hidden in automatic mode.
            EXPECT_EQ(grid(f).rowCount(), calc::steelGridDataRows);
            for (int r = 1; r <= calc::steelGridDataRows; ++r) {
                for (int c = 0; c < calc::steelGridColumns; ++c)
                    EXPECT_EQ(grid(f).item(r - 1, c)->text(), calc::steelGridCell(c, r));
                EXPECT_EQ(grid(f).isRowHidden(r - 1), r >= calc::steelGridRowsAutomatic) << r;
            }
            QStringList steels;
            for (const calc::SteelChoice& choice : calc::steelChoices())
                steels << QString::fromUtf8(choice.name);
            // The buttons shown are exactly the calc list of steel choices, by name and in order.
            EXPECT_EQ(shownSteels(f), steels);
            EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[1])
                            .isChecked()); // C245 kept
            // C245 stays checked, and its grid row under these codes is reported as 3.
            EXPECT_EQ(f.gridRow(), 3);
            EXPECT_TRUE(
                child<QRadioButton>(f, AdditionalDataDialogNames::kGammaN1).isChecked()); // class I
            EXPECT_FALSE(
                child<QRadioButton>(f, AdditionalDataDialogNames::kGammaNKs3).isVisibleTo(&f));
            EXPECT_EQ(child<QRadioButton>(f, AdditionalDataDialogNames::kGammaN095).text(),
                      QStringLiteral(" Класс II    =   0.95"));
            EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[0]),
                      app::responsibilityClassesOrderText());
            EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[1]),
                      app::workingConditionsText());
            EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[3]),
                      app::compressionLimitsText());
            EXPECT_EQ(memoText(f, AdditionalDataDialogNames::kTabSheets[4]),
                      app::tensionLimitsText());
            EXPECT_TRUE(labels(f, AdditionalDataDialogNames::kTabSheets[2])
                            .contains(QStringLiteral(
                                "Класс стали по СНиП II-23-81*  \"Стальные конструкции\"")));
            EXPECT_TRUE(labels(f, AdditionalDataDialogNames::kTabSheets[0])
                            .contains(QStringLiteral("γn - коэффициент надежности по назначению")));
            return press(f, AdditionalDataDialogNames::kOkButton);
        });
        // After OK the store holds C245 with the Ry of these codes, 240, and γn 1.0.
        EXPECT_EQ(ds().steelName.str(), QStringLiteral("C245"));
        EXPECT_EQ(ds().ry, 240);
        EXPECT_EQ(ds().gammaN, 1.0);
    }
}

// A grade the new code knows is kept; one it does not know gives way to the code's first grade
// (never an Ry the code does not give); a typed Ry and a typed γn stay.
TEST_F(AdditionalDataSp16Test, TheCheckedGradeAcrossACodeChange) {
    const struct {
        int from, to;
        // An empty `before` means the typed-Ry button is checked and 310 typed instead of checking
        // a grade.
        QString before;    // button checked under `from` (empty for a typed Ry of 310)
        const char* grade; // stored under `to`
        double ry;
    } cases[] = {
        {0, 2, AdditionalDataDialogNames::kSteelButtons[3], "C235", 230}, // C275: not in SP 16
        {0, 2, AdditionalDataDialogNames::kSteelButtons[9], "C235", 230},
        {1, 2, AdditionalDataDialogNames::kSteelButtons[5], "C345", 340}, // C345: SP 16's own Ry
        {0, 2, AdditionalDataDialogNames::kSteelButtons[6], "C345K", 340},
        {0, 2, QString(), "", 310},
        {2, 0, AdditionalDataDialogNames::sp16SteelButton(6), "C235", 230}, // C355: not in SNiP
        {2, 1, AdditionalDataDialogNames::sp16SteelButton(3), "C255", 250},
        {2, 0, QString(), "", 310},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from << " → " << c.to << " " << c.before.toStdString());
        // Each case builds a new window under its `from` code. There the grade or typed Ry and a
        // typed γn of 1.15 are set, and the dialog is closed with Cancel.
        start(false, c.from);
        open([&c](app::AdditionalDataDialog& f) {
            if (!c.before.isEmpty()) {
                check(f, c.before);
            } else {
                check(f, AdditionalDataDialogNames::kTypedRy);
                child<QSpinBox>(f, AdditionalDataDialogNames::kTypedRyValue).setValue(310);
            }
            check(f, AdditionalDataDialogNames::kGammaNOther);
            child<QDoubleSpinBox>(f, AdditionalDataDialogNames::kGammaNTyped).setValue(1.15);
            return press(f, AdditionalDataDialogNames::kCancelButton);
        });
        setCode(c.to);
        // After the code change the dialog is only opened and confirmed with OK. Whatever grade
        // and Ry reach the store come from the dialog's own handling of the new code.
        open([](app::AdditionalDataDialog& f) {
            return press(f, AdditionalDataDialogNames::kOkButton);
        });
        EXPECT_EQ(ds().steelName.str(), QString::fromUtf8(c.grade));
        EXPECT_EQ(ds().ry, c.ry);
        EXPECT_DOUBLE_EQ(ds().gammaN, 1.15);
        // This path must show no Inform message, whatever the grade.
        EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
    }
}

// The passport changing the code to or from SP 16 brings the stored steel along: a grade the code
// does not know gives way to its first grade, and the engineer is told.
TEST_F(AdditionalDataSp16Test, PassportChangingTheCodeBringsTheStoredSteelAlong) {
    const struct {
        const char* grade;
        double ry;
        const char* storedGrade;
        double storedRy;
        const char* message;
    } cases[] = {
        {"C355", 340, "C235", 230,
         "Сталь C355 не предусмотрена нормами СНиП II-23-81*. Принята сталь C235 (Ry = 230 МПа); "
         "выберите сталь в дополнительных данных (Таблица 3)."},
        {"C245", 230, "C245", 240, nullptr},
        {"", 310, "", 310, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        start(false);
        // The steel is written straight into the store, so the passport sees it without the steel
        // dialog being opened.
        ds().steelName = QString::fromUtf8(c.grade);
        ds().ry = c.ry;
        // The passport handler sets the code box to index 0 (SNiP II-23-81*) and presses OK. It
        // runs when the passport command is triggered.
        modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
            child<QComboBox>(d, PassportDialogNames::kDesignCode).setCurrentIndex(0);
            return press(d, PassportDialogNames::kOkButton);
        });
        command(MainWindowNames::kPassportButton)->trigger();
        EXPECT_EQ(ds().designCode, 0);
        EXPECT_EQ(ds().steelName.str(), QString::fromUtf8(c.storedGrade));
        EXPECT_EQ(ds().ry, c.storedRy);
        // Exactly one Inform text, equal to the expected message, when a grade is replaced; none
        // otherwise.
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }
}

} // namespace
