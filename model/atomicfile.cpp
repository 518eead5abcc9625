// SPDX-License-Identifier: GPL-3.0-or-later
#include "atomicfile.h"

#include "filenames.h"
#include "filereasons.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#endif

namespace trassola::model {

namespace AtomicFile {

#ifdef Q_OS_UNIX

namespace {

// Every temporary file is this and six letters or digits (mkostemp's), in the target's
// folder.
constexpr char TemporaryPrefix[] = ".trassola-";
constexpr std::size_t TemporaryLetters = 6;
// A temporary file untouched for longer belongs to a write that will never finish: its
// process was killed between making the file and renaming it.
constexpr std::time_t StaleSeconds = 60;

bool IsTemporaryName(const char *name) {
    const std::size_t prefix = sizeof TemporaryPrefix - 1;
    if (std::strncmp(name, TemporaryPrefix, prefix) != 0 ||
        std::strlen(name) != prefix + TemporaryLetters) {
        return false;
    }
    for (const char *letter = name + prefix; *letter != '\0'; ++letter) {
        const bool ascii = (*letter >= 'a' && *letter <= 'z') ||
                           (*letter >= 'A' && *letter <= 'Z') || (*letter >= '0' && *letter <= '9');
        if (!ascii) {
            return false;
        }
    }
    return true;
}

// Removes the temporary files of earlier writes into folder that were killed on the way:
// regular files of this user with exactly our temporary names, not modified for over a
// minute. A younger one may be the write of another process still under way, and every
// other name, a link or a folder is left alone. Failures change nothing: the write goes on.
void RemoveStaleTemporaries(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    DIR *entries = ::fdopendir(fd);
    if (entries == nullptr) {
        ::close(fd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(entries)) {
        struct stat info {};
        if (IsTemporaryName(entry->d_name) &&
            ::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > StaleSeconds) {
            ::unlinkat(fd, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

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
        *reason = FileReasons::Writing(EISDIR);
        return false;
    }
    if (FileNames::TooLong(target)) {
        *reason = FileReasons::Writing(ENAMETOOLONG);
        return false;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    RemoveStaleTemporaries(folder);
    // A short temporary name, so that a long target name fits in its folder too.
    QByteArray temporary = folder + '/' + TemporaryPrefix + QByteArray(TemporaryLetters, 'X');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *reason = FileReasons::Writing(errno);
        return false;
    }
    const auto fail = [&](int error, bool open) {
        if (open) {
            ::close(fd);
        }
        ::unlink(temporary.constData());
        *reason = FileReasons::Writing(error);
        return false;
    };
    if (::fchmod(fd, ModeFor(encoded)) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        return fail(errno, true);
    }
    if (::close(fd) != 0) {
        return fail(errno, false);
    }
    if (::rename(temporary.constData(), encoded.constData()) != 0) {
        return fail(errno, false);
    }
    // The rename itself onto the disk; a folder that cannot be synced has still renamed.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

#else

bool Write(const QString &path, const QByteArray &bytes, QString *reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        *reason = FileReasons::InSystemWords(file.errorString());
        return false;
    }
    return true;
}

#endif

} // namespace AtomicFile

} // namespace trassola::model
