#include "PassportDialog.h"

#include "app/PassportDialogNames.h"
#include "common/Modal.h"
#include "report/PassportMemory.h"

#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace app {

namespace names = PassportDialogNames;

namespace {

// Characters that can be typed into the file-name field.
constexpr int fileNameTypedLength = 10;

} // namespace

// The typed limit of a field that may show a longer text put in by the
// program: an edit that adds characters may leave at most `limit` of them
// (what is typed or pasted past that is dropped, and an edit that leaves no
// room at all is refused); an edit that only deletes is always taken.
class PassportDialog::TypedLimit : public QValidator {
public:
    TypedLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    // The text the field holds before the next edit.
    void setShown(const QString& text) { shown_ = text; }

    State validate(QString& input, int& pos) const override {
        if (input.size() <= limit_)
            return Acceptable;
        // What the edit inserted lies between the start and the end that the
        // text before and after it have in common.
        const qsizetype before = shown_.size();
        const qsizetype after = input.size();
        qsizetype start = 0;
        while (start < before && start < after && input[start] == shown_[start])
            ++start;
        qsizetype end = 0;
        while (end < before - start && end < after - start &&
               input[after - 1 - end] == shown_[before - 1 - end])
            ++end;
        const qsizetype inserted = after - start - end;
        if (inserted == 0)
            return Acceptable;
        const qsizetype room = limit_ - (after - inserted);
        if (room <= 0) {
            input = shown_;
            pos = int(std::min(start, before));
        } else {
            input = input.left(start + room) + input.right(end);
            pos = int(start + room);
        }
        return Acceptable;
    }

private:
    int limit_;
    QString shown_;
};

PassportDialog::PassportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::kWindow);
    setWindowTitle(QStringLiteral("Паспорт"));
    // No close box: the passport is left by OK.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    auto label = [&](const QString& text) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, 0);
    };
    auto edit = [&](const char* name, int maxLength, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        grid->addWidget(e, row++, 1, 1, 2);
        return e;
    };

    label(QStringLiteral("Нормы \nпроектирования:"));
    designCodeBox_ = new QComboBox(this);
    designCodeBox_->setObjectName(names::kDesignCode);
    designCodeBox_->addItems({QStringLiteral("СНиП II-23-81*"), QStringLiteral("СП 53-102-2004"),
                              QStringLiteral("СП 16.13330.2017")});
    grid->addWidget(designCodeBox_, row++, 1, 1, 2);

    label(QStringLiteral("Путь - "));
    directoryEdit_ = new QLineEdit(this);
    directoryEdit_->setObjectName(names::kDirectory);
    directoryButton_ = new QPushButton(QStringLiteral("..."), this);
    directoryButton_->setObjectName(names::kDirectoryButton);
    directoryButton_->setFixedWidth(32);
    grid->addWidget(directoryEdit_, row, 1);
    grid->addWidget(directoryButton_, row++, 2);

    label(QStringLiteral("Имя файла - "));
    fileNameEdit_ = edit(names::kFileName, fileNameTypedLength, QStringLiteral("Noname"));
    fileNameLimit_ = new TypedLimit(fileNameTypedLength, fileNameEdit_);
    fileNameLimit_->setShown(fileNameEdit_->text());
    fileNameEdit_->setValidator(fileNameLimit_);
    connect(fileNameEdit_, &QLineEdit::textChanged, fileNameLimit_, &TypedLimit::setShown);
    // The project code, author and organisation typed last (empty at first:
    // no name of the program's own goes into the engineer's report).
    const report::PassportTexts remembered = report::rememberedPassportTexts();
    label(QStringLiteral("Шифр - "));
    projectCodeEdit_ = edit(names::kProjectCode, 50, remembered.projectCode);
    label(QStringLiteral("Имя, фамилия - "));
    authorEdit_ = edit(names::kAuthor, 50, remembered.author);
    label(QStringLiteral("Организация - "));
    organisationEdit_ = edit(names::kOrganisation, 50, remembered.organisation);
    grid->setColumnMinimumWidth(1, 320);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(names::kOkButton);
    okButton_->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(directoryButton_, &QPushButton::clicked, this, &PassportDialog::pickDirectory);
}

void PassportDialog::showStored(const QString& fileName, int normIndex) {
    // The field's length fits the stored name (it carries its ending); the
    // typed limit stays with the validator.
    fileNameEdit_->setMaxLength(std::max<int>(fileNameTypedLength, int(fileName.size())));
    fileNameLimit_->setShown(fileName);
    fileNameEdit_->setText(fileName);
    designCodeBox_->setCurrentIndex(normIndex);
}

Passport PassportDialog::passport() const {
    Passport p;
    p.normIndex = designCodeBox_->currentIndex();
    p.norms = designCodeBox_->currentText();
    p.fileName = fileNameEdit_->text();
    p.shifr = projectCodeEdit_->text();
    p.author = authorEdit_->text();
    p.organisation = organisationEdit_->text();
    return p;
}

void PassportDialog::pickDirectory() {
    // The files are written by bare name into the current directory; the
    // chosen folder is shown, not used.
    QFileDialog picker(this, QStringLiteral("Путь"), directoryEdit_->text());
    picker.setObjectName(names::kDirectoryPicker);
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    if (common::Modal::exec(picker) == QDialog::Accepted && !picker.selectedFiles().isEmpty())
        directoryEdit_->setText(picker.selectedFiles().front());
}

void PassportDialog::accept() {
    report::rememberPassportTexts(
        {projectCodeEdit_->text(), authorEdit_->text(), organisationEdit_->text()});
    QDialog::accept();
}

void PassportDialog::reject() {}

void PassportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fileNameEdit_->setFocus();
}

void PassportDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
}

} // namespace app
