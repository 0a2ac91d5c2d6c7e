#pragma once
// The passport texts an engineer types once for every calculation: the
// project code, the author and the organisation of the last passport, kept in
// the user's settings. The passport dialog and a new project of the project
// window start from them; nothing else of a passport is kept. Before anything
// was typed they are empty: the program puts no name of its own into a report.

#include <QString>

namespace report {

struct PassportTexts {
    QString projectCode; // "Шифр"
    QString author;      // "Имя, фамилия", "Исполнитель"
    QString organisation;
};

PassportTexts rememberedPassportTexts();
void rememberPassportTexts(const PassportTexts& texts);

// One of them by its key in the project file: "shifr", "author",
// "organisation" (any other key is ignored).
void rememberPassportText(const QString& key, const QString& text);

} // namespace report
