// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridfile.h"

#include "atomicfile.h"
#include "filenames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cmath>

namespace trassola::model {

using trassola::GridState;

namespace {

const QString FormatName = QStringLiteral("trassola-grid");

// The families' names in the file, in the order of trassola::Family.
constexpr std::array<const char *, 4> FamilyNames{"delannoy", "schroeder", "grid", "dyck"};

// A JSON number that is a whole number within lo..hi.
std::optional<int> WholeNumber(const QJsonValue &value, int lo, int hi) {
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

// The entries' names of the JSON object that bytes holds, as written, repeats included, in
// their order. QJsonDocument keeps only the last of repeated names and drops a leading
// U+FEFF from a name, so the file's own names are read here. Precondition: bytes is valid
// JSON (QJsonDocument read it) whose value is an object.
QStringList WrittenNames(const QByteArray &bytes) {
    QStringList names;
    qsizetype at = 0;
    const auto skipSpace = [&] {
        while (at < bytes.size() &&
               (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\n' || bytes[at] == '\r')) {
            ++at;
        }
    };
    // The string that starts at the quote at, unescaped; at moves past its closing quote.
    const auto string = [&] {
        QString text;
        qsizetype plain = ++at;
        // Keeping a U+FEFF at the start, which QString::fromUtf8 would drop.
        const auto flush = [&] {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            text += utf8.decode(bytes.mid(plain, at - plain));
        };
        while (at < bytes.size() && bytes[at] != '"') {
            if (bytes[at] != '\\') {
                ++at;
                continue;
            }
            flush();
            const char escaped = at + 1 < bytes.size() ? bytes[at + 1] : '\0';
            at += 2;
            switch (escaped) {
            case 'b':
                text += u'\b';
                break;
            case 'f':
                text += u'\f';
                break;
            case 'n':
                text += u'\n';
                break;
            case 'r':
                text += u'\r';
                break;
            case 't':
                text += u'\t';
                break;
            case 'u':
                text += QChar(static_cast<char16_t>(bytes.mid(at, 4).toUInt(nullptr, 16)));
                at += 4;
                break;
            default:
                text += QLatin1Char(escaped);
                break;
            }
            plain = at;
        }
        flush();
        ++at;
        return text;
    };
    if (bytes.startsWith("\xef\xbb\xbf")) {
        at = 3; // a byte order mark, which QJsonDocument passes over too
    }
    skipSpace();
    ++at; // the object's "{"
    for (;;) {
        skipSpace();
        if (at >= bytes.size() || bytes[at] != '"') {
            return names; // "}" of an empty object
        }
        names << string();
        // Past the value: to the "," or "}" outside any nested array, object or string.
        int depth = 0;
        for (; at < bytes.size(); ++at) {
            const char c = bytes[at];
            if (c == '"') {
                string();
                --at;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && depth-- == 0) {
                return names;
            } else if (c == ',' && depth == 0) {
                ++at;
                break;
            }
        }
    }
}

// name for a message: what cannot be seen (U+FEFF, controls) as \uXXXX, at most 40
// characters.
QString ShownName(const QString &name) {
    QString shown;
    for (const QChar c : name) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format ||
            (c.isSpace() && c != u' ')) {
            shown += QStringLiteral("\\u") +
                     QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        } else {
            shown += c;
        }
    }
    return shown.size() > 40 ? shown.left(39) + u'…' : shown;
}

} // namespace

namespace GridFile {

QByteArray Write(const GridState &state) {
    QJsonArray blocked;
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
    const auto refuse = [reason](const QString &why) {
        *reason = why;
        return std::nullopt;
    };
    if (bytes.size() > MaxBytes) {
        return refuse(QCoreApplication::translate("GridFile", "Die Datei ist größer als 1 MB."));
    }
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
    if (root.value(QStringLiteral("format")) != FormatName) {
        return refuse(
            QCoreApplication::translate("GridFile", "Die Datei ist keine Trassola-Gitterdatei."));
    }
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
    QStringList seen;
    for (const QString &key : WrittenNames(bytes)) {
        if (!Known.contains(key)) {
            return refuse(QCoreApplication::translate(
                              "GridFile", "Die Datei enthält den unbekannten Eintrag „%1“.")
                              .arg(ShownName(key)));
        }
        if (seen.contains(key)) {
            return refuse(QCoreApplication::translate(
                              "GridFile", "Der Eintrag „%1“ steht mehr als einmal in der Datei.")
                              .arg(key));
        }
        seen << key;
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
    state.family = static_cast<trassola::Family>(named - FamilyNames.begin());

    const QJsonValue blocked = root.value(QStringLiteral("blocked"));
    if (!blocked.isArray()) {
        return refuse(QCoreApplication::translate(
            "GridFile", "Die gesperrten Kreuzungen müssen eine Liste sein."));
    }
    const QJsonArray list = blocked.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const auto crossing = Pair(list[i], 0, trassola::MaxSize);
        if (!crossing) {
            return refuse(QCoreApplication::translate(
                              "GridFile",
                              "Gesperrte Kreuzung Nr. %1 liegt nicht in der Tabelle von "
                              "(0, 0) bis (25, 25).")
                              .arg(i + 1));
        }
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
    if (FileNames::TooLong(path)) {
        *reason = QCoreApplication::translate("GridFile", "Der Dateiname ist zu lang.");
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        *reason = QCoreApplication::translate("GridFile", "Die Datei gibt es nicht.");
        return std::nullopt;
    }
    if (!info.isFile()) {
        *reason = QCoreApplication::translate("GridFile", "Das ist keine gewöhnliche Datei.");
        return std::nullopt;
    }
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
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return Read(bytes, reason);
}

bool Save(const QString &path, const GridState &state, QString *reason) {
    return AtomicFile::Write(path, Write(state), reason);
}

} // namespace GridFile

} // namespace trassola::model
