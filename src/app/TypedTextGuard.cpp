/*
 * Filters a line edit's events so that text the field would cut, shift or drop is refused with a
 * message instead. Typed keys, the paste shortcut, middle-click selection paste, drops and the
 * context menu's paste all go through refusal(). For a masked field, maskRefusal() walks the text
 * over the mask places from the cursor; for a plain field, the length after replacing the
 * selection is compared with maxLength. autoAdvancedTo_ records where the field jumps after the
 * last digit before a literal, so a digit typed there is refused; other keys and clicks clear it.
 */
#include "app/TypedTextGuard.h"

#include "common/Modal.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <vector>

namespace app {

namespace {

// A place of an input mask: a character to type, or a literal ('.').
struct MaskPlace {
    QChar kind; // the mask character ("0", "9", "A", …) or the literal
    bool literal;
};

// The places of QLineEdit::inputMask() ("00000.00; "): escapes and the case
// marks "<", ">", "!" take no place.
std::vector<MaskPlace> maskPlaces(const QString& inputMask) {
    static const QString kInputChars = QStringLiteral("AaNnXx90Dd#HhBb");
    std::vector<MaskPlace> places;
    // Only the mask part before ';' holds places; what follows is the blank character. "00000.00;
    // " gives eight places, with the point at index 5.
    const qsizetype end = inputMask.indexOf(QLatin1Char(';'));
    const QString mask = end < 0 ? inputMask : inputMask.left(end);
    bool escaped = false;
    for (const QChar c : mask) {
        if (escaped) {
            places.push_back({c, true});
            escaped = false;
        } else if (c == QLatin1Char('\\')) {
            escaped = true;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('!')) {
            continue;
        } else {
            places.push_back({c, !kInputChars.contains(c)});
        }
    }
    return places;
}

bool takes(QChar kind, QChar c) {
    switch (kind.unicode()) {
    case '0':
    case '9':
        return c.isDigit();
    case 'D':
    case 'd':
        return c.isDigit() && c != QLatin1Char('0');
    case '#':
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-');
    case 'A':
    case 'a':
        return c.isLetter();
    case 'N':
    case 'n':
        return c.isLetterOrNumber();
    case 'H':
    case 'h':
        return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c);
    case 'B':
    case 'b':
        return c == QLatin1Char('0') || c == QLatin1Char('1');
    default: // X, x: anything
        return true;
    }
}

// "1 цифры", "5 цифр": after "не более".
QString digitsText(int n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" цифры") : QStringLiteral(" цифр"));
}

// A refused text in the message, at most 60 characters of it.
QString shown(const QString& text) {
    return QStringLiteral("«") + (text.size() > 60 ? text.left(60) + QStringLiteral("…") : text) +
           QStringLiteral("»");
}

} // namespace

TypedTextGuard::TypedTextGuard(QLineEdit* edit, QString fieldName)
    : QObject(edit), edit_(edit), fieldName_(std::move(fieldName)) {
    edit->installEventFilter(this);
}

// Counts input places before and after a literal point. Mask "00000.00" gives 5 and 2, which reads
// "не более 5 цифр до точки и 2 после нее".
QString TypedTextGuard::noRoomText(const QString& text) const {
    int before = 0, after = 0; // places of digits before and after the point
    bool pointSeen = false;
    for (const MaskPlace& p : maskPlaces(edit_->inputMask())) {
        if (p.literal && p.kind == QLatin1Char('.'))
            pointSeen = true;
        else if (!p.literal)
            ++(pointSeen ? after : before);
    }
    return QStringLiteral("Поле «%1» вмещает не более %2 до точки и %3 после нее: %4 не "
                          "помещается и не введено.")
        .arg(fieldName_, digitsText(before), QString::number(after), shown(text));
}

// Example: mask "00000.00", cursor at 0, text "123456". The digits fill places 0 to 4; the sixth
// meets the literal at 5, and the whole text is refused with the room message.
QString TypedTextGuard::maskRefusal(const QString& text, qsizetype* lastPlaced) const {
    const std::vector<MaskPlace> places = maskPlaces(edit_->inputMask());
    const qsizetype n = qsizetype(places.size());
    // Insertion starts at the selection's start when text is selected, otherwise at the cursor.
    // Positions count mask places.
    qsizetype at = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    for (const QChar c : text) {
        if (c == QLatin1Char(' ')) {
            at = std::min(at + 1, n); // a blank holds no digit
        } else if (c == QLatin1Char('.')) {
            // The point moves the cursor behind the mask's point, as typed;
            // a point after it changes nothing.
            for (qsizetype i = at; i < n; ++i)
                if (places[std::size_t(i)].literal && places[std::size_t(i)].kind == c) {
                    at = i + 1;
                    break;
                }
        } else {
            bool anywhere = false;
            for (const MaskPlace& p : places)
                anywhere = anywhere || (!p.literal && takes(p.kind, c));
            // A character that no input place of the mask could take gets the "only digits and
            // point" message, ahead of the room check.
            if (!anywhere)
                return QStringLiteral("В поле «%1» вводятся только цифры и точка: %2 не введено.")
                    .arg(fieldName_, shown(QString(c)));
            // The place at the cursor: a literal would be jumped over (a
            // digit before the point would land after it), the end would
            // drop it.
            if (at >= n || places[std::size_t(at)].literal ||
                !takes(places[std::size_t(at)].kind, c))
                return noRoomText(text);
            // lastPlaced ends as the place of the last character placed; keyRefused uses it to see
            // whether the field will jump a literal.
            if (lastPlaced)
                *lastPlaced = at;
            ++at;
        }
    }
    return {};
}

