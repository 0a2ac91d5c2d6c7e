#pragma once
// The project files opened or saved last, newest first, kept in the user's
// settings (QSettings, INI format; tests point QSettings::setPath elsewhere).

#include <QString>
#include <QStringList>

namespace project {

class RecentFiles {
public:
    static constexpr int kKept = 8;

    QStringList list() const;
    // Puts a file at the top (its absolute path), dropping the oldest.
    void add(const QString& fileName);
    void remove(const QString& fileName);
};

} // namespace project
