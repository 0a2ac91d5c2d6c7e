/*
 * Drives the main window's passport, member input and additional-data dialogs through the
 * fixture's scripted modal seam, and checks what each OK, Cancel or Next leaves in the design
 * state, in the enabled commands and in the dialogs themselves. Each test first calls create(),
 * registers a handler for every dialog it expects with modal.onDialog or modal.always, and only
 * then triggers a command or calls a main-window slot. It then reads ds(), workflow() and the
 * seam's record of dialogs and messages. The parameterised suites give each case a name field,
 * which PrintTo and the name lambda use for reporting.
 */
#include "app/AdditionalDataDialogNames.h"
#include "app/MainWindowNames.h"
#include "app/MemberInputDialogNames.h"
#include "app/PassportDialogNames.h"
#include "calc/SteelTable.h"
#include "selection/SectionTypeChooserNames.h"
#include "ShellFixture.h"

#include <functional>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <string>
#include <tuple>
#include <vector>

namespace {

// ---- Passport -------------------------------------------------------------------

TEST_F(ShellTest, PassportStoresHeaderDataAndDesignCode) {
    // create() builds a new main window in the fixture's temporary directory and clears the seam's
    // records, so only the handlers registered below apply.
    create();
    // The handler is registered before the command is triggered. The seam calls it when the
    // passport is shown and takes its return as the dialog's result.
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, PassportDialogNames::kFileName).text(),
                  QStringLiteral("Noname"));
        // nothing typed yet: no organisation of the program's own
        EXPECT_EQ(child<QLineEdit>(d, PassportDialogNames::kOrganisation).text(), QString());
        // The name is typed without an ending. The stored report name gains ".txt" and the table
        // name gains "_Tab.txt", as the checks after the trigger show.
        child<QLineEdit>(d, PassportDialogNames::kFileName).setText(QStringLiteral("Ферма"));
        // Index 1 is the second of the three codes, whose text codeName is expected to hold.
        child<QComboBox>(d, PassportDialogNames::kDesignCode).setCurrentIndex(1);
        child<QLineEdit>(d, PassportDialogNames::kProjectCode).setText(QStringLiteral("12-04-КМ"));
        child<QLineEdit>(d, PassportDialogNames::kAuthor).setText(QStringLiteral("Иванов И.И."));
        // press clicks OK and returns d.result(), which the seam reports as the outcome of showing
        // the dialog.
        return press(d, PassportDialogNames::kOkButton);
    });
    // The menu item here and the tool button further down both open the same passport.
    command(MainWindowNames::kPassportItem)->trigger();
    EXPECT_EQ(ds().reportFileName.str(), QStringLiteral("Ферма.txt"));
    EXPECT_EQ(ds().tableFileName, QStringLiteral("Ферма_Tab.txt"));
    EXPECT_EQ(ds().designCode, 1);
    EXPECT_EQ(ds().codeName.str(), QStringLiteral("СП 53-102-2004"));
    EXPECT_EQ(ds().projectCode.str(), QStringLiteral("12-04-КМ"));
    EXPECT_EQ(ds().author.str(), QStringLiteral("Иванов И.И."));
    // An organisation left empty is stored empty; nothing is filled in for it.
    EXPECT_EQ(ds().organisation.str(), QString());

    // shown again: the stored name with its ending and the stored code
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        // The second showing offers the stored name with its ending, not the "Ферма" typed before.
        EXPECT_EQ(child<QLineEdit>(d, PassportDialogNames::kFileName).text(),
                  QStringLiteral("Ферма.txt"));
        EXPECT_EQ(child<QComboBox>(d, PassportDialogNames::kDesignCode).currentIndex(), 1);
        return press(d, PassportDialogNames::kOkButton);
    });
    command(MainWindowNames::kPassportButton)->trigger();
    // OK on the shown "Ферма.txt" stores it as it is: the ending is not added a second time.
    EXPECT_EQ(ds().reportFileName.str(), QStringLiteral("Ферма.txt"));
}

