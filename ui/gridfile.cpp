// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>

using trassola::GridState;

namespace {

// Turns a GridState into indented JSON and back, and moves those bytes to and from disk. Save
// writes what Write returns; Load checks the file, reads it and leaves every question of content
// to Read. Read goes from the coarse to the fine (size, encoding, syntax, format, version,
// entries, values) and stops at the first fault with a message for the user. The functions set
// reason only on failure, and it must not be null.
const QString FormatName = QStringLiteral("trassola-grid");

// The families' names in the file, in the order of trassola::Family.
constexpr std::array<const char *, 4> FamilyNames{"delannoy", "schroeder", "grid", "dyck"};

// A JSON number that is a whole number within lo..hi.
std::optional<int> WholeNumber(const QJsonValue &value, int lo, int hi) {
    // Only real JSON numbers pass: 3 and 3.0 give 3, while 3.5 and the string "3" give nothing.
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

// [x, y] with each a whole number within lo..hi.
std::optional<std::pair<int, int>> Pair(const QJsonValue &value, int lo, int hi) {
    // toArray gives an empty array for any other kind of value, so the size test alone would
    // already refuse it. One bad member refuses the whole pair: [3, 26] within 1..25 gives
    // nothing.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2) {
        return std::nullopt;
    }
    const auto x = WholeNumber(array[0], lo, hi);
    const auto y = WholeNumber(array[1], lo, hi);
    if (!x || !y) {
        return std::nullopt;
    }
    return std::pair{*x, *y};
}

} // namespace

