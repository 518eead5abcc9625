// SPDX-License-Identifier: GPL-3.0-or-later
#include "filereasons.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace trassola::model {

namespace FileReasons {

namespace {

// The errors that reading and writing share; any other in the system's words (its locale's,
// not necessarily the interface's).
QString Shared(int error) {
    switch (error) {
    case ENAMETOOLONG:
        return QCoreApplication::translate("FileReasons", "Der Dateiname ist zu lang.");
    case EIO:
        return QCoreApplication::translate("FileReasons",
                                           "Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case ELOOP:
        return QCoreApplication::translate(
            "FileReasons", "Der Name führt über zu viele symbolische Verknüpfungen.");
    // EMFILE is the limit of this process, ENFILE that of the whole system; the user can do the
    // same about both, so they share a sentence.
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("FileReasons", "Es sind zu viele Dateien geöffnet.");
    case ENOMEM:
        return QCoreApplication::translate("FileReasons", "Der Arbeitsspeicher reicht nicht aus.");
    default:
        // strerror gives bytes in the locale's encoding, hence fromLocal8Bit; reading them as
        // UTF-8 would garble umlauts in other locales.
        return InSystemWords(QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace

// Handles the errors whose wording depends on reading and hands the rest to Shared. ENAMETOOLONG,
// for example, has no case here and comes back from Shared as "Der Dateiname ist zu lang."
QString Reading(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileReasons", "Die Datei darf nicht gelesen werden.");
    case ENOENT:
        return QCoreApplication::translate("FileReasons", "Die Datei gibt es nicht.");
    case ENOTDIR:
        return QCoreApplication::translate("FileReasons", "Ein Teil des Pfades ist kein Ordner.");
    // The text speaks of no ordinary file rather than of a folder because GridFile::LoadLesson
    // passes EISDIR for everything that exists but is not a regular file.
    case EISDIR:
        return QCoreApplication::translate("FileReasons", "Das ist keine gewöhnliche Datei.");
    default:
        return Shared(error);
    }
}

QString Writing(int error) {
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines EDQUOT, so the case is compiled in only where it exists. A
    // used-up quota reads like a full disk.
    case EDQUOT:
#endif
        return QCoreApplication::translate("FileReasons", "Der Datenträger ist voll.");
    case EFBIG:
        return QCoreApplication::translate(
            "FileReasons", "Die Datei würde größer werden, als dieses System erlaubt.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("FileReasons", "Dort darf nicht geschrieben werden.");
    case EROFS:
        return QCoreApplication::translate("FileReasons", "Der Datenträger ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("FileReasons", "Den Ordner gibt es nicht.");
    case EISDIR:
        return QCoreApplication::translate("FileReasons", "Unter diesem Namen steht ein Ordner.");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("FileReasons", "Die Datei wird gerade benutzt.");
    default:
        return Shared(error);
    }
}

// The text is put in as it is: with a single arg call, a "%1" inside it is not replaced again.
QString InSystemWords(const QString &text) {
    return QCoreApplication::translate("FileReasons", "Das System meldet: %1").arg(text);
}

} // namespace FileReasons

} // namespace trassola::model