// The project code, author and organisation typed last are offered again, also
// by the program started anew (the user's settings); the file name and the
// design code start as always.
TEST_F(ShellTest, PassportRemembersTheTextsTypedLast) {
    create();
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        // type uses setText, unlike typeKeys further down, so no per-keystroke limit is exercised
        // here.
        type(d, PassportDialogNames::kFileName, QStringLiteral("Ферма"));
        child<QComboBox>(d, PassportDialogNames::kDesignCode).setCurrentIndex(2);
        type(d, PassportDialogNames::kProjectCode, QStringLiteral("12-04-КМ"));
        type(d, PassportDialogNames::kAuthor, QStringLiteral("Иванов И.И."));
        type(d, PassportDialogNames::kOrganisation, QStringLiteral("ООО «Проектстальконструкция»"));
        return press(d, PassportDialogNames::kOkButton);
    });
    // This OK stores the texts that the next main window must offer.
    command(MainWindowNames::kPassportItem)->trigger();

    // Destroying the main window before create() stands for ending the program. The texts must
    // therefore come back through the user's settings, not through objects of the old window.
    window.reset();
    create(); // the program started again
    // The passport is read as a child of the new window without being shown, so these are the
    // values it holds from the start.
    QDialog& passport = child<QDialog>(mainForm(), PassportDialogNames::kWindow);
    // A local table of field name and expected UTF-8 text. The field name streamed into each
    // failure tells which row failed.
    const struct {
        const char* field;
        const char* text;
    } fields[] = {
        {PassportDialogNames::kProjectCode, "12-04-КМ"},
        {PassportDialogNames::kAuthor, "Иванов И.И."},
        {PassportDialogNames::kOrganisation, "ООО «Проектстальконструкция»"},
        {PassportDialogNames::kFileName, "Noname"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(child<QLineEdit>(passport, f.field).text(), QString::fromUtf8(f.text)) << f.field;
    // The design code chosen before (index 2) is not remembered; it starts at 0.
    EXPECT_EQ(child<QComboBox>(passport, PassportDialogNames::kDesignCode).currentIndex(), 0);
}

// The third design code of the passport, SP 16.13330.2017 (16 characters, within
// the 20 of codeName), and the status bar panel that names the code in use: it
// follows every OK of the passport; under the two older codes it keeps the
// text it has always had.
TEST_F(ShellTest, PassportOffersSp16AndTheStatusBarNamesTheCode) {
    create();
    // Panel 2 names the design code. Panel 1, checked at the end, keeps a fixed text.
    QLabel& panel = child<QLabel>(mainForm(), MainWindowNames::kStatusPanels[2]);
    // Under code 0, before any OK, the panel names both older codes together.
    EXPECT_EQ(panel.text(), QStringLiteral("СНиП II-23-81*, СП 53-102-2004"));
    QComboBox& codes = child<QComboBox>(child<QDialog>(mainForm(), PassportDialogNames::kWindow),
                                        PassportDialogNames::kDesignCode);
    // Asserted, so that itemText(2) below is never read from a combo with fewer entries.
    ASSERT_EQ(codes.count(), 3);
    EXPECT_EQ(codes.itemText(0), QStringLiteral("СНиП II-23-81*"));
    EXPECT_EQ(codes.itemText(1), QStringLiteral("СП 53-102-2004"));
    EXPECT_EQ(codes.itemText(2), QStringLiteral("СП 16.13330.2017"));

    // Each case gives the index chosen, the expected codeName and the expected panel text. The
    // order 2, 1, 2, 0 shows the panel changing into the third code and out of it to each older
    // one.
    const struct {
        int index;
        const char* normy;
        const char* panel;
    } cases[] = {
        {2, "СП 16.13330.2017", "СП 16.13330.2017"},
        {1, "СП 53-102-2004", "СНиП II-23-81*, СП 53-102-2004"},
        {2, "СП 16.13330.2017", "СП 16.13330.2017"},
        {0, "СНиП II-23-81*", "СНиП II-23-81*, СП 53-102-2004"},
    };
    // Holds the index stored by the previous case, which the next showing must offer; it starts at
    // 0, the code of a new window.
    int shownIndex = 0; // the passport shows the stored code
    for (const auto& c : cases) {
        // Captures by reference: c and shownIndex are read during trigger(), while both are still
        // current for this pass of the loop.
        modal.onDialog(PassportDialogNames::kWindow, [&](QDialog& d) {
            EXPECT_EQ(child<QComboBox>(d, PassportDialogNames::kDesignCode).currentIndex(),
                      shownIndex);
            child<QComboBox>(d, PassportDialogNames::kDesignCode).setCurrentIndex(c.index);
            return press(d, PassportDialogNames::kOkButton);
        });
        command(MainWindowNames::kPassportButton)->trigger();
        EXPECT_EQ(ds().designCode, c.index);
        // toStdString gives UTF-8, so the comparison with the narrow UTF-8 literal is byte for
        // byte.
        EXPECT_EQ(ds().codeName.str().toStdString(), c.normy);
        EXPECT_EQ(panel.text().toStdString(), c.panel);
        // For every case the tooltip is the fixed prefix followed by the stored codeName.
        EXPECT_EQ(panel.toolTip().toStdString(), std::string("Нормы проектирования: ") + c.normy);
        shownIndex = c.index;
    }
    // The second panel keeps its fixed text through all four changes of code.
    EXPECT_EQ(child<QLabel>(mainForm(), MainWindowNames::kStatusPanels[1]).text(),
              QStringLiteral("01/11/2010"));
}

// Esc and the window's close box leave the shown passport open: it is left by
// OK only, so the names of a new project are always confirmed.
TEST_F(ShellTest, EscAndTheCloseBoxLeaveThePassportOpen) {
    create();
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        QLineEdit& name = child<QLineEdit>(d, PassportDialogNames::kFileName);
        // Shown, so that the isVisible checks below mean something; it is hidden again before
        // returning to the seam.
        d.show();
        name.setText(QStringLiteral("Ферма"));
        // QLineEdit does not handle Esc itself, so the event passes up to the dialog, where
        // QDialog rejects by default. A dialog still visible afterwards shows that the passport
        // does not.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&name, &esc); // the focus is in the name
        EXPECT_TRUE(d.isVisible()) << "Esc";
        // close() returns false when the close event is ignored, so the close box would leave the
        // passport open as well.
        EXPECT_FALSE(d.close()) << "close box";
        EXPECT_TRUE(d.isVisible()) << "close box";
        // This result goes back to the command as the outcome of the showing. It lets the checks
        // below see whether Esc or the close box stored anything.
        const int result = d.result(); // what ended the showing, if anything had
        d.hide();
        return result;
    });
    command(MainWindowNames::kPassportItem)->trigger();
    // "Noname" is what a new window offers in the name field, so nothing from "Ферма" reached the
    // state.
    EXPECT_EQ(ds().reportFileName.str(), QStringLiteral("Noname")) << "nothing stored";
    EXPECT_EQ(ds().tableFileName, QString());
    QDialog& p = child<QDialog>(mainForm(), PassportDialogNames::kWindow);
    // Beyond ignoring close(), the window does not offer a close box at all.
    EXPECT_FALSE(p.windowFlags() & Qt::WindowCloseButtonHint);
    // Exactly two push buttons, so there is no Cancel to leave by.
    EXPECT_EQ(p.findChildren<QPushButton*>().size(), 2); // OK and the folder picker
}

// Keys typed into a line edit, as the keyboard sends them.
void typeKeys(QLineEdit* edit, const QString& text) {
    // Each character is sent as its own KeyPress with key code 0 and the character as its text.
    // Whatever limits typing in the field then acts keystroke by keystroke, as it would under a
    // real keyboard.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

// Key presses without text, for keys such as Backspace, repeated `times` times.
void pressKey(QLineEdit* edit, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
    }
}

// One edit of the file-name field on its second showing, with the texts that must follow from it.
struct NameEdit {
    const char* name;
    // Runs with the cursor already at the end of the stored name.
    std::function<void(QLineEdit*)> edit; // on the stored name shown again
    const char* shown;                    // the field afterwards
    const char* fileName;                 // stored by OK
    // The table name stored by the same OK, with "_Tab.txt" in place of ".txt".
    const char* tabFileName;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const NameEdit& c, std::ostream* os) {
    *os << c.name;
}

