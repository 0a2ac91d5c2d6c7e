// The member input dialog never cuts what is typed: a digit past a masked
// field's places, a character the mask does not take, a name past 50
// characters — typed, pasted by the keys or the context menu — is refused with
// a message and the field keeps what it held; what fits goes in as it always
// did.
#include "app/MemberInputDialog.h"
#include "app/MemberInputDialogNames.h"
#include "Child.h"
#include "common/TextToReal.h"
#include "ScriptedModal.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

namespace names = MemberInputDialogNames;

void typeKeys(QLineEdit& edit, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&edit, &press);
    }
}

void pasteByKeys(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(&edit, &press);
}

// The number the input step reads from a field (its blanks removed).
double readNumber(const QLineEdit& edit) {
    return common::textToReal(common::removeBlanks(app::maskedText(&edit)));
}

QString noRoom(const char* field, const char* before, int after, const char* refused) {
    return QStringLiteral("Поле «%1» вмещает не более %2 до точки и %3 после нее: «%4» не "
                          "помещается и не введено.")
        .arg(QString::fromUtf8(field), QString::fromUtf8(before))
        .arg(after)
        .arg(QString::fromUtf8(refused));
}

QString notTaken(const char* field, const char* refused) {
    return QStringLiteral("В поле «%1» вводятся только цифры и точка: «%2» не введено.")
        .arg(QString::fromUtf8(field), QString::fromUtf8(refused));
}

// Typed into a masked number field over its whole text, as after Tab.
TEST(MemberInputGuard, NumbersTypedIntoTheMaskedFields) {
    const struct {
        const char* what;
        const char* field;
        const char* typed;
        double read; // the number the field holds afterwards
        QString message;
    } cases[] = {
        {"force within its places", names::kForce, "1500.25", 1500.25, {}},
        {"force of five digits", names::kForce, "99999.99", 99999.99, {}},
        // after the fifth digit the field steps over the point by itself:
        // the point typed goes on behind it, a sixth digit is refused
        {"five digits and the point", names::kForce, "12345.6", 12345.6, {}},
        {"a sixth digit before the point", names::kForce, "123456", 12345,
         noRoom("Продольная сила", "5 цифр", 2, "6")},
        {"a third decimal", names::kForce, "1500.257", 1500.25,
         noRoom("Продольная сила", "5 цифр", 2, "7")},
        {"a decimal comma", names::kForce, "1,", 1, notTaken("Продольная сила", ",")},
        {"a sign: the text stays", names::kLength, "-", 3000,
         notTaken("Геометрическая длина стержня", "-")},
        {"length too long", names::kLength, "300000", 30000,
         noRoom("Геометрическая длина стержня", "5 цифр", 2, "0")},
        {"μ with three decimals", names::kMuX, "0.875", 0.875, {}},
        {"μ of one digit and the point", names::kMuX, "2.5", 2.5, {}},
        {"μ of two digits", names::kMuX, "12", 1, noRoom("μ x", "1 цифры", 3, "2")},
        {"μ with a fourth decimal", names::kMuY, "0.7071", 0.707, noRoom("μ y", "1 цифры", 3, "1")},
        {"lattice force", names::kLatticeForce, "800000", 80000,
         noRoom("Максимальное усилие в стержнях решетки", "5 цифр", 2, "0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedModal modal;
        app::MemberInputDialog dialog;
        QLineEdit& edit = child<QLineEdit>(dialog, c.field);
        edit.setEnabled(true);
        edit.selectAll();
        typeKeys(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(readNumber(edit), c.read);
        EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

// A paste is taken whole or not at all: the field keeps its text.
TEST(MemberInputGuard, APasteThatDoesNotFitIsRefusedWhole) {
    ScriptedModal modal;
    app::MemberInputDialog dialog;
    QLineEdit& force = child<QLineEdit>(dialog, names::kForce);
    force.selectAll();
    pasteByKeys(force, QStringLiteral("123456789"));
    EXPECT_EQ(readNumber(force), 500); // the dialog's first value
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{noRoom("Продольная сила", "5 цифр", 2, "123456789")});

    modal.clear();
    force.selectAll();
    pasteByKeys(force, QStringLiteral("2500.5"));
    EXPECT_EQ(readNumber(force), 2500.5);
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
}

// The name holds 50 characters: the 51st, typed or pasted, is refused.
TEST(MemberInputGuard, ANameOfMoreThanFiftyCharactersIsRefused) {
    const QString fifty(50, QChar(u'Ж'));
    const QString refusal = QStringLiteral("Поле «Название стержня» вмещает не более 50 символов: "
                                           "«%1» не помещается и не введено.");
    ScriptedModal modal;
    app::MemberInputDialog dialog;
    QLineEdit& name = child<QLineEdit>(dialog, names::kName);
    typeKeys(name, fifty + QStringLiteral("Z"));
    EXPECT_EQ(name.text(), fifty);
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{refusal.arg(QStringLiteral("Z"))});

    modal.clear();
    name.clear();
    pasteByKeys(name, QStringLiteral("В") + fifty);
    EXPECT_EQ(name.text(), QString());
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{refusal.arg(QStringLiteral("В") + fifty)});

    // A long text is quoted by its first 60 characters.
    modal.clear();
    pasteByKeys(name, QString(70, QChar(u'Ж')));
    EXPECT_EQ(modal.texts(ScriptedModal::Kind::Inform),
              QStringList{refusal.arg(QString(60, QChar(u'Ж')) + QStringLiteral("…"))});

    // Over a selection the selected characters make room.
    modal.clear();
    name.setText(fifty);
    name.setSelection(0, 2);
    pasteByKeys(name, QStringLiteral("В1"));
    EXPECT_EQ(name.text(), QStringLiteral("В1") + fifty.mid(2));
    EXPECT_TRUE(modal.texts(ScriptedModal::Kind::Inform).isEmpty());
}

} // namespace
