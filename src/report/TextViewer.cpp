/*
 * Implements the report and table viewer. open() builds a viewer for the length of the call and
 * loads the file, decoding Windows-1251 and turning CR LF into LF, then runs it modally. A save
 * turns LF back into CR LF, replaces characters outside Windows-1251 with "?", encodes the text
 * and writes it with saveFileAtomically, and clears the document's modified flag only when the
 * write succeeds. Closing through accept() or reject() ends in done(), which asks about unsaved
 * edits and stays open when that save does not happen. Both fonts come from fixedPitchFont(),
 * which measures its candidates instead of trusting font metadata.
 */
#include "report/TextViewer.h"
#include "report/TextViewerNames.h"

#include "common/FileErrorText.h"
#include "common/FileWriter.h"
#include "common/Modal.h"
#include "common/SaveFile.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace report {

namespace names = TextViewerNames;

namespace {

// Whether every character the report and the table are made of takes the
// same width: wide and narrow letters, Cyrillic, the table's rules, digits.
// Measured at a large size, where a small difference is not rounded away.
bool hasEqualAdvances(QFont font) {
    // The copy is set to 64 px whatever size the caller's font had, so every candidate is compared
    // at the same scale.
    font.setPixelSize(64);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("W"));
    for (const QString& s : {QStringLiteral("i"), QStringLiteral("Ж"), QStringLiteral("|"),
                             QStringLiteral("_"), QStringLiteral("0")})
        if (metrics.horizontalAdvance(s) != width)
            return false;
    // If every advance were 0 the loop would still pass, so a zero width is rejected here.
    return width > 0;
}

// The first of a short list of common fixed-pitch families that measures so,
// then the system's fixed font and the font matched by the monospace hint.
// Measured, because the font database's fixed-pitch flag is not reliable
// (fonts without it can have one advance for every glyph, and a family asked
// for by name may be replaced by a proportional one).
QFont fixedPitchFont() {
    // The order is the preference: the named families first, then the system fixed font, then the
    // Monospace hint; the first candidate that passes hasEqualAdvances wins.
    QList<QFont> candidates;
    for (const char* family : {"Courier New", "DejaVu Sans Mono", "Liberation Mono",
                               "Noto Sans Mono", "Nimbus Mono PS", "FreeMono"}) {
        QFont font(QString::fromLatin1(family));
        // With the TypeWriter hint, font matching can fall back to some fixed-pitch face when the
        // family is not installed; whatever face is substituted is still measured below.
        font.setStyleHint(QFont::TypeWriter);
        candidates << font;
    }
    candidates << QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFont hinted(QStringLiteral("Monospace"));
    hinted.setStyleHint(QFont::Monospace);
    candidates << hinted;
    for (const QFont& font : candidates)
        if (hasEqualAdvances(font))
            return font;
    // When no candidate passes, the system fixed font is returned without being measured, so the
    // columns may then not line up.
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// A text is representable when its Windows-1251 round trip gives it back unchanged; a character
// the encoding lacks comes back different.
bool representable(const QString& text) {
    return common::fromWindows1251(common::toWindows1251(text)) == text;
}

// The text with every character that Windows-1251 lacks replaced by "?" (the
// encoder itself would write the control character SUB).
QString withinWindows1251(const QString& text) {
    // When the whole text round-trips it is returned as is, so the per-character scan runs only
    // when something will be replaced.
    if (representable(text))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate is tested together with the unit after it, so a character outside the
        // Basic Multilingual Plane becomes one "?" rather than two; a high surrogate at the very
        // end is tested alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        result += representable(character) ? character : QStringLiteral("?");
        i += length;
    }
    return result;
}