// Each parameter runs in a new fixture, so SetUp gives it its own directory and seam.
class PassportNameLengthTest : public ShellTest, public ::testing::WithParamInterface<NameEdit> {};

// Ten characters can be typed into the file name. After a first OK with ten
// characters the stored name with its ".txt" (14 characters) is shown again;
// the field still takes no more than ten typed characters.
TEST_P(PassportNameLengthTest, TheStoredNameIsShownButNoMoreThanTenCharactersAreTyped) {
    const NameEdit& c = GetParam();
    create();
    modal.onDialog(PassportDialogNames::kWindow, [](QDialog& d) {
        QLineEdit& name = child<QLineEdit>(d, PassportDialogNames::kFileName);
        // selectAll, so that the keys replace the "Noname" the field starts with.
        name.selectAll();
        // Twelve characters are typed; only the first ten are expected to stay.
        typeKeys(&name, QStringLiteral("xxxxxxxxxxyz"));
        EXPECT_EQ(name.text(), QStringLiteral("xxxxxxxxxx"));
        return press(d, PassportDialogNames::kOkButton);
    });
    command(MainWindowNames::kPassportButton)->trigger();
    // Asserted, because the second showing is built on this stored name.
    ASSERT_EQ(ds().reportFileName.str(), QStringLiteral("xxxxxxxxxx.txt"));

    modal.onDialog(PassportDialogNames::kWindow, [&c](QDialog& d) {
        QLineEdit& name = child<QLineEdit>(d, PassportDialogNames::kFileName);
        // Fourteen characters are shown, more than can be typed; the limit acts on typing, not on
        // what the dialog puts in the field.
        EXPECT_EQ(name.text(), QStringLiteral("xxxxxxxxxx.txt"));
        // end(false) moves the cursor to the end without selecting, which is where each edit below
        // starts.
        name.end(false);
        c.edit(&name);
        EXPECT_EQ(name.text(), QString::fromUtf8(c.shown));
        return press(d, PassportDialogNames::kOkButton);
    });
    command(MainWindowNames::kPassportButton)->trigger();
    EXPECT_EQ(ds().reportFileName.str(), QString::fromUtf8(c.fileName));
    EXPECT_EQ(ds().tableFileName, QString::fromUtf8(c.tabFileName));
}

