/*
 * Turns the failure of a file operation into a short Russian reason for the windows' messages.
 * russianFileReason first tries to recover the errno by comparing the file's error text with the
 * system text of each value in kKnownErrors, then hands the match to russianSystemReason. When no
 * errno matches, it falls back to a phrase chosen by the QFileDevice error code, with the system
 * text after it in parentheses. An errno listed in the table but missing from the switch would
 * come back as the bare system text.
 */
#include "common/FileErrorText.h"

#include <cerrno>
#include <QFileDevice>

namespace common {

namespace {

// The errno values that have a phrase here, in the order of the table.
constexpr int kKnownErrors[] = {ENOSPC, EDQUOT,  EFBIG,  EIO,          EACCES, EPERM,   EROFS,
                                ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, EBUSY,  ETXTBSY, EMFILE,
                                ENFILE, EEXIST,  ENXIO,  ENODEV,       ENOMEM, ESTALE};

// Used only when the error text matched no known errno; the codes without a phrase of their own
// break out to the generic phrase returned below.
QString fileErrorPhrase(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ReadError:
        return QStringLiteral("ошибка чтения");
    case QFileDevice::WriteError:
        return QStringLiteral("ошибка записи");
    case QFileDevice::OpenError:
        return QStringLiteral("файл не открывается");
    case QFileDevice::ResourceError:
        return QStringLiteral("не хватает ресурсов системы");
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет прав доступа");
    case QFileDevice::ResizeError:
        return QStringLiteral("размер файла не изменяется");
    case QFileDevice::RenameError:
        return QStringLiteral("файл не переименовывается");
    case QFileDevice::RemoveError:
        return QStringLiteral("файл не удаляется");
    case QFileDevice::CopyError:
        return QStringLiteral("файл не копируется");
    case QFileDevice::PositionError:
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::FatalError:
    case QFileDevice::UnspecifiedError:
    case QFileDevice::NoError:
        break;
    }
    return QStringLiteral("ошибка файловой операции");
}

} // namespace

// Some errno values share one phrase (EMFILE with ENFILE, ENXIO with ENODEV), so a reason alone
// cannot always tell which errno it came from.
QString russianSystemReason(int errorNumber, const QString& systemText) {
    switch (errorNumber) {
    case ENOSPC:
        return QStringLiteral("на диске нет свободного места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EFBIG:
        return QStringLiteral("файл превысил допустимый размер (ограничение размера файлов)");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода устройства");
    case EACCES:
        return QStringLiteral("нет прав доступа");
    case EPERM:
        return QStringLiteral("операция не разрешена системой (нет прав или файл защищен от "
                              "изменения)");
    case EROFS:
        return QStringLiteral("файловая система доступна только для чтения");
    case ENOENT:
        return QStringLiteral("папка не существует");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EBUSY:
        return QStringLiteral("файл или устройство заняты");
    case ETXTBSY:
        return QStringLiteral("файл занят выполняемой программой");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EEXIST:
        return QStringLiteral("файл уже существует");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("устройство недоступно");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case ESTALE:
        return QStringLiteral("файл на сетевом диске больше недоступен");
    default:
        // An errno without a phrase returns the caller's text unchanged, so an empty systemText
        // gives an empty reason.
        return systemText;
    }
}

// `reading` only changes ENOENT: a missing path reads as a missing file when reading, and as a
// missing folder otherwise.
QString russianFileReason(const QFileDevice& file, bool reading) {
    // QFile's text of a failed system call is the system's text of its errno:
    // the errno is found again by that text.
    const QString text = file.errorString();
    // Scanned in table order, so the first errno whose system text equals the file's text is the
    // one used.
    for (const int e : kKnownErrors)
        if (text == qt_error_string(e))
            return reading && e == ENOENT ? QStringLiteral("файл не существует")
                                          : russianSystemReason(e, text);
    // Example: a write failure whose text matches no errno gives the write phrase, then " (", the
    // text and ")"; an empty text gives the phrase alone.
    const QString phrase = fileErrorPhrase(file.error());
    return text.isEmpty() ? phrase : phrase + QStringLiteral(" (") + text + QStringLiteral(")");
}

} // namespace common
