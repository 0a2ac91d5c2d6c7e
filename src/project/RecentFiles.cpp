/*
 * Keeps the project files' absolute paths, newest first, under one user-settings key; each call
 * reads the list afresh and writes it back whole, so the object holds no state. add moves an
 * existing path to the top and cuts the list to kKept.
 */
#include "project/RecentFiles.h"

#include "common/UserSettings.h"

#include <QFileInfo>

namespace project {

namespace {

const QString kKey = QStringLiteral("project/recentFiles");

} // namespace

QStringList RecentFiles::list() const {
    return common::UserSettings().value(kKey).toStringList();
}

void RecentFiles::add(const QString& fileName) {
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = list();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kKept)
        files.removeLast();
    common::UserSettings().setValue(kKey, files);
}

void RecentFiles::remove(const QString& fileName) {
    QStringList files = list();
    files.removeAll(QFileInfo(fileName).absoluteFilePath());
    common::UserSettings().setValue(kKey, files);
}

} // namespace project