// Unchanged stores the shown name as it is, and its table name drops ".txt" before "_Tab.txt".
// TypedAtTheEnd adds nothing, because the field already holds more than ten characters.
// EndingDeleted removes ".txt" with four Backspaces, and OK adds the ending again.
INSTANTIATE_TEST_SUITE_P(
    Edits, PassportNameLengthTest,
    ::testing::Values(NameEdit{"Unchanged", [](QLineEdit*) {}, "xxxxxxxxxx.txt", "xxxxxxxxxx.txt",
                               "xxxxxxxxxx_Tab.txt"},
                      NameEdit{"TypedOver",
                               [](QLineEdit* e) {
                                   // Typed over a full selection: of the fourteen letters,
                                   // "abcdefghij" stays.
                                   e->selectAll();
                                   typeKeys(e, QStringLiteral("abcdefghijklmn"));
                               },
                               "abcdefghij", "abcdefghij.txt", "abcdefghij_Tab.txt"},
                      NameEdit{"PastedOver",
                               [](QLineEdit* e) {
                                   e->selectAll();
                                   // Text inserted as a paste is cut to ten characters just as
                                   // typing is.
                                   e->insert(QStringLiteral("abcdefghijklmn"));
                               },
                               "abcdefghij", "abcdefghij.txt", "abcdefghij_Tab.txt"},
                      NameEdit{"TypedAtTheEnd",
                               [](QLineEdit* e) { typeKeys(e, QStringLiteral("ab")); },
                               "xxxxxxxxxx.txt", "xxxxxxxxxx.txt", "xxxxxxxxxx_Tab.txt"},
                      NameEdit{"EndingDeletedThenTyped",
                               [](QLineEdit* e) {
                                   // Five Backspaces on 14 characters leave nine x's. Of "yz" only
                                   // "y" fits, which gives the ten characters "xxxxxxxxxy".
                                   pressKey(e, Qt::Key_Backspace, 5);
                                   typeKeys(e, QStringLiteral("yz"));
                               },
                               "xxxxxxxxxy", "xxxxxxxxxy.txt", "xxxxxxxxxy_Tab.txt"},
                      NameEdit{"EndingDeleted",
                               [](QLineEdit* e) { pressKey(e, Qt::Key_Backspace, 4); },
                               "xxxxxxxxxx", "xxxxxxxxxx.txt", "xxxxxxxxxx_Tab.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Member input ---------------------------------------------------------------

struct InputCase {
    // The texts typed into the four fields, with their blanks as given.
    const char* name;
    const char* force;
    const char* length;
    const char* mx;
    const char* my;
    // True when every field reads and no error is shown.
    bool stored;   // all fields read
    // The value expected after OK, or -1, the preset, for a field that is never read.
    double nforce; // expected afterwards
    double lgeom;
    double mux;
};

void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

class MemberInputTest : public ShellTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(MemberInputTest, ReadsTheFieldsInOrderAndStopsAtTheFirstThatFails) {
    const InputCase& c = GetParam();
    create();
    // The step-by-step mode, chosen with Yes answered, makes onMemberInput show the passport first
    // for a new project.
    chooseMode(command(MainWindowNames::kStepByStepButton));
    // Presets of -1 tell a value that was read apart from one that was not. The failing field and
    // every field after it keep -1.
    ds().forceKn = -1;
    ds().lengthMm = -1;
    ds().muX = -1;
    ds().muY = -1;
    // The passport, shown first for a new project, is answered by acceptDialog.
    modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
    modal.onDialog(MemberInputDialogNames::kWindow, [&c](QDialog& d) {
        child<QLineEdit>(d, MemberInputDialogNames::kForce).setText(QString::fromUtf8(c.force));
        child<QLineEdit>(d, MemberInputDialogNames::kLength).setText(QString::fromUtf8(c.length));
        child<QLineEdit>(d, MemberInputDialogNames::kMuX).setText(QString::fromUtf8(c.mx));
        child<QLineEdit>(d, MemberInputDialogNames::kMuY).setText(QString::fromUtf8(c.my));
        child<QLineEdit>(d, MemberInputDialogNames::kName).setText(QStringLiteral("В-1"));
        return press(d, MemberInputDialogNames::kOkButton);
    });
    // The slot is called directly. The passport and then the input dialog are shown through the
    // seam within this call.
    mainForm().onMemberInput();

    EXPECT_FALSE(workflow().newProject); // false before the fields are read
    EXPECT_EQ(ds().forceKn, c.nforce);
    EXPECT_EQ(ds().lengthMm, c.lgeom);
    EXPECT_EQ(ds().muX, c.mux);
    // A failed case shows one error message; a stored one shows none.
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), c.stored ? 0 : 1);
    // The γn step is enabled only when every field was stored.
    EXPECT_EQ(command(MainWindowNames::kGammaNButton)->isEnabled(), c.stored);
    // The member name is stored only when the fields before it all read.
    EXPECT_EQ(ds().memberName.str(), c.stored ? QStringLiteral("В-1") : QString());
}

// The cases fix the order in which the fields are read: length, then force, then μ.
// LonePointLength leaves all three at -1. LonePointForce stores the length 3000 and leaves force
// and μ at -1.
INSTANTIATE_TEST_SUITE_P(
    Fields, MemberInputTest,
    ::testing::Values(
        InputCase{"Defaults", "  500.0 ", " 3000.0 ", "1.0  ", "1.0  ", true, 500, 3000, 1.0},
        // every blank of the force goes: 1, blank, 2.5 reads as 12.5
        InputCase{"BlankInsideForce", "  1 2.5 ", " 3000.0 ", "0.5  ", "1.0  ", true, 12.5, 3000,
                  0.5},
        // a blank between the digits of μ fails; length and force are kept
        InputCase{"BlankInsideMu", "  500.0 ", " 2500.0 ", "1.2 5", "1.0  ", false, 500, 2500, -1},
        // a lone "." in the length fails first: nothing read
        InputCase{"LonePointLength", "  500.0 ", "", "1.0  ", "1.0  ", false, -1, -1, -1},
        InputCase{"LonePointForce", "", " 3000.0 ", "1.0  ", "1.0  ", false, -1, 3000, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, InputStepStoresLengthsAndEnablesTheStepsForTheKindOfForce) {
    create();
    app::MainWindow& m = mainForm();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        // Only μ is changed; the length keeps the dialog's 3000, the value Defaults also types.
        child<QLineEdit>(d, MemberInputDialogNames::kMuX).setText(QStringLiteral("0.5  "));
        child<QLineEdit>(d, MemberInputDialogNames::kMuY).setText(QStringLiteral("2.0  "));
        child<QRadioButton>(d, MemberInputDialogNames::kCompression).setChecked(true);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    m.onMemberInput();
    // Each effective length is μ times the length: 0.5 × 3000 = 1500 and 2.0 × 3000 = 6000.
    EXPECT_EQ(ds().effectiveLengthX, 1500.0);
    EXPECT_EQ(ds().effectiveLengthY, 6000.0);
    // The passport came first, because the project was new.
    EXPECT_EQ(modal.dialogs(),
              (QStringList{PassportDialogNames::kWindow, MemberInputDialogNames::kWindow}));
    // Under compression the γ, steel and compression-limit commands are enabled, as both button
    // and menu item where both exist.
    for (QAction* a :
         {command(MainWindowNames::kGammaNButton), command(MainWindowNames::kGammaCButton),
          command(MainWindowNames::kSteelButton), command(MainWindowNames::kCompressionLimitButton),
          command(MainWindowNames::kCompressionLimitItem)})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {command(MainWindowNames::kTensionLimitButton),
                       command(MainWindowNames::kTensionLimitItem)})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The steps past additional data stay off after the input step alone.
    for (QAction* a :
         {command(MainWindowNames::kSectionTypeButton), command(MainWindowNames::kSectionTypeItem),
          command(MainWindowNames::kGussetButton), command(MainWindowNames::kResultsButton),
          command(MainWindowNames::kEqualAnglesButton)})
        EXPECT_FALSE(m.enabledByWorkflow(a)) << a->objectName().toStdString();

    // the next member: no passport, the dialog keeps its texts; tension now
    modal.clear();
    // After modal.clear the record holds only this call's dialogs. The project is no longer new,
    // so only the input dialog is shown.
    modal.onDialog(MemberInputDialogNames::kWindow, [](QDialog& d) {
        // as the masked field shows it, blanks included
        EXPECT_EQ(child<QLineEdit>(d, MemberInputDialogNames::kMuX).displayText(),
                  QStringLiteral("0.5  "));
        child<QRadioButton>(d, MemberInputDialogNames::kTension).setChecked(true);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    // Switching to tension swaps which limit commands are enabled, for both button and menu item.
    m.onMemberInput();
    EXPECT_EQ(modal.dialogs(), QStringList{MemberInputDialogNames::kWindow});
    EXPECT_TRUE(command(MainWindowNames::kTensionLimitButton)->isEnabled());
    EXPECT_TRUE(command(MainWindowNames::kTensionLimitItem)->isEnabled());
    EXPECT_FALSE(command(MainWindowNames::kCompressionLimitButton)->isEnabled());
    EXPECT_FALSE(command(MainWindowNames::kCompressionLimitItem)->isEnabled());
}

TEST_F(ShellTest, CancelAfterThePassportAsksForThePassportAgain) {
    create();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    // always answers every showing of the dialog; each of the two dialogs is shown twice here.
    modal.always(PassportDialogNames::kWindow, acceptDialog);
    modal.always(MemberInputDialogNames::kWindow,
                 [](QDialog& d) { return press(d, MemberInputDialogNames::kCancelButton); });
    mainForm().onMemberInput();
    // Cancel after the passport leaves the project new, so the second call asks for the passport
    // again.
    EXPECT_TRUE(workflow().newProject);
    mainForm().onMemberInput();
    EXPECT_EQ(modal.dialogs(),
              (QStringList{PassportDialogNames::kWindow, MemberInputDialogNames::kWindow,
                           PassportDialogNames::kWindow, MemberInputDialogNames::kWindow}));
    // No -1 preset here, so 0.0 is the state's own starting force, untouched by either Cancel.
    EXPECT_EQ(ds().forceKn, 0.0);
}

TEST_F(ShellTest, LatticeForceFieldFollowsItsCheckBox) {
    create();
    // The dialog exists without being shown, so its controls can be worked directly among the main
    // window's children.
    QLineEdit& latticeForce = child<QLineEdit>(input(), MemberInputDialogNames::kLatticeForce);
    QCheckBox& given = child<QCheckBox>(input(), MemberInputDialogNames::kLatticeForceGiven);
    EXPECT_FALSE(latticeForce.isEnabled());
    // Each click toggles the box, and the lattice-force field follows it both ways.
    given.click();
    EXPECT_TRUE(latticeForce.isEnabled());
    given.click();
    EXPECT_FALSE(latticeForce.isEnabled());
}

// ---- "Далее..." chains and the tabs shown -----------------------------------------

TEST_F(ShellTest, NextFromInputOpensAdditionalDataOnItsFirstTab) {
    create();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
    // Next instead of OK, which chains into the additional-data dialog.
    modal.onDialog(MemberInputDialogNames::kWindow,
                   [](QDialog& d) { return press(d, MemberInputDialogNames::kNextButton); });
    modal.onDialog(AdditionalDataDialogNames::kWindow, [](QDialog& d) {
        auto& f = static_cast<app::AdditionalDataDialog&>(d);
        // Next opens on the first tab.
        EXPECT_EQ(child<QTabWidget>(f, AdditionalDataDialogNames::kTabs).currentIndex(), 0);
        // No kind of force was chosen in the input dialog, yet the tension tab shows and the
        // compression one does not.
        EXPECT_TRUE(f.tabShown(4)); // tension
        EXPECT_FALSE(f.tabShown(3));
        return press(d, AdditionalDataDialogNames::kOkButton);
    });
    mainForm().onMemberInput();
    EXPECT_EQ(modal.dialogs(),
              (QStringList{PassportDialogNames::kWindow, MemberInputDialogNames::kWindow,
                           AdditionalDataDialogNames::kWindow}));
    // The chain ends with OK in additional data, and that OK enables the section step.
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeButton)));
    // False, because OK and not Next ended the additional-data dialog.
    EXPECT_FALSE(additional().nextStepChosen());
}

TEST_F(ShellTest, NextFromAdditionalDataChainsIntoTheSectionTypes) {
    create();
    // The automatic mode, chosen with Yes answered; onGammaC here shows no passport and no input
    // dialog.
    chooseMode(command(MainWindowNames::kAutomaticButton));
    modal.onDialog(AdditionalDataDialogNames::kWindow,
                   [](QDialog& d) { return press(d, AdditionalDataDialogNames::kNextButton); });
    // The section chooser is rejected, which ends the chain.
    modal.onDialog(SectionTypeChooserNames::kWindow, rejectDialog);
    mainForm().onGammaC();
    // Next was recorded as chosen, and the section step is enabled though the chooser was
    // rejected.
    EXPECT_TRUE(additional().nextStepChosen());
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeItem)));
    EXPECT_EQ(modal.dialogs(),
              QStringList({AdditionalDataDialogNames::kWindow, SectionTypeChooserNames::kWindow}));
}

