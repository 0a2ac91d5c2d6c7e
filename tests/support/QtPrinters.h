#pragma once
// Readable Qt values and section types in GoogleTest failure messages
// (included into every test program by tests/CMakeLists.txt).
#include "core/SectionType.h"

#include <ostream>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list[i].toStdString() << '"';
    *os << '}';
}

namespace core {
// A section type by its number, as the project file and the report give it.
inline std::ostream& operator<<(std::ostream& os, SectionType type) {
    return os << sectionTypeNumber(type);
}
} // namespace core
