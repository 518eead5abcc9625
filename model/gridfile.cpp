// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridfile.h"

#include "atomicfile.h"
#include "filenames.h"
#include "filereasons.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <string_view>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trassola::model {

using trassola::GridState;

namespace GridFile {

// Turns grid files into lessons and back, and refusals into German sentences. Loading runs from
// LoadLesson, which checks the path, through Contents, which fetches the bytes, to ReadLesson,
// which has trassola::gridfile parse them and asks Reason for the words if it refuses. Read and
// Load are the same two routes for callers that want the grid and, optionally, the lesson apart.
// Saving serialises the whole lesson in memory before AtomicFile sees it. Reasons are written only
// on failure, through a pointer that must not be null.
QByteArray Write(const GridState &state) {
    return QByteArray::fromStdString(trassola::gridfile::Write(state));
}

// Maps each refusal to its sentence. What result.name, result.first and result.second mean depends
// on the refusal: first is a version in one case, a list position in another and an x coordinate
// in a third, so a new case has to match what the parser fills in for it.
QString Reason(const trassola::gridfile::ReadResult &result) {
    using trassola::gridfile::Refusal;
    const QString name = QString::fromStdString(result.name);
    switch (result.refusal) {
    case Refusal::None:
        return {};
    // The same sentence as in LoadLesson, so a file reads as too large in the same words whether
    // its size or its bytes gave it away.
    case Refusal::TooLarge:
        return QCoreApplication::translate("GridFile", "Die Datei ist größer als 1 MB.");
    case Refusal::NotUtf8:
        return QCoreApplication::translate("GridFile", "Die Datei ist kein gültiger UTF-8-Text.");
    case Refusal::Damaged:
        return QCoreApplication::translate(
                   "GridFile", "Die Datei ist beschädigt oder unvollständig (bei Zeichen %1).")
            .arg(static_cast<qulonglong>(result.at));
    case Refusal::NotGridFile:
        return QCoreApplication::translate("GridFile", "Die Datei ist keine Trassola-Gitterdatei.");
    case Refusal::NoVersion:
        return QCoreApplication::translate("GridFile", "Die Datei nennt keine gültige Version.");
    // first is the version found in the file, second the one this program knows; the order of the
    // arg calls must follow the placeholders.
    case Refusal::UnknownVersion:
        return QCoreApplication::translate(
                   "GridFile", "Die Datei hat Version %1; dieses Programm kennt Version %2.")
            .arg(result.first)
            .arg(result.second);
    case Refusal::UnknownEntry:
        return QCoreApplication::translate("GridFile",
                                           "Die Datei enthält den unbekannten Eintrag „%1“.")
            .arg(name);
    case Refusal::EntryTwice:
        return QCoreApplication::translate("GridFile",
                                           "Der Eintrag „%1“ steht mehr als einmal in der Datei.")
            .arg(name);
    case Refusal::EntryMissing:
        return QCoreApplication::translate("GridFile", "In der Datei fehlt der Eintrag „%1“.")
            .arg(name);
    case Refusal::BadSize:
        return QCoreApplication::translate(
            "GridFile", "Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen.");
    // A first of 1 picks the sentence that offers two families; any other value picks the one that
    // offers all four.
    case Refusal::BadFamily:
        return result.first == 1
                   ? QCoreApplication::translate(
                         "GridFile", "Die Wegeart muss „delannoy“ oder „schroeder“ sein.")
                   : QCoreApplication::translate(
                         "GridFile",
                         "Die Wegeart muss „delannoy“, „schroeder“, „grid“ oder „dyck“ sein.");
    case Refusal::BlockedNotList:
        return QCoreApplication::translate("GridFile",
                                           "Die gesperrten Kreuzungen müssen eine Liste sein.");
    case Refusal::CrossingOutside:
        return QCoreApplication::translate(
                   "GridFile",
                   "Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).")
            .arg(result.first);
    case Refusal::BadView:
        return QCoreApplication::translate(
                   "GridFile", "Die Ansicht in der Datei ist ungültig, beim Eintrag „%1“.")
            .arg(name);
    // first does two jobs: 0 means a letter other than E, N and D, anything else is the number of
    // the step that does not fit the grid. Steps must therefore be counted from 1.
    case Refusal::BadPath:
        return result.first == 0
                   ? QCoreApplication::translate(
                         "GridFile", "Der Weg in der Datei hat andere Buchstaben als E, N und D.")
                   : QCoreApplication::translate(
                         "GridFile",
                         "Der Weg in der Datei ist kein Weg dieses Gitters (Schritt %1).")
                         .arg(result.first);
    case Refusal::CrossingTwice:
        return QCoreApplication::translate("GridFile",
                                           "Die Kreuzung (%1, %2) ist doppelt aufgeführt.")
            .arg(result.first)
            .arg(result.second);
    case Refusal::StreetsNotList:
        return QCoreApplication::translate("GridFile",
                                           "Die gesperrten Straßen müssen eine Liste sein.");
    case Refusal::BadStreet:
        return QCoreApplication::translate("GridFile",
                                           "Gesperrte Straße Nr. %1 ist nicht [x, y, Schritt] mit "
                                           "ganzen Zahlen x, y und dem Schritt „E“, „N“ oder „D“.")
            .arg(result.first);
    case Refusal::StreetOutside:
        return QCoreApplication::translate(
                   "GridFile",
                   "Gesperrte Straße Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).")
            .arg(result.first);
    // The parser gives the street's start in first and second and its step letter in name; the end
    // is worked out here. With first 2, second 3 and name "N", from is (2, 3) and to is the
    // crossing one step north of it.
    case Refusal::StreetTwice: {
        const trassola::CrossingIndex from{static_cast<int>(result.first),
                                           static_cast<int>(result.second)};
        // Any name but "N" and "D" is taken as East, so the letter must have been checked before
        // this refusal is raised.
        const trassola::CrossingIndex to =
            trassola::After(from, name == u"N"   ? trassola::Step::North
                                  : name == u"D" ? trassola::Step::Diagonal
                                                 : trassola::Step::East);
        return QCoreApplication::translate("GridFile",
                                           "Die Straße (%1, %2)–(%3, %4) ist doppelt aufgeführt.")
            .arg(from.x)
            .arg(from.y)
            .arg(to.x)
            .arg(to.y);
    }
    case Refusal::WaypointsNotList:
        return QCoreApplication::translate("GridFile", "Die Wegpunkte müssen eine Liste sein.");
    case Refusal::WaypointOutside:
        return QCoreApplication::translate(
                   "GridFile",
                   "Wegpunkt Nr. %1 liegt nicht in der Tabelle von (0, 0) bis (25, 25).")
            .arg(result.first);
    case Refusal::WaypointTwice:
        return QCoreApplication::translate("GridFile",
                                           "Der Wegpunkt (%1, %2) ist doppelt aufgeführt.")
            .arg(result.first)
            .arg(result.second);
    // As with BadPath, 0 stands for the whole: the names are no list. Any other value is the
    // number of the faulty entry.
    case Refusal::BadName:
        return result.first == 0
                   ? QCoreApplication::translate("GridFile", "Die Namen müssen eine Liste sein.")
                   : QCoreApplication::translate(
                         "GridFile", "Name Nr. %1 ist nicht [x, y, Name] mit einer Kreuzung der "
                                     "Tabelle und einem Namen von 1 bis 40 Bytes.")
                         .arg(result.first);
    case Refusal::NameTwice:
        return QCoreApplication::translate("GridFile",
                                           "Die Kreuzung (%1, %2) hat mehr als einen Namen.")
            .arg(result.first)
            .arg(result.second);
    case Refusal::TooManyNames:
        return QCoreApplication::translate("GridFile", "Die Datei nennt mehr als 26 Namen.");
    case Refusal::BadTask:
        return QCoreApplication::translate(
            "GridFile", "Die Aufgabe muss ein Text von höchstens 2000 Bytes sein.");
    }
    // The switch has no default, so that compilers can warn when a new Refusal lacks its sentence.
    // A value without a case ends here with an empty reason.
    return {};
}

// Parses bytes already in memory. On success *reason keeps whatever it held, so callers must go by
// the returned optional and not by the text.
std::optional<trassola::LessonState> ReadLesson(const QByteArray &bytes, QString *reason) {
    // The view borrows the bytes without copying them, which holds because bytes outlives the
    // call. The size is passed explicitly, so a zero byte does not cut the text short.
    trassola::gridfile::ReadResult result = trassola::gridfile::Read(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!result.read) {
        *reason = Reason(result);
    }
    return result.read;
}

// ReadLesson for callers that want the grid alone. A null lesson is allowed; on failure *lesson is
// left untouched.
std::optional<GridState> Read(const QByteArray &bytes, QString *reason,
                              trassola::gridfile::Lesson *lesson) {
    const std::optional<trassola::LessonState> read = ReadLesson(bytes, reason);
    if (read && lesson != nullptr) {
        *lesson = trassola::gridfile::LessonOf(*read);
    }
    return read ? std::optional(read->grid) : std::nullopt;
}

namespace {

// At most limit bytes of the file at path; none, with the reason, where it cannot be read.
std::optional<QByteArray> Contents(const QString &path, qint64 limit, QString *reason) {
#ifdef Q_OS_UNIX
    // By the system's calls, whose errno FileReasons says in the program's words.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = FileReasons::Reading(errno);
        return std::nullopt;
    }
    // The buffer takes limit bytes whatever the file's size. It starts uninitialised, so only its
    // first got bytes may be used.
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype got = 0;
    // read may deliver less than asked for, so the loop goes on until the buffer is full or the
    // file ends. With a limit of 10 and a first read of 6, got is 6 and the next call asks for 4
    // bytes at offset 6.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        // A signal interrupted the call before it read anything: got is unchanged and the same
        // read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // errno is put into words before close, which may overwrite it.
        if (n < 0) {
            *reason = FileReasons::Reading(errno);
            ::close(fd);
            return std::nullopt;
        }
        // Zero is the end of the file, the usual way out for a file shorter than limit.
        if (n == 0) {
            break;
        }
        got += n;
    }
    ::close(fd);
    // Cuts off the uninitialised tail; without this the parser would see stray bytes after the
    // file's text.
    bytes.truncate(got);
    return bytes;
#else
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.read(limit);
    }
    // One check for both steps: a failed open and a failed read each leave their error in the file
    // object.
    if (file.error() != QFileDevice::NoError) {
        *reason = FileReasons::InSystemWords(file.errorString());
        return std::nullopt;
    }
    return bytes;