// tab4 and tab5 are checked against tabShown(3) and tabShown(4), the compression and tension limit
// tabs.
struct TabCase {
    const char* name;
    bool compression;
    // A MainWindow member that takes no arguments, called through .* on the main window.
    void (app::MainWindow::*command)();
    int currentTab;
    bool tab4;
    bool tab5;
};

void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name;
}

class OpeningTabsTest : public ShellTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(OpeningTabsTest, ShowsTheTabsOfTheCommand) {
    const TabCase& c = GetParam();
    create();
    chooseMode(command(MainWindowNames::kStepByStepButton));
    modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
    modal.onDialog(MemberInputDialogNames::kWindow, [&c](QDialog& d) {
        // The kind of force chosen in the input step decides which limit tab the additional-data
        // dialog shows.
        child<QRadioButton>(d, c.compression ? MemberInputDialogNames::kCompression
                                             : MemberInputDialogNames::kTension)
            .setChecked(true);
        return press(d, MemberInputDialogNames::kOkButton);
    });
    mainForm().onMemberInput();
    modal.onDialog(AdditionalDataDialogNames::kWindow, [&c](QDialog& d) {
        auto& f = static_cast<app::AdditionalDataDialog&>(d);
        EXPECT_EQ(child<QTabWidget>(f, AdditionalDataDialogNames::kTabs).currentIndex(),
                  c.currentTab);
        // Tabs 0 to 2 show for every command.
        for (int t = 0; t < 3; ++t)
            EXPECT_TRUE(f.tabShown(t)) << t;
        EXPECT_EQ(f.tabShown(3), c.tab4);
        EXPECT_EQ(f.tabShown(4), c.tab5);
        // Cancel, so the case stores nothing and only the tabs are checked.
        return press(d, AdditionalDataDialogNames::kCancelButton);
    });
    (mainForm().*c.command)();
    EXPECT_EQ(modal.dialogs().last(), AdditionalDataDialogNames::kWindow);
}

