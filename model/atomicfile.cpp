// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomicfile.h"

#include "filenames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trassola::model {

namespace AtomicFile {

// Writes a file as a whole and words errno values for the user. On Unix, Write resolves the
// target, fills a temporary file beside it and renames that into place, with each failure after
// its creation going through one clean-up path. Elsewhere QSaveFile carries the write and supplies
// the reason itself.
QString Reason(int error) {
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    // A used-up quota reads like a full disk. Not every platform defines this code, hence the
    // guard.
    case EDQUOT:
#endif
        return QCoreApplication::translate("AtomicFile", "Der Datenträger ist voll.");
    case EFBIG:
        return QCoreApplication::translate(
            "AtomicFile", "Die Datei würde größer werden, als dieses System erlaubt.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("AtomicFile", "Der Dateiname ist zu lang.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("AtomicFile", "Dort darf nicht geschrieben werden.");
    case EROFS:
        return QCoreApplication::translate("AtomicFile", "Der Datenträger ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("AtomicFile", "Den Ordner gibt es nicht.");
    case EISDIR:
        return QCoreApplication::translate("AtomicFile", "Unter diesem Namen steht ein Ordner.");
    case EIO:
        return QCoreApplication::translate("AtomicFile",
                                           "Der Datenträger meldet einen Ein-/Ausgabefehler.");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

#ifdef Q_OS_UNIX

namespace {

// The file a write to path changes: a symbolic link's target, else path itself.
QString Target(const QString &path) {
    const QFileInfo info(path);
    // Renaming onto the link itself would put a plain file in its place.
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty()) {
            return target;
        }
    }
    return info.absoluteFilePath();
}

// Mode bits for the written file: those of the file it replaces, else 0666 less the umask.
mode_t ModeFor(const QByteArray &target) {
    struct stat existing {};
    if (::stat(target.constData(), &existing) == 0) {
        // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits:
        // 0100644 becomes 0644.
        return existing.st_mode & 07777;
    }
    // The umask can only be read by setting it, so the old value goes back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A umask of 022 gives 0644.
    return 0666 & ~mask;
}

// All of bytes to fd, continuing short writes; errno set on failure.
bool WriteAll(int fd, const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            // A signal came before anything was written, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            // A write of nothing sets no errno, so one is chosen here; trying again could loop
            // forever.
            errno = ENOSPC;
            return false;
        }
        // If 4 of 10 bytes were taken, the next round starts 4 further on with 6 left.
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

bool Write(const QString &path, const QByteArray &bytes, QString *reason) {
    const QString target = Target(path);
    const QByteArray encoded = QFile::encodeName(target);
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    if (name.isEmpty()) {
        *reason = Reason(EISDIR);
        return false;
    }
    if (FileNames::TooLong(target)) {
        *reason = Reason(ENAMETOOLONG);
        return false;
    }
    // A short temporary name, so that a long target name fits in its folder too.
    QByteArray temporary =
        QFile::encodeName(QFileInfo(target).absolutePath()) + "/.trassola-XXXXXX";
    // mkostemp creates the file and puts its real name in place of the Xs, in this very buffer.
    // The unlink and the rename below depend on that.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *reason = Reason(errno);
        return false;
    }
    // The error comes in by value, so close and unlink cannot change what is reported. The flag
    // open says whether fd still has to be closed.
    const auto fail = [&](int error, bool open) {
        if (open) {
            ::close(fd);
        }
        ::unlink(temporary.constData());
        *reason = Reason(error);
        return false;
    };
    // The first failing call ends the chain, so errno belongs to it. mkostemp made the file 0600,
    // which fchmod replaces.
    if (::fchmod(fd, ModeFor(encoded)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        return fail(errno, true);
    }
    // Closing can still report a write error. The descriptor is not closed a second time, hence
    // false.
    if (::close(fd) != 0) {
        return fail(errno, false);
    }
    // A rename works only within one file system, which is why the temporary file lies in the
    // target's folder.
    if (::rename(temporary.constData(), encoded.constData()) != 0) {
        return fail(errno, false);
    }
    // The rename itself onto the disk; a folder that cannot be synced has still renamed.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

#else

bool Write(const QString &path, const QByteArray &bytes, QString *reason) {
    QSaveFile file(path);
    // A short write counts as a failure too. Without a commit, QSaveFile discards the new bytes
    // when it is destroyed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

#endif

} // namespace AtomicFile

} // namespace trassola::model