// This expects only LF line ends, which load() ensures by removing CR LF pairs: "a\nb" becomes
// "a\r\nb".
QString lineEndsToCrLf(QString text) {
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

TextViewer::TextViewer(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    editor_ = new QPlainTextEdit(this);
    editor_->setObjectName(names::kEditor);
    editor_->setFont(screenFont());
    // The table's lines are 96 characters wide: keep every line whole.
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // The find bar starts hidden and is shown by showFind(); its button and Return in its edit
    // both run findNextFromBar().
    findBar_ = new QWidget(this);
    auto* findLayout = new QHBoxLayout(findBar_);
    findLayout->setContentsMargins(6, 4, 6, 4);
    findLayout->addWidget(new QLabel(QStringLiteral("Найти:"), findBar_));
    findEdit_ = new QLineEdit(findBar_);
    findLayout->addWidget(findEdit_, 1);
    caseBox_ = new QCheckBox(QStringLiteral("С учетом регистра"), findBar_);
    findLayout->addWidget(caseBox_);
    auto* findButton = new QPushButton(QStringLiteral("Найти далее"), findBar_);
    // With autoDefault off, this button does not become the dialog's default button and take
    // Return from the find edit.
    findButton->setAutoDefault(false);
    findLayout->addWidget(findButton);
    auto* hideButton = new QToolButton(findBar_);
    hideButton->setText(QStringLiteral("✕"));
    hideButton->setToolTip(QStringLiteral("Закрыть панель поиска"));
    findLayout->addWidget(hideButton);
    findBar_->hide();
    connect(findButton, &QPushButton::clicked, this, &TextViewer::findNextFromBar);
    connect(findEdit_, &QLineEdit::returnPressed, this, &TextViewer::findNextFromBar);
    connect(hideButton, &QToolButton::clicked, findBar_, &QWidget::hide);

    // Top to bottom: the menu bar set on the layout, the tool bar, the editor (the only item that
    // stretches), then the find bar.
    buildMenuAndToolBar(layout);
    layout->addWidget(editor_, 1);
    layout->addWidget(findBar_);

    // Room for about 100 columns of the screen font plus 40 px, which is enough for a 96-character
    // table line; for example, an 8 px advance for "M" gives a width of 840 px.
    const int charWidth = editor_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    resize(charWidth * 100 + 40, 620);
}

void TextViewer::buildMenuAndToolBar(QVBoxLayout* layout) {
    auto* menuBar = new QMenuBar(this);
    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // Each action is parented to the dialog, so the menu and the tool bar below share the same
    // action objects and the dialog deletes them.
    const auto action = [this](const QString& text, const QKeySequence& keys) {
        auto* a = new QAction(text, this);
        a->setShortcut(keys);
        addAction(a); // shortcuts work while the editor has the focus
        return a;
    };

    QAction* save = action(QStringLiteral("&Сохранить"), QKeySequence::Save);
    QAction* print = action(QStringLiteral("&Печать..."), QKeySequence::Print);
    // Close has no shortcut; it calls reject(), which still passes through done() and its question
    // about unsaved changes.
    QAction* close = action(QStringLiteral("&Закрыть"), QKeySequence());
    QAction* undo = action(QStringLiteral("&Отменить"), QKeySequence::Undo);
    QAction* redo = action(QStringLiteral("&Повторить"), QKeySequence::Redo);
    QAction* cut = action(QStringLiteral("Вы&резать"), QKeySequence::Cut);
    QAction* copy = action(QStringLiteral("&Копировать"), QKeySequence::Copy);
    QAction* paste = action(QStringLiteral("Вст&авить"), QKeySequence::Paste);
    QAction* selectAll = action(QStringLiteral("Выделить &все"), QKeySequence::SelectAll);
    QAction* find = action(QStringLiteral("&Найти..."), QKeySequence::Find);
    QAction* findNext = action(QStringLiteral("Найти &далее"), QKeySequence::FindNext);
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    print->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    find->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    save->setObjectName(names::kSaveAction);
    print->setObjectName(names::kPrintAction);
    find->setObjectName(names::kFindAction);
    findNext->setObjectName(names::kFindNextAction);

    connect(save, &QAction::triggered, this, &TextViewer::saveFile);
    connect(print, &QAction::triggered, this, &TextViewer::printFile);
    connect(close, &QAction::triggered, this, &QDialog::reject);
    connect(undo, &QAction::triggered, editor_, &QPlainTextEdit::undo);
    connect(redo, &QAction::triggered, editor_, &QPlainTextEdit::redo);
    connect(cut, &QAction::triggered, editor_, &QPlainTextEdit::cut);
    connect(copy, &QAction::triggered, editor_, &QPlainTextEdit::copy);
    connect(paste, &QAction::triggered, editor_, &QPlainTextEdit::paste);
    connect(selectAll, &QAction::triggered, editor_, &QPlainTextEdit::selectAll);
    connect(find, &QAction::triggered, this, &TextViewer::showFind);
    // Find next from the menu or its shortcut uses the bar's current text and case box even while
    // the bar is hidden.
    connect(findNext, &QAction::triggered, this, &TextViewer::findNextFromBar);

    QMenu* fileMenu = menuBar->addMenu(QStringLiteral("&Файл"));
    fileMenu->addAction(save);
    fileMenu->addAction(print);
    fileMenu->addSeparator();
    fileMenu->addAction(close);
    QMenu* editMenu = menuBar->addMenu(QStringLiteral("&Правка"));
    editMenu->addAction(undo);
    editMenu->addAction(redo);
    editMenu->addSeparator();
    editMenu->addAction(cut);
    editMenu->addAction(copy);
    editMenu->addAction(paste);
    editMenu->addSeparator();
    editMenu->addAction(selectAll);
    editMenu->addSeparator();
    editMenu->addAction(find);
    editMenu->addAction(findNext);

    toolBar->addAction(save);
    toolBar->addAction(print);
    toolBar->addSeparator();
    toolBar->addAction(find);

    layout->setMenuBar(menuBar);
    layout->addWidget(toolBar);
}

// The viewer is a local of this call and is destroyed when open() returns; a load error is shown
// under the parent, because the viewer is never shown.
bool TextViewer::open(QWidget* parent, const QString& fileName) {
    TextViewer viewer(parent);
    QString error;
    if (!viewer.load(fileName, &error)) {
        common::Modal::error(parent, error);
        return false;
    }
    // The result of exec is ignored: once the file has loaded, open() returns true however the
    // viewer was closed.
    common::Modal::exec(viewer);
    return true;
}

bool TextViewer::load(const QString& fileName, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Не удалось открыть файл «%1» (%2).")
                         .arg(fileName, common::russianFileReason(file, true));
        return false;
    }
    QString text = common::fromWindows1251(file.readAll());
    // The files end their lines in CR LF; the editor works with LF and the
    // save puts the CR back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // fileName_ is set only after a successful read, so a failed load leaves the previous name and
    // text in place.
    fileName_ = fileName;
    setWindowTitle(fileName);
    editor_->setPlainText(text);
    // Clearing the flag makes the freshly loaded text count as unchanged, so done() asks about
    // saving only after an edit.
    editor_->document()->setModified(false);
    return true;
}