// Each command opens on its own tab: γn 0, γc 1, steel 2, compression limits 3, tension limits 4.
// Tab 3 shows only under compression, and tab 4 only under tension.
INSTANTIATE_TEST_SUITE_P(
    Commands, OpeningTabsTest,
    ::testing::Values(
        TabCase{"GammaNTension", false, &app::MainWindow::onGammaN, 0, false, true},
        TabCase{"GammaCCompression", true, &app::MainWindow::onGammaC, 1, true, false},
        TabCase{"RyCompression", true, &app::MainWindow::onSteel, 2, true, false},
        TabCase{"Landa1", true, &app::MainWindow::onCompressionLimits, 3, true, false},
        TabCase{"Landa2", false, &app::MainWindow::onTensionLimits, 4, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, BeforeAnyModeNeitherLimitTabIsShown) {
    create();
    modal.onDialog(AdditionalDataDialogNames::kWindow, [](QDialog& d) {
        auto& f = static_cast<app::AdditionalDataDialog&>(d);
        EXPECT_FALSE(f.tabShown(3));
        EXPECT_FALSE(f.tabShown(4));
        return press(d, AdditionalDataDialogNames::kOkButton);
    });
    // The menu item, with no mode chosen and no member entered.
    command(MainWindowNames::kGammaNItem)->trigger();
    // an OK before any mode still enables the section step
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeButton)));
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeItem)));
}

// ---- Additional data stored --------------------------------------------------------

class AdditionalDataTest : public ShellTest {
protected:
    // Input step for a member in compression or tension, then the dialog opened
    // on "Таблица 2" with `set` choosing the controls and pressing a button.
    void run(bool compression, std::function<int(app::AdditionalDataDialog&)> set) {
        create();
        // The automatic mode, but the passport and input dialog are still answered, because
        // onMemberInput is called below.
        chooseMode(command(MainWindowNames::kAutomaticButton));
        modal.onDialog(PassportDialogNames::kWindow, acceptDialog);
        modal.onDialog(MemberInputDialogNames::kWindow, [compression](QDialog& d) {
            child<QRadioButton>(d, compression ? MemberInputDialogNames::kCompression
                                               : MemberInputDialogNames::kTension)
                .setChecked(true);
            return press(d, MemberInputDialogNames::kOkButton);
        });
        mainForm().onMemberInput();
        modal.onDialog(AdditionalDataDialogNames::kWindow, [set](QDialog& d) {
            return set(static_cast<app::AdditionalDataDialog&>(d));
        });
        // onGammaC opens the dialog on index 1; the handler `set` chooses the controls and presses
        // the button.
        mainForm().onGammaC();
    }
};

TEST_F(AdditionalDataTest, EveryTabIsStoredWhicheverIsOpen) {
    run(true, [](app::AdditionalDataDialog& f) {
        child<QRadioButton>(f, AdditionalDataDialogNames::kGammaN095).setChecked(true);
        child<QRadioButton>(f, AdditionalDataDialogNames::kGammaC08).setChecked(true);
        // Steel button index 6 stands for C345K.
        child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[6])
            .setChecked(true); // C345K
        child<QLineEdit>(f, AdditionalDataDialogNames::kAssumedSlenderness)
            .setText(QStringLiteral(" 75"));
        child<QRadioButton>(f, AdditionalDataDialogNames::kCompression210).setChecked(true);
        return press(f, AdditionalDataDialogNames::kOkButton);
    });
    EXPECT_EQ(ds().gammaN, 0.95);
    EXPECT_EQ(ds().gammaC, 0.8);
    EXPECT_EQ(ds().steelName.str(), QStringLiteral("C345K"));
    // Ry 335 is the value C345K stands for, which is the same value the steel-table test checks.
    EXPECT_EQ(ds().ry, 335.0);
    // The leading blank of " 75" is read away.
    EXPECT_EQ(ds().assumedSlenderness, 75.0);
    // The compression rule is stored because the member is in compression.
    EXPECT_EQ(ds().limitRule, core::Landa210Minus60a);
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeButton)));
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeItem)));
}

TEST_F(AdditionalDataTest, TypedInValuesOfRyGammaNAndCompressionLimit) {
    run(true, [](app::AdditionalDataDialog& f) {
        child<QRadioButton>(f, AdditionalDataDialogNames::kGammaNOther).setChecked(true);
        // Choosing "other" enables the typed γn box, which the check confirms before the value is
        // set.
        EXPECT_TRUE(child<QDoubleSpinBox>(f, AdditionalDataDialogNames::kGammaNTyped).isEnabled());
        child<QDoubleSpinBox>(f, AdditionalDataDialogNames::kGammaNTyped).setValue(1.1);
        child<QRadioButton>(f, AdditionalDataDialogNames::kTypedRy).setChecked(true);
        EXPECT_TRUE(child<QSpinBox>(f, AdditionalDataDialogNames::kTypedRyValue).isEnabled());
        child<QSpinBox>(f, AdditionalDataDialogNames::kTypedRyValue).setValue(310);
        child<QRadioButton>(f, AdditionalDataDialogNames::kCompressionOther).setChecked(true);
        EXPECT_TRUE(child<QSpinBox>(f, AdditionalDataDialogNames::kCompressionTyped).isEnabled());
        child<QSpinBox>(f, AdditionalDataDialogNames::kCompressionTyped).setValue(166);
        return press(f, AdditionalDataDialogNames::kOkButton);
    });
    // DOUBLE_EQ, because 1.1 passes through a QDoubleSpinBox.
    EXPECT_DOUBLE_EQ(ds().gammaN, 1.1);
    // A typed Ry stands for no grade, so the steel name is left empty.
    EXPECT_TRUE(ds().steelName.isEmpty());
    EXPECT_EQ(ds().ry, 310.0);
    EXPECT_EQ(ds().limitRule, core::LandaTypedIn);
    // The typed-in rule carries its own limit, 166.
    EXPECT_EQ(ds().lambdaLimit, 166.0);
}

TEST_F(AdditionalDataTest, TensionStoresItsLimitAndLeavesTheAssumedSlendernessAlone) {
    run(false, [](app::AdditionalDataDialog& f) {
        child<QLineEdit>(f, AdditionalDataDialogNames::kAssumedSlenderness)
            .setText(QStringLiteral(" 50"));
        child<QRadioButton>(f, AdditionalDataDialogNames::kTension350).setChecked(true);
        return press(f, AdditionalDataDialogNames::kOkButton);
    });
    EXPECT_EQ(ds().limitRule, core::LandaTension);
    EXPECT_EQ(ds().lambdaLimit, 350.0);
    // The typed " 50" is not read for a member in tension; 90 is what the state holds.
    EXPECT_EQ(ds().assumedSlenderness, 90.0);
}

