/*
 * Reads and writes the three remembered passport texts under the "passport/" group of the user
 * settings. The whole set is read or written at once, or a single text is written by its
 * project-file key.
 */
#include "report/PassportMemory.h"

#include "common/UserSettings.h"

namespace report {

namespace {

// The settings keys, named after the project file's keys.
const QString kProjectCode = QStringLiteral("passport/shifr");
const QString kAuthor = QStringLiteral("passport/author");
const QString kOrganisation = QStringLiteral("passport/organisation");

} // namespace

PassportTexts rememberedPassportTexts() {
    const common::UserSettings settings;
    return {settings.value(kProjectCode).toString(), settings.value(kAuthor).toString(),
            settings.value(kOrganisation).toString()};
}

void rememberPassportTexts(const PassportTexts& texts) {
    common::UserSettings settings;
    settings.setValue(kProjectCode, texts.projectCode);
    settings.setValue(kAuthor, texts.author);
    settings.setValue(kOrganisation, texts.organisation);
}

// A key other than these three is dropped without a write, so unknown project-file keys never
// reach the settings.
void rememberPassportText(const QString& key, const QString& text) {
    if (key == QLatin1String("shifr") || key == QLatin1String("author") ||
        key == QLatin1String("organisation"))
        common::UserSettings().setValue(QStringLiteral("passport/") + key, text);
}

} // namespace report
