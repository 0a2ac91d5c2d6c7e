// The text viewer of the report files: opening through the modal seam,
// Windows-1251 and CR LF kept on save, search, printing to PDF.

#include "report/TextViewer.h"
#include "Child.h"
#include "common/FileWriter.h"
#include "report/TextViewerNames.h"
#include "ScriptedModal.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolBar>

namespace {

// The editor is found by its object name inside the viewer.
QPlainTextEdit& editor(report::TextViewer& viewer) {
    return child<QPlainTextEdit>(viewer, TextViewerNames::kEditor);
}

// Source literals are UTF-8, so the Cyrillic expectations are built with fromUtf8.
QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened reads as "<missing>", so it never equals expected content, not even
// an empty file.
QByteArray readFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// "Стержень сжат", "", "Стержень растянут" in Windows-1251 with CR LF.
const QByteArray kReport = "\xD1\xF2\xE5\xF0\xE6\xE5\xED\xFC \xF1\xE6\xE0\xF2\r\n"
                           "\r\n"
                           "\xD1\xF2\xE5\xF0\xE6\xE5\xED\xFC \xF0\xE0\xF1\xF2\xFF\xED\xF3\xF2\r\n";

// Each test runs in a fresh temporary folder that is made the current one, so relative names
// resolve there. The folder starts with Noname.txt holding kReport.
class TextViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        // The QFile is closed when SetUp returns, so the bytes are on disk before the test body
        // runs.
        QFile file(QStringLiteral("Noname.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kReport);
    }
    // The old folder is restored before dir_ is destroyed and removes the temporary folder.
    void TearDown() override { QDir::setCurrent(previous_); }

    QTemporaryDir dir_;
    QString previous_;
};

TEST_F(TextViewerTest, OpensTheFileByNameThroughTheModalSeam) {
    ScriptedModal modal;
    QString caption, text;
    QFont font;
    // The title, text and font are captured in the handler, because the viewer exists only while
    // open runs.
    modal.onDialog(TextViewerNames::kWindow, [&](QDialog& d) {
        auto& viewer = static_cast<report::TextViewer&>(d);
        caption = viewer.windowTitle();
        text = viewer.text();
        font = editor(viewer).font();
        return rejectDialog(d);
    });
    // open returns true once the file has been read and the viewer shown, even though the viewer
    // is then rejected.
    EXPECT_TRUE(report::TextViewer::open(nullptr, QStringLiteral("Noname.txt")));
    EXPECT_EQ(modal.dialogs(), QStringList{TextViewerNames::kWindow});
    EXPECT_EQ(caption, QStringLiteral("Noname.txt"));
    // The Windows-1251 bytes are decoded, and each CR LF becomes a single line feed in the editor.
    EXPECT_EQ(text, q("Стержень сжат\n\nСтержень растянут\n"));
    EXPECT_EQ(font, report::TextViewer::screenFont());
}

// The advances of characters the report and the table are made of: Latin,
// Cyrillic, digits, blanks, rules and signs.
QSet<int> advances(const QFontMetrics& metrics) {
    // The set collects distinct advances, so a size of 1 means every character in the sample has
    // the same width.
    QSet<int> widths;
    for (const QChar c : q("Wi0 Ж|_.-=:мШ("))
        widths << metrics.horizontalAdvance(QString(c));
    return widths;
}

// Whatever fonts the machine has, the viewer and the printout use one whose
// characters all take the same width, so that the columns line up. (Whether
// the font database calls the font fixed-pitch is not asked: it says no for
// some fonts that are.)
TEST(TextViewerFonts, EveryCharacterHasTheSameAdvanceOnScreenAndOnPaper) {
    // The measurement tells a proportional font.
    EXPECT_GT(advances(QFontMetrics(QFont(QStringLiteral("DejaVu Sans")))).size(), 1);

    const QFont screen = report::TextViewer::screenFont();
    EXPECT_EQ(advances(QFontMetrics(screen)).size(), 1) << screen.family().toStdString();
    // The check is repeated at 64 px, where small differences between advances would no longer
    // round to the same width.
    QFont large = screen;
    large.setPixelSize(64);
    EXPECT_EQ(advances(QFontMetrics(large)).size(), 1) << screen.family().toStdString();

    // The metrics are taken against a high-resolution PDF printer, so the widths are those on
    // paper rather than on screen.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QFont paper = report::TextViewer::printFont();
    EXPECT_EQ(paper.pointSize(), 8);
    EXPECT_EQ(advances(QFontMetrics(paper, &printer)).size(), 1) << paper.family().toStdString();
}

TEST_F(TextViewerTest, AFileThatCannotBeReadIsReportedAndNoViewerOpens) {
    ScriptedModal modal;
    // SetUp creates only Noname.txt, so this file cannot be read. open returns false, no dialog
    // appears, and one error names the file.
    EXPECT_FALSE(report::TextViewer::open(nullptr, QStringLiteral("Noname_Tab.txt")));
    EXPECT_TRUE(modal.dialogs().isEmpty());
    const QStringList errors = modal.texts(ScriptedModal::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Noname_Tab.txt")));
}

TEST_F(TextViewerTest, SavingKeepsWindows1251AndCrLf) {
    report::TextViewer viewer;
    ASSERT_TRUE(viewer.load(QStringLiteral("Noname.txt"), nullptr));
    QString error;
    // Saving an unedited file must rewrite exactly the bytes that were loaded.
    ASSERT_TRUE(viewer.saveTo(QStringLiteral("Noname.txt"), &error)) << error.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), kReport) << "an unedited file is unchanged";