TEST_F(AdditionalDataTest, AssumedSlendernessWithoutDigitsStopsAfterEnablingTheSectionStep) {
    run(true, [](app::AdditionalDataDialog& f) {
        child<QRadioButton>(f, AdditionalDataDialogNames::kGammaN09).setChecked(true);
        child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[2]).setChecked(true);
        // An empty field has no digits to read.
        child<QLineEdit>(f, AdditionalDataDialogNames::kAssumedSlenderness).setText(QString());
        child<QRadioButton>(f, AdditionalDataDialogNames::kCompression220).setChecked(true);
        return press(f, AdditionalDataDialogNames::kNextButton);
    });
    // One error message, after the values that come before the slenderness were stored.
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Error).size(), 1);
    EXPECT_EQ(ds().gammaN, 0.9);
    EXPECT_EQ(ds().steelName.str(), QStringLiteral("C255"));
    EXPECT_EQ(ds().ry, 250.0);
    EXPECT_TRUE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeButton)));
    // The limit rule is read after the slenderness and is never stored, so it stays at LandaNone.
    EXPECT_EQ(ds().limitRule, core::LandaNone);
    EXPECT_EQ(ds().assumedSlenderness, 90.0);
    // The failure falls between the two: the section button is on, but the section menu item stays
    // off.
    EXPECT_FALSE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeItem)));
}

TEST_F(AdditionalDataTest, CancelStoresNothingAndKeepsTheChoices) {
    run(true, [](app::AdditionalDataDialog& f) {
        child<QRadioButton>(f, AdditionalDataDialogNames::kGammaC09).setChecked(true);
        return press(f, AdditionalDataDialogNames::kCancelButton);
    });
    // γc stays at 1.0, its starting value.
    EXPECT_EQ(ds().gammaC, 1.0);
    // The dialog keeps the 0.9 check for its next showing, although nothing was stored.
    EXPECT_TRUE(
        child<QRadioButton>(additional(), AdditionalDataDialogNames::kGammaC09).isChecked());
    // Cancel does not enable the section step.
    EXPECT_FALSE(mainForm().enabledByWorkflow(command(MainWindowNames::kSectionTypeButton)));
}

TEST_F(ShellTest, SteelGridRowsAndRadioButtonsFollowEachOther) {
    create();
    app::AdditionalDataDialog& f = additional();
    // setCurrentCell is zero-based, so index 1 is row 2 of the grid.
    child<QTableWidget>(f, AdditionalDataDialogNames::kSteelGrid)
        .setCurrentCell(1, 0); // row 2: C235 over 20 mm
    // The slot is called directly, because setCurrentCell emits no click.
    f.onSteelGridClicked();
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[0]).isChecked());
    child<QTableWidget>(f, AdditionalDataDialogNames::kSteelGrid)
        .setCurrentCell(14, 0); // row 15: C345K
    f.onSteelGridClicked();
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[6]).isChecked());
    child<QTableWidget>(f, AdditionalDataDialogNames::kSteelGrid)
        .setCurrentCell(20, 0); // row 21: "Прочее"
    f.onSteelGridClicked();
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kTypedRy).isChecked());
    EXPECT_TRUE(child<QSpinBox>(f, AdditionalDataDialogNames::kTypedRyValue).isEnabled());
    // The other way round: checking a button moves the grid to that grade's row.
    child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[3])
        .setChecked(true); // C275 selects its first row, 8
    EXPECT_EQ(f.gridRow(), 8);
    // Leaving "Прочее" disables the typed Ry box again.
    EXPECT_FALSE(child<QSpinBox>(f, AdditionalDataDialogNames::kTypedRyValue).isEnabled());
}

TEST_F(ShellTest, EmptiedLimitSpinEditGoesBackTo120) {
    create();
    QSpinBox* spin = &child<QSpinBox>(additional(), AdditionalDataDialogNames::kTensionTyped);
    spin->setValue(300);
    // The spin box's own line edit, found among its children.
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText(QString());
    // Emptied, the box falls back to 120 instead of keeping the earlier 300.
    EXPECT_EQ(spin->value(), 120);
    EXPECT_EQ(spin->text(), QStringLiteral("120"));
}

// ---- The buttons of each tab ---------------------------------------------------------

// One tab's group: its radio buttons top to bottom (hidden ones too), the one
// checked when the dialog is made, and, for the buttons that stand for a value,
// that value as values() gives it once the button is checked.
struct TabButtons {
    const char* label;
    // Also holds the buttons that stand for no fixed value; it is compared with the layout's
    // order.
    std::vector<const char*> order;
    const char* checkedAtStart;
    // Only the buttons with a fixed value; each is checked in turn and its value read.
    std::vector<std::tuple<const char*, QString, double>> valued; // name, caption, value
    // Picks from values() the field that this group sets.
    std::function<double(const app::AdditionalData&)> read;
};