#endif
}

} // namespace

std::optional<GridState> Load(const QString &path, QString *reason,
                              trassola::gridfile::Lesson *lesson) {
    const std::optional<trassola::LessonState> read = LoadLesson(path, reason);
    if (read && lesson != nullptr) {
        *lesson = trassola::gridfile::LessonOf(*read);
    }
    return read ? std::optional(read->grid) : std::nullopt;
}

// The checks run from the path to the content, so that the first one to fail gives the most
// fitting reason. Each failure has set *reason by the time nullopt is returned.
std::optional<trassola::LessonState> LoadLesson(const QString &path, QString *reason) {
    // Comes before the existence check, which would report a name the system refuses as merely
    // missing.
    if (FileNames::TooLong(path)) {
        *reason = FileReasons::Reading(ENAMETOOLONG);
        return std::nullopt;
    }
    const QFileInfo info(path);
    // exists follows symbolic links, so a link whose target is gone counts as a missing file.
    if (!info.exists()) {
        *reason = FileReasons::Reading(ENOENT);
        return std::nullopt;
    }
    // Keeps folders, pipes and devices from being opened; opening a pipe for reading could block
    // until somebody writes to it.
    if (!info.isFile()) {
        *reason = FileReasons::Reading(EISDIR);
        return std::nullopt;
    }
    // A file of exactly MaxBytes passes.
    if (info.size() > MaxBytes) {
        *reason = QCoreApplication::translate("GridFile", "Die Datei ist größer als 1 MB.");
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    const std::optional<QByteArray> bytes = Contents(path, MaxBytes + 1, reason);
    // Contents has already written the reason.
    if (!bytes) {
        return std::nullopt;
    }
    return ReadLesson(*bytes, reason);
}

// Joins grid and lesson into one state and takes the same way to disk as the overload below.
bool Save(const QString &path, const GridState &state, QString *reason,
          const trassola::gridfile::Lesson &lesson) {
    return Save(path, trassola::gridfile::LessonStateOf(state, lesson), reason);
}

bool Save(const QString &path, const trassola::LessonState &lesson, QString *reason) {
    return AtomicFile::Write(path, QByteArray::fromStdString(trassola::gridfile::Write(lesson)),
                             reason);
}

} // namespace GridFile

} // namespace trassola::model
