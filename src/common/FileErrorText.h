#pragma once
// Why a file operation failed, in Russian, for the windows' messages: the
// system's reason (errno) as a short phrase ("нет прав доступа", "на диске нет
// свободного места"). The command line's English messages keep the system's
// own text.

#include <QString>

class QFileDevice;

namespace common {

// The reason of errno `errorNumber`, or `systemText` (the system's own text)
// where no Russian phrase is written here.
QString russianSystemReason(int errorNumber, const QString& systemText);

// The reason of the last failure of `file`: the errno behind its error text
// where that is one of the reasons above, else what QFileDevice::error() says
// ("ошибка записи"), with the system's text after it in parentheses. A file
// opened for `reading` that is not there "не существует"; one to be written
// cannot be created when its folder is not there.
QString russianFileReason(const QFileDevice& file, bool reading = false);

} // namespace common
