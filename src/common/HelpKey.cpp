/*
 * Binds F1 in each window to one shared, replaceable opener. The topic number is taken from the
 * nearest focused ancestor marked by bindPart, else the window's own number.
 */
#include "HelpKey.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kPartContext = "kelvorHelpContext";

HelpKey::Opener& opener() {
    static HelpKey::Opener o;
    return o;
}

// The context of the innermost part of `window` holding the focus, else the
// window's own.
int contextInFocus(QWidget* window, int windowContext) {
    // Walks up from the focus widget and stops before reaching the window itself, so a part
    // property set on the window is never read.
    for (QWidget* w = QApplication::focusWidget(); w && w != window; w = w->parentWidget()) {
        const QVariant part = w->property(kPartContext);
        if (part.isValid())
            return part.toInt();
    }
    return windowContext;
}

} // namespace

namespace HelpKey {

void bind(QWidget* window, int contextNumber) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, contextNumber] {
        // The opener is looked up at each press, so one installed after bind() still takes effect.
        if (opener())
            opener()(window, contextInFocus(window, contextNumber));
    });
}

void bindPart(QWidget* part, int contextNumber) {
    part->setProperty(kPartContext, contextNumber);
}

void setOpener(Opener o) {
    opener() = std::move(o);
}

} // namespace HelpKey