// The compression values are the rule constants converted to double, read back through
// compressionRule. The groups start on different buttons: γn on its first, γc on its second,
// tension on 250.
const TabButtons kTabButtons[] = {
    {"gammaN",
     {AdditionalDataDialogNames::kGammaN1, AdditionalDataDialogNames::kGammaN095,
      AdditionalDataDialogNames::kGammaN09, AdditionalDataDialogNames::kGammaNKs3,
      AdditionalDataDialogNames::kGammaNKs2, AdditionalDataDialogNames::kGammaNKs1,
      AdditionalDataDialogNames::kGammaNOther},
     AdditionalDataDialogNames::kGammaN1,
     {{AdditionalDataDialogNames::kGammaN1, QStringLiteral(" Класс I     =  1"), 1.0},
      {AdditionalDataDialogNames::kGammaN095, QStringLiteral(" Класс II    =   0.95"), 0.95},
      {AdditionalDataDialogNames::kGammaN09, QStringLiteral(" Класс III   =  0.9"), 0.9}},
     [](const app::AdditionalData& v) { return v.gammaN; }},
    {"gammaC",
     {AdditionalDataDialogNames::kGammaC105, AdditionalDataDialogNames::kGammaC1,
      AdditionalDataDialogNames::kGammaC095, AdditionalDataDialogNames::kGammaC09,
      AdditionalDataDialogNames::kGammaC08},
     AdditionalDataDialogNames::kGammaC1,
     {{AdditionalDataDialogNames::kGammaC105, QStringLiteral("     1.05"), 1.05},
      {AdditionalDataDialogNames::kGammaC1, QStringLiteral("     1"), 1.0},
      {AdditionalDataDialogNames::kGammaC095, QStringLiteral("      0.95"), 0.95},
      {AdditionalDataDialogNames::kGammaC09, QStringLiteral("      0.9"), 0.9},
      {AdditionalDataDialogNames::kGammaC08, QStringLiteral("      0.8"), 0.8}},
     [](const app::AdditionalData& v) { return v.gammaC; }},
    {"compression",
     {AdditionalDataDialogNames::kCompression180, AdditionalDataDialogNames::kCompression120,
      AdditionalDataDialogNames::kCompression210, AdditionalDataDialogNames::kCompression220,
      AdditionalDataDialogNames::kCompressionOther},
     AdditionalDataDialogNames::kCompression180,
     {{AdditionalDataDialogNames::kCompression180, QStringLiteral("180 - 60α"),
       core::Landa180Minus60a},
      {AdditionalDataDialogNames::kCompression120, QStringLiteral("120"), core::Landa120},
      {AdditionalDataDialogNames::kCompression210, QStringLiteral("210 - 60α"),
       core::Landa210Minus60a},
      {AdditionalDataDialogNames::kCompression220, QStringLiteral("220"), core::Landa220}},
     [](const app::AdditionalData& v) { return double(v.compressionRule); }},
    {"tension",
     {AdditionalDataDialogNames::kTension150, AdditionalDataDialogNames::kTension200,
      AdditionalDataDialogNames::kTension250, AdditionalDataDialogNames::kTension300,
      AdditionalDataDialogNames::kTension350, AdditionalDataDialogNames::kTension400,
      AdditionalDataDialogNames::kTensionOther},
     AdditionalDataDialogNames::kTension250,
     {{AdditionalDataDialogNames::kTension150, QStringLiteral("150"), 150},
      {AdditionalDataDialogNames::kTension200, QStringLiteral("200"), 200},
      {AdditionalDataDialogNames::kTension250, QStringLiteral("250"), 250},
      {AdditionalDataDialogNames::kTension300, QStringLiteral("300"), 300},
      {AdditionalDataDialogNames::kTension350, QStringLiteral("350"), 350},
      {AdditionalDataDialogNames::kTension400, QStringLiteral("400"), 400}},
     [](const app::AdditionalData& v) { return v.tensionLimit; }},
};

// The object names of the radio buttons in the group that holds `first`, top to bottom.
QStringList buttonsInGroupOf(QWidget& dialog, const char* first) {
    // The group is the layout of the first button's parent widget, with only radio buttons
    // collected in layout order. Items without a widget, or whose widget is not a radio button,
    // are skipped.
    QLayout* layout = child<QRadioButton>(dialog, first).parentWidget()->layout();
    QStringList names;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* b = qobject_cast<QRadioButton*>(layout->itemAt(i)->widget()))
            names << b->objectName();
    return names;
}

class TabButtonsTest : public ShellTest, public ::testing::WithParamInterface<TabButtons> {};

TEST_P(TabButtonsTest, StandInOrderForTheirValues) {
    create();
    app::AdditionalDataDialog& f = additional();
    const TabButtons& t = GetParam();
    QStringList order;
    for (const char* name : t.order)
        order << QString::fromLatin1(name);
    // The whole list is compared, so a missing, extra or moved button fails the case.
    EXPECT_EQ(buttonsInGroupOf(f, t.order.front()), order);
    EXPECT_TRUE(child<QRadioButton>(f, t.checkedAtStart).isChecked());
    for (const auto& [name, caption, value] : t.valued) {
        SCOPED_TRACE(name);
        auto& button = child<QRadioButton>(f, name);
        EXPECT_EQ(button.text(), caption);
        // values() is read right after the check without OK, so it follows the checked button
        // directly.
        button.setChecked(true);
        EXPECT_DOUBLE_EQ(t.read(f.values()), value);
    }
}

// One case for each entry of kTabButtons, named by its label.
INSTANTIATE_TEST_SUITE_P(Tabs, TabButtonsTest, ::testing::ValuesIn(kTabButtons),
                         [](const auto& info) { return std::string(info.param.label); });

// The steel buttons follow the steel table: caption, stored name and Ry by row.
TEST_F(ShellTest, SteelButtonsStandForTheGradesOfTheTable) {
    create();
    app::AdditionalDataDialog& f = additional();
    QStringList order;
    for (const char* name : AdditionalDataDialogNames::kSteelButtons)
        order << QString::fromLatin1(name);
    const QStringList shown = buttonsInGroupOf(f, AdditionalDataDialogNames::kSteelButtons[0]);
    // Asserted, so that back() below is the button after the last grade: the typed Ry button.
    ASSERT_GE(shown.size(), order.size() + 1);
    EXPECT_EQ(shown.mid(0, order.size()), order);
    EXPECT_EQ(shown.back(), QString::fromLatin1(AdditionalDataDialogNames::kTypedRy));
    EXPECT_TRUE(child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[0]).isChecked());
    // Turned on before the loop checks the button of every grade in the table.
    f.setExtraSteelsEnabled(true);
    for (std::size_t i = 0; i < calc::steelChoices().size(); ++i) {
        SCOPED_TRACE(calc::steelChoices()[i].name);
        auto& button = child<QRadioButton>(f, AdditionalDataDialogNames::kSteelButtons[i]);
        EXPECT_EQ(button.text(), QString::fromUtf8(calc::steelChoices()[i].name));
        button.setChecked(true);
        EXPECT_EQ(f.values().steelName, QString::fromUtf8(calc::steelChoices()[i].name));
        // Exact equality: the dialog must give the table's Ry unchanged for each grade.
        EXPECT_EQ(f.values().ry, calc::steelChoices()[i].ry);
    }
}

} // namespace