bool TypedTextGuard::keyRefused(const QString& text) {
    if (edit_->inputMask().isEmpty())
        return refused(text);
    // Only the first character of the key text is used for the jump check; the whole text still
    // goes through maskRefusal below.
    const QChar c = text.front();
    // The field moves its cursor over the point by itself after the last
    // digit before it: a digit typed next would go after the point.
    if (autoAdvancedTo_ >= 0 && !edit_->hasSelectedText() &&
        edit_->cursorPosition() == autoAdvancedTo_ && c != QLatin1Char('.') &&
        c != QLatin1Char(' ')) {
        autoAdvancedTo_ = -1;
        common::Modal::inform(edit_->window(), noRoomText(text));
        return true;
    }
    qsizetype last = -1;
    const QString why = maskRefusal(text, &last);
    // The jump mark serves for one key only. It is cleared whatever the outcome and set again only
    // below.
    autoAdvancedTo_ = -1;
    if (!why.isEmpty()) {
        common::Modal::inform(edit_->window(), why);
        return true;
    }
    const std::vector<MaskPlace> places = maskPlaces(edit_->inputMask());
    // A digit placed just before a literal makes the field move past it. With "00000.00", a fifth
    // digit at place 4 sets the mark to 6, the place after the point.
    if (last >= 0 && last + 1 < qsizetype(places.size()) && places[std::size_t(last + 1)].literal)
        autoAdvancedTo_ = int(last + 2);
    return false;
}

QString TypedTextGuard::refusal(const QString& text) const {
    if (text.isEmpty())
        return {};
    if (!edit_->inputMask().isEmpty())
        return maskRefusal(text, nullptr);
    // The selection is replaced, so its length is taken off. A field of 48 characters with 2
    // selected takes a 4-character paste: 48 - 2 + 4 = 50, which fits a maxLength of 50.
    const qsizetype length = edit_->text().size() - edit_->selectedText().size() + text.size();
    if (length <= edit_->maxLength())
        return {};
    return QStringLiteral("Поле «%1» вмещает не более %2 символов: %3 не помещается и не "
                          "введено.")
        .arg(fieldName_)
        .arg(edit_->maxLength())
        .arg(shown(text));
}

bool TypedTextGuard::refused(const QString& text) const {
    const QString why = refusal(text);
    if (why.isEmpty())
        return false;
    common::Modal::inform(edit_->window(), why);
    return true;
}

bool TypedTextGuard::contextMenu(QEvent* event) {
    // The field's own menu, its "Вставить" guarded.
    auto* e = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = edit_->createStandardContextMenu();
    if (!menu)
        return false;
    if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // The action's own connections to the field are removed, so a paste happens only through
        // the guarded lambda below.
        paste->disconnect(edit_);
        connect(paste, &QAction::triggered, edit_, [this] {
            if (!refused(QGuiApplication::clipboard()->text()))
                edit_->paste();
        });
    }
    // popup() returns at once, so the menu deletes itself on close. Returning true keeps the field
    // from showing its own menu as well.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    return true;
}

bool TypedTextGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || edit_->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The paste shortcut is checked before the key text. A refused clipboard text swallows the
        // key, so nothing is pasted.
        if (key->matches(QKeySequence::Paste))
            return refused(QGuiApplication::clipboard()->text());
        const QString text = key->text();
        // Keys with no printable text, and Ctrl or Meta chords, are not checked as typing.
        if (text.isEmpty() || !text.front().isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
            autoAdvancedTo_ = -1; // the cursor moved, a character deleted
            return false;
        }
        return keyRefused(text);
    }
    case QEvent::MouseButtonPress:
        autoAdvancedTo_ = -1;
        return false;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A middle-button release is checked only where a selection clipboard exists, and then
        // against the selection text rather than the main clipboard.
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection())
            return refused(clipboard->text(QClipboard::Selection));
        return false;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // A drop without text is let through. A refused one is ignored and swallowed, so the field
        // does not take it.
        if (drop->mimeData() && drop->mimeData()->hasText() && refused(drop->mimeData()->text())) {
            drop->ignore();
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        return contextMenu(event);
    default:
        return false;
    }
}

} // namespace app