QString TextViewer::text() const {
    return editor_->toPlainText();
}

bool TextViewer::saveTo(const QString& fileName, QString* error) {
    const QString crLfText = lineEndsToCrLf(text());
    // The "?" replacement runs after the CR LF conversion; CR and LF exist in Windows-1251, so
    // only unsupported characters change.
    const QByteArray bytes = common::toWindows1251(withinWindows1251(crLfText));
    // Written to a temporary file and renamed at the end: a failed save
    // leaves the file as it was.
    const common::SaveResult saved = common::saveFileAtomically(fileName, bytes);
    if (!saved.ok()) {
        if (error)
            *error = QStringLiteral("Ошибка ввода-вывода: не удалось сохранить файл «%1» (%2). "
                                    "Файл на диске не изменен.")
                         .arg(fileName, saved.reason());
        return false;
    }
    // The modified flag is cleared only after a successful write, so after a failed save done()
    // asks again.
    editor_->document()->setModified(false);
    return true;
}

bool TextViewer::saveAsked() {
    // The question is asked only when some character would become "?"; declining returns false
    // without writing, which done() treats like a failed save and stays open.
    if (!representable(text()) &&
        !common::Modal::ask(this,
                            QStringLiteral("Некоторые знаки текста не входят в кодировку "
                                           "Windows-1251 и будут записаны как «?». Сохранить?")))
        return false;
    QString error;
    if (!saveTo(fileName_, &error)) {
        common::Modal::error(this, error);
        return false;
    }
    return true;
}

