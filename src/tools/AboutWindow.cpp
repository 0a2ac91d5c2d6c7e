/*
 * Builds the About dialog: a head row with the program icon and three coloured title labels, a
 * sunken rule, a body with a framed picture beside the credits box, and a row with the OK and
 * system information buttons. The constructor gives every control its object name from
 * AboutWindowNames, so tests can find them, and fills the credits box with creditLines joined by
 * newlines. OK accepts and the system information button rejects, so whoever runs the dialog tells
 * the two apart by its result. F1 opens the help topic of the window's help context.
 */
#include "AboutWindow.h"

#include "tools/AboutWindowNames.h"
#include "tools/HelpEngine.h"
#include "tools/ToolPictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace tools {

namespace names = AboutWindowNames;

namespace {

// The serif style hint lets Qt substitute another serif face when the named family is not
// installed; sizes are in pixels, so they do not follow the screen's point scaling.
QFont timesFont(int pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    return font;
}

// The label is parented to the given widget, so Qt deletes it with the dialog; the colour goes
// through a style sheet, so any colour name that style sheets accept works.
QLabel* coloredLabel(const QString& text, const QFont& font, const QString& color,
                     QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color));
    return label;
}

} // namespace

QStringList AboutWindow::creditLines() {
    // A rule of 38 underscores separates the credit groups, and each empty QString becomes a blank
    // line once the list is joined with newlines.
    const QString rule(38, QLatin1Char('_'));
    return {
        QStringLiteral("Разработчик:"),
        QStringLiteral("    Команда Kelvor"),
        QStringLiteral("Научное консультирование:"),
        QStringLiteral("    Команда Kelvor (расчетная часть)"),
        rule,
        QStringLiteral("Расчет производится в соответствии со "),
        QStringLiteral("СНиП II-23-81* \"Стальные конструкции\""),
        QString(),
        QStringLiteral("Программа разработана командой Kelvor,"),
        QStringLiteral("проверена на контрольных примерах расчета"),
        QStringLiteral("стержней стальных ферм и предназначена"),
        QStringLiteral("для учебного и практического проектирования."),
        rule,
        QStringLiteral("Тестирование: команда Kelvor"),
        rule,
        QString(),
        QStringLiteral("Связь: Команда разработчиков Kelvor"),
    };
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("О программе..."));

    iconLabel_ = new QLabel(this);
    iconLabel_->setObjectName(names::kIcon);
    // The pixmap is asked for at 32 by 31 and the label is fixed at the same size, so the icon is
    // neither scaled nor clipped.
    iconLabel_->setPixmap(programIcon(32, 31));
    iconLabel_->setFixedSize(32, 31);

    makerLabel_ =
        coloredLabel(QStringLiteral("Команда Kelvor"), timesFont(19), QStringLiteral("teal"), this);
    makerLabel_->setObjectName(names::kMaker);
    QFont bold = timesFont(19);
    bold.setBold(true);
    versionLabel_ =
        coloredLabel(QStringLiteral("Kelvor - v.7.1.0.0"), bold, QStringLiteral("red"), this);
    versionLabel_->setObjectName(names::kVersion);
    QFont underlined = timesFont(12);
    underlined.setUnderline(true);
    contactLabel_ = coloredLabel(QStringLiteral("Команда разработчиков Kelvor"), underlined,
                                 QStringLiteral("blue"), this);
    contactLabel_->setObjectName(names::kContact);

    titleLine_ = new QFrame(this);
    titleLine_->setObjectName(names::kTitleLine);
    titleLine_->setFrameShape(QFrame::HLine);
    titleLine_->setFrameShadow(QFrame::Sunken);

    pictureLabel_ = new QLabel(this);
    pictureLabel_->setObjectName(names::kPicture);
    pictureLabel_->setPixmap(aboutPicture(90, 139));
    pictureLabel_->setAlignment(Qt::AlignCenter);
    pictureLabel_->setFrameShape(QFrame::Panel);
    pictureLabel_->setFrameShadow(QFrame::Sunken);
    // The panel is 6 pixels larger than the 90 by 139 picture each way, which leaves 3 pixels on
    // every side for the sunken frame.
    pictureLabel_->setFixedSize(96, 145);
    pictureLabel_->setToolTip(QStringLiteral("Рисунок: команда Kelvor"));

    credits_ = new QPlainTextEdit(this);
    credits_->setObjectName(names::kCredits);
    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setPixelSize(11);
    credits_->setFont(arial);
    // Lines never wrap, and both scroll bars stay visible, so a long credit line scrolls sideways
    // instead of breaking.
    credits_->setLineWrapMode(QPlainTextEdit::NoWrap);
    credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    credits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Taking the tooltip's base and text colours makes the credits box look like a tooltip rather
    // than an input field.
    QPalette tip = credits_->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
    credits_->setPalette(tip);
    credits_->setPlainText(creditLines().join(QLatin1Char('\n')));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    okButton_->setDefault(true);
    systemInfoButton_ = new QPushButton(QStringLiteral("Системная информация"), this);
    systemInfoButton_->setObjectName(names::kSystemInfoButton);
    systemInfoButton_->setCursor(Qt::WhatsThisCursor);
    // With auto-default off, Enter goes to OK, the default button, even when the system
    // information button has focus.
    systemInfoButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(systemInfoButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(makerLabel_);
    titles->addWidget(versionLabel_);
    titles->addWidget(contactLabel_);
    auto* head = new QHBoxLayout;
    head->addWidget(iconLabel_, 0, Qt::AlignTop);
    head->addSpacing(8);
    head->addLayout(titles, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(pictureLabel_, 0, Qt::AlignTop);
    body->addWidget(credits_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(systemInfoButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(titleLine_);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // The minimum width comes from the longest credit line plus 40 pixels for the scroll bar and
    // margins; if that line in creditLines changes, this string must change with it.
    const int memoWidth = credits_->fontMetrics().horizontalAdvance(
                              QStringLiteral("для учебного и практического проектирования.")) +
                          40;
    credits_->setMinimumWidth(memoWidth);
    // The dialog cannot be resized, and it is never smaller than 391 by 247 even when the layout
    // asks for less.
    setFixedSize(sizeHint().expandedTo(QSize(391, 247)));

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this,
            [this] { HelpEngine::showTopic(this, names::kHelpContext); });
}

} // namespace tools
