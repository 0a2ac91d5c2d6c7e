#pragma once
// Tests reach a window's controls by their object names (the names the
// program's windows give them), never through the window's members:
//
//     child<QPushButton>(dialog, "BitBtn1").click();
//
// A control that is missing, or not of the type asked for, fails the test and
// stops it (the exception leaves the test body, or the scripted dialog and the
// step that showed it).

#include <gtest/gtest.h>
#include <QObject>
#include <QString>
#include <stdexcept>

struct MissingChild : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The child of `parent` (at any depth) named `objectName`, as a W.
template <class W> W& child(const QObject& parent, const QString& objectName) {
    W* found = parent.findChild<W*>(objectName);
    if (!found) {
        const std::string what = "no " + std::string(W::staticMetaObject.className()) + " named " +
                                 objectName.toStdString() + " in " +
                                 parent.objectName().toStdString();
        ADD_FAILURE() << what;
        throw MissingChild(what);
    }
    return *found;
}

template <class W> W& child(const QObject& parent, const char* objectName) {
    return child<W>(parent, QString::fromLatin1(objectName));
}