namespace GridFile {

QByteArray Write(const GridState &state) {
    QJsonArray blocked;
    // Runs over the whole table, not just sizeX by sizeY, so blocks outside the grid in use are
    // saved too. The fixed order, x first and then y, means equal states list their blocks alike.
    for (int x = 0; x <= trassola::MaxSize; ++x) {
        for (int y = 0; y <= trassola::MaxSize; ++y) {
            if (state.blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                blocked.append(QJsonArray{x, y});
            }
        }
    }
    const QJsonObject root{
        {QStringLiteral("format"), FormatName},
        {QStringLiteral("version"), Version},
        {QStringLiteral("size"), QJsonArray{state.sizeX, state.sizeY}},
        {QStringLiteral("family"), FamilyNames[static_cast<std::size_t>(state.family)]},
        {QStringLiteral("blocked"), blocked},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<GridState> Read(const QByteArray &bytes, QString *reason) {
    // Sets the message and returns the empty result in one go, so no refusal can leave reason
    // unset.
    const auto refuse = [reason](const QString &why) {
        *reason = why;
        return std::nullopt;
    };
    // Load reads at most one byte beyond MaxBytes, and that extra byte is what makes a file that
    // has grown fail here.
    if (bytes.size() > MaxBytes) {
        return refuse(QCoreApplication::translate("GridFile", "Die Datei ist größer als 1 MB."));
    }
    // The decoded text is thrown away; only the error flag counts. Checking here gives wrongly
    // encoded bytes a message of their own before the JSON parser sees them.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(bytes));
    if (utf8.hasError()) {
        return refuse(
            QCoreApplication::translate("GridFile", "Die Datei ist kein gültiger UTF-8-Text."));
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        return refuse(
            QCoreApplication::translate(
                "GridFile", "Die Datei ist beschädigt oder unvollständig (bei Zeichen %1).")
                .arg(error.offset));
    }
    if (!document.isObject()) {
        return refuse(
            QCoreApplication::translate("GridFile", "Die Datei ist keine Trassola-Gitterdatei."));
    }
    const QJsonObject root = document.object();
    // A missing entry reads as undefined, which never equals the name, so foreign JSON is refused
    // here too.
    if (root.value(QStringLiteral("format")) != FormatName) {
        return refuse(
            QCoreApplication::translate("GridFile", "Die Datei ist keine Trassola-Gitterdatei."));
    }
    // The upper bound is far above Version on purpose: a file from a later version must get
    // through here, so that the next check can name its number. Only a missing, fractional or
    // non-positive version, or one beyond the bound, counts as invalid.
    const auto version = WholeNumber(root.value(QStringLiteral("version")), 1, 1 << 30);
    if (!version) {
        return refuse(
            QCoreApplication::translate("GridFile", "Die Datei nennt keine gültige Version."));
    }
    if (*version < 1 || *version > Version) {
        return refuse(QCoreApplication::translate(
                          "GridFile", "Die Datei hat Version %1; dieses Programm kennt Version %2.")
                          .arg(*version)
                          .arg(Version));
    }
    static const QStringList Known{QStringLiteral("format"), QStringLiteral("version"),
                                   QStringLiteral("size"), QStringLiteral("family"),
                                   QStringLiteral("blocked")};
    // Comes after the version check, so a later format with new entries is reported by its version
    // and not by a strange key. An unknown entry is refused rather than ignored, because Write
    // would drop it at the next save.
    for (const QString &key : root.keys()) {
        if (!Known.contains(key)) {
            return refuse(QCoreApplication::translate(
                              "GridFile", "Die Datei enthält den unbekannten Eintrag „%1“.")
                              .arg(key));
        }
    }
    for (const QString &key : Known) {
        if (!root.contains(key)) {
            return refuse(
                QCoreApplication::translate("GridFile", "In der Datei fehlt der Eintrag „%1“.")
                    .arg(key));
        }
    }

    GridState state;
    const auto size =
        Pair(root.value(QStringLiteral("size")), trassola::MinSize, trassola::MaxSize);
    if (!size) {
        return refuse(QCoreApplication::translate(
            "GridFile", "Die Größe muss aus zwei ganzen Zahlen von 1 bis 25 bestehen."));
    }
    state.sizeX = size->first;
    state.sizeY = size->second;

    // Version 1 knew the families with diagonal steps only.
    const QJsonValue family = root.value(QStringLiteral("family"));
    // Limits the search to the first two names for version 1, so "dyck" is unknown there but has
    // index 3 in a later version. The end of this shortened range, not FamilyNames.end(), marks a
    // name that was not found.
    const std::size_t families = *version == 1 ? 2 : FamilyNames.size();
    const auto named =
        std::find_if(FamilyNames.begin(), FamilyNames.begin() + families,
                     [&family](const char *name) { return family == QLatin1String(name); });
    if (named == FamilyNames.begin() + families) {
        return refuse(
            *version == 1
                ? QCoreApplication::translate("GridFile",
                                              "Die Wegeart muss „delannoy“ oder „schroeder“ sein.")
                : QCoreApplication::translate("GridFile", "Die Wegeart muss „delannoy“, "
                                                          "„schroeder“, „grid“ oder „dyck“ sein."));
    }
    // The position in FamilyNames becomes the enum value, just as Write uses the enum value as
    // index. Reordering the names would change the meaning of files already saved.
    state.family = static_cast<trassola::Family>(named - FamilyNames.begin());

    const QJsonValue blocked = root.value(QStringLiteral("blocked"));
    if (!blocked.isArray()) {
        return refuse(QCoreApplication::translate(
            "GridFile", "Die gesperrten Kreuzungen müssen eine Liste sein."));
    }
    const QJsonArray list = blocked.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The limit is the table, not the size read above, so a 5 × 5 grid may list (20, 20) as
        // blocked. This matches what Write puts out.
        const auto crossing = Pair(list[i], 0, trassola::MaxSize);
        if (!crossing) {
            return refuse(QCoreApplication::translate(
                              "GridFile",
                              "Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von "
                              "(0, 0) bis (25, 25).")
                              .arg(i + 1));
        }
        // A reference into the state, so the table itself shows repeats: for [[2, 3], [2, 3]] the
        // first entry sets the cell and the second finds it set and is refused.
        bool &cell = state.blocked[static_cast<std::size_t>(crossing->first)]
                                  [static_cast<std::size_t>(crossing->second)];
        if (cell) {
            return refuse(QCoreApplication::translate(
                              "GridFile", "Die Kreuzung (%1, %2) ist doppelt aufgeführt.")
                              .arg(crossing->first)
                              .arg(crossing->second));
        }
        cell = true;
    }
    return state;
}

std::optional<GridState> Load(const QString &path, QString *reason) {
    const QFileInfo info(path);
    if (!info.exists()) {
        *reason = QCoreApplication::translate("GridFile", "Die Datei gibt es nicht.");
        return std::nullopt;
    }
    if (!info.isFile()) {
        *reason = QCoreApplication::translate("GridFile", "Das ist keine gewöhnliche Datei.");
        return std::nullopt;
    }
    // Looked at before opening, so a huge file is never read into memory.
    if (info.size() > MaxBytes) {
        *reason = QCoreApplication::translate("GridFile", "Die Datei ist größer als 1 MB.");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(MaxBytes + 1);
    // A failed read can return fewer bytes or none, which Read would report as a damaged file; the
    // device's error tells the two apart.
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return Read(bytes, reason);
}

bool Save(const QString &path, const GridState &state, QString *reason) {
    QSaveFile file(path);
    const QByteArray bytes = Write(state);
    // QSaveFile writes to a temporary file and replaces the target only in commit. The tests run
    // in order and stop at the first failure, so a short write never reaches commit and the old
    // file keeps its contents.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace GridFile