void TextViewer::saveFile() {
    // The result is dropped: any failure has already been shown by saveAsked().
    saveAsked();
}

QFont TextViewer::screenFont() {
    QFont font = fixedPitchFont();
    // A pixel size keeps the screen text at 13 px whatever point-to-pixel scaling the display
    // uses.
    font.setPixelSize(13);
    return font;
}

QFont TextViewer::printFont() {
    QFont font = fixedPitchFont();
    // 8 pt keeps a 96-character table line within an A4 page's width.
    font.setPointSize(8);
    return font;
}

void TextViewer::printTo(QPagedPaintDevice& device) const {
    // A separate QTextDocument prints in printFont() without touching the editor's font or
    // contents.
    QTextDocument document;
    document.setDefaultFont(printFont());
    document.setPlainText(text());
    document.print(&device);
}

void TextViewer::printFile() {
    // HighResolution lays the print out at the printer's resolution instead of the screen's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName_);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(names::kPrintDialog);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    // Nothing is printed when the dialog is cancelled.
    if (common::Modal::exec(dialog) == QDialog::Accepted)
        printTo(printer);
}

void TextViewer::showFind() {
    findBar_->show();
    const QString selected = editor_->textCursor().selectedText();
    // A selection that spans lines holds U+2029 paragraph separators and does not fit a one-line
    // edit, so only a single-line selection replaces the search text.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        findEdit_->setText(selected);
    findEdit_->setFocus();
    findEdit_->selectAll();
}

bool TextViewer::findNext(const QString& what, bool caseSensitive) {
    // An empty pattern returns false at once, without moving the cursor.
    if (what.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        caseSensitive ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    // QPlainTextEdit::find searches forward from the current cursor and selects the match, so
    // repeated calls step through the matches.
    if (editor_->find(what, flags))
        return true;
    // Go round to the start once.
    const QTextCursor before = editor_->textCursor();
    editor_->moveCursor(QTextCursor::Start);
    if (editor_->find(what, flags))
        return true;
    // Putting the cursor back keeps the user's position and selection when the text has no match
    // anywhere.
    editor_->setTextCursor(before);
    return false;
}

void TextViewer::findNextFromBar() {
    // An empty search field opens the bar instead of searching, so the first find-next acts like
    // Find.
    if (findEdit_->text().isEmpty()) {
        showFind();
        return;
    }
    if (!findNext(findEdit_->text(), caseBox_->isChecked()))
        common::Modal::inform(this, QStringLiteral("Текст «%1» не найден.").arg(findEdit_->text()));
}

// The close is cancelled only when the text is modified, the user answers yes, and saveAsked()
// then fails or is declined; answering no closes the viewer and drops the edits, and a successful
// save closes it as well.
void TextViewer::done(int result) {
    if (editor_->document()->isModified() &&
        common::Modal::ask(
            this,
            QStringLiteral("Текст файла «%1» изменен. Сохранить изменения?").arg(fileName_)) &&
        !saveAsked())
        return; // stay open: the changes are not lost
    QDialog::done(result);
}

} // namespace report
