#include "HelpKey.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {
HelpKey::Opener& opener() {
    static HelpKey::Opener o;
    return o;
}
} // namespace

namespace HelpKey {

void bind(QWidget* window, int contextNumber) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window, contextNumber] {
        if (opener())
            opener()(window, contextNumber);
    });
}

void setOpener(Opener o) {
    opener() = std::move(o);
}

} // namespace HelpKey
