#pragma once
// The user's settings of the program (QSettings, INI format, "Kelvor/kelvor"):
// what the windows remember between runs. Tests point QSettings::setPath at a
// folder of their own.

#include <QSettings>

namespace common {

class UserSettings : public QSettings {
public:
    UserSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvor"),
                    QStringLiteral("kelvor")) {}
};

} // namespace common