    QTextCursor cursor(editor(viewer).document());
    // The cursor moves to block 1, the empty line, so the inserted text fills that line.
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.insertText(q("Ёж"));
    EXPECT_TRUE(editor(viewer).document()->isModified());
    viewer.saveFile();
    EXPECT_FALSE(editor(viewer).document()->isModified());
    QByteArray expected = kReport;
    // The expected file differs only in that the empty second line now holds the inserted
    // characters in Windows-1251, still ending with CR LF.
    expected.replace("\r\n\r\n", "\r\n\xA8\xE6\r\n");
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), expected);
}

TEST_F(TextViewerTest, CharactersOutsideWindows1251AreSavedOnlyAfterTheQuestion) {
    ScriptedModal modal;
    report::TextViewer viewer;
    ASSERT_TRUE(viewer.load(QStringLiteral("Noname.txt"), nullptr));
    editor(viewer).moveCursor(QTextCursor::End);
    // The inserted character has no Windows-1251 code, so saving first asks whether to continue.
    editor(viewer).insertPlainText(QString::fromUtf16(u"\u2264"));
    modal.answer(false);
    viewer.saveFile();
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), kReport);
    modal.answer(true);
    viewer.saveFile();
    // After "Yes" the character is written as "?". After "No" the file kept its bytes. Each save
    // asked once, for two questions in all.
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), kReport + "?");
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Ask).size(), 2);
}

TEST_F(TextViewerTest, ClosingWithChangesAsksToSave) {
    ScriptedModal modal;
    report::TextViewer viewer;
    ASSERT_TRUE(viewer.load(QStringLiteral("Noname.txt"), nullptr));
    editor(viewer).moveCursor(QTextCursor::End);
    editor(viewer).insertPlainText(QStringLiteral("x"));
    modal.answer(true);
    // Rejecting with unsaved changes asks one question. "Yes" saves the appended "x" before the
    // viewer closes.
    viewer.reject();
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Ask).size(), 1);
    EXPECT_EQ(readFile(QStringLiteral("Noname.txt")), kReport + "x");
}

TEST_F(TextViewerTest, FindNextWithAndWithoutCase) {
    ScriptedModal modal;
    report::TextViewer viewer;
    ASSERT_TRUE(viewer.load(QStringLiteral("Noname.txt"), nullptr));
    struct Step {
        const char* what;
        bool caseSensitive;
        bool found;
        int line; // block of the selection when found
    };
    // Both lines begin with a capital letter, so the lowercase word is found only when case is
    // ignored. The third search wraps from the last match back to block 0.
    const Step steps[] = {
        {"стержень", false, true, 0}, {"стержень", false, true, 2},
        {"стержень", false, true, 0}, // round to the start
        {"стержень", true, false, 0}, {"растянут", true, true, 2},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(viewer.findNext(q(s.what), s.caseSensitive), s.found) << s.what;
        if (s.found) {
            EXPECT_EQ(editor(viewer).textCursor().blockNumber(), s.line) << s.what;
            // The selection is lowercased before comparing, because the found text keeps the
            // capital letter it has in the file.
            EXPECT_EQ(editor(viewer).textCursor().selectedText().toLower(), q(s.what));
        }
    }
}

TEST_F(TextViewerTest, HasAMenuAndAToolBar) {
    report::TextViewer viewer;
    auto* menuBar = viewer.findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    QStringList menus;
    for (QAction* a : menuBar->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({q("&Файл"), q("&Правка")}));
    auto* toolBar = viewer.findChild<QToolBar*>();
    ASSERT_NE(toolBar, nullptr);
    // Each action is found by object name and must also sit on the tool bar.
    for (const char* name : {TextViewerNames::kSaveAction, TextViewerNames::kPrintAction,
                             TextViewerNames::kFindAction}) {
        auto* action = viewer.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(toolBar->actions().contains(action)) << name;
    }
}

TEST_F(TextViewerTest, PrintsToPdf) {
    report::TextViewer viewer;
    ASSERT_TRUE(viewer.load(QStringLiteral("Noname.txt"), nullptr));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("report.pdf"));
    viewer.printTo(printer);
    const QByteArray pdf = readFile(QStringLiteral("report.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Beyond the PDF header, the file must be larger than 1000 bytes, so an empty or header-only
    // file fails.
    EXPECT_GT(pdf.size(), 1000);
}

TEST_F(TextViewerTest, PrintCommandGoesThroughThePrintDialog) {
    ScriptedModal modal;
    report::TextViewer viewer;
    ASSERT_TRUE(viewer.load(QStringLiteral("Noname.txt"), nullptr));
    const QString pdfName = QDir::current().filePath(QStringLiteral("printed.pdf"));
    // The print dialog is reached through the modal seam. Its printer is switched to PDF after
    // acceptance, so the printout lands in the temporary folder.
    modal.onDialog(TextViewerNames::kPrintDialog, [&](QDialog& d) {
        // Accepting takes the dialog's settings into the printer; the PDF
        // file is chosen after that, as the user would in the dialog.
        const int result = acceptDialog(d);
        QPrinter* printer = static_cast<QPrintDialog&>(d).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfName);
        return result;
    });
    // Triggering the named action must open exactly the print dialog and then print to the file
    // chosen in it.
    viewer.findChild<QAction*>(TextViewerNames::kPrintAction)->trigger();
    EXPECT_EQ(modal.dialogs(), QStringList{TextViewerNames::kPrintDialog});
    EXPECT_TRUE(readFile(pdfName).startsWith("%PDF"));
}

} // namespace
