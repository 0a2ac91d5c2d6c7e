#include "project/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace project {

namespace {

const QString kKey = QStringLiteral("project/recentFiles");

// The user's settings file of the program.
class Settings : public QSettings {
public:
    Settings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvor"),
                    QStringLiteral("kelvor")) {}
};

} // namespace

QStringList RecentFiles::list() const {
    return Settings().value(kKey).toStringList();
}

void RecentFiles::add(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = list();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kKept)
        files.removeLast();
    Settings().setValue(kKey, files);
}

void RecentFiles::remove(const QString& fileName) {
    QStringList files = list();
    files.removeAll(QFileInfo(fileName).absoluteFilePath());
    Settings().setValue(kKey, files);
}

} // namespace project
