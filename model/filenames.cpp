// SPDX-License-Identifier: GPL-3.0-or-later
#include "filenames.h"

#include <QDir>
#include <QFile>

#include <climits>

namespace trassola::model {

namespace FileNames {

// Shortens, rewrites and measures file names as text, without touching the disk. Display and
// rewriting count UTF-16 units, while the length check counts encoded bytes, so an umlaut can
// weigh more there.
QString Shown(const QString &path) {
    QString shown = QDir::toNativeSeparators(path);
    if (shown.size() <= MaxShown) {
        return shown;
    }
    // With MaxShown at 80 the tail gets 53 and the head 26, which with the ellipsis makes 80.
    const qsizetype tail = MaxShown * 2 / 3;
    const qsizetype head = MaxShown - tail - 1;
    return shown.left(head) + u'…' + shown.right(tail);
}

QString Safe(const QString &text) {
    QString safe;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ä':
            safe += QStringLiteral("ae");
            continue;
        case u'ö':
            safe += QStringLiteral("oe");
            continue;
        case u'ü':
            safe += QStringLiteral("ue");
            continue;
        case u'Ä':
            safe += QStringLiteral("Ae");
            continue;
        case u'Ö':
            safe += QStringLiteral("Oe");
            continue;
        case u'Ü':
            safe += QStringLiteral("Ue");
            continue;
        case u'ß':
            safe += QStringLiteral("ss");
            continue;
        case u'×':
            safe += u'x';
            continue;
        default:
            break;
        }
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
        if (plain) {
            safe += c;
        } else if (!safe.isEmpty() && !safe.endsWith(u'_')) {
            // Nothing is added at the start or after another "_", so "Größe 3 × 4" becomes
            // "Groesse_3_x_4".
            safe += u'_';
        }
    }
    // Text without a usable character ends up empty.
    while (safe.endsWith(u'_')) {
        safe.chop(1);
    }
    return safe;
}

bool TooLong(const QString &path) {
#if defined(PATH_MAX) && defined(NAME_MAX)
    const QByteArray encoded = QFile::encodeName(path);
    // PATH_MAX includes the closing null byte, so a path of exactly that length is already too
    // long. NAME_MAX does not include it.
    if (encoded.size() >= PATH_MAX) {
        return true;
    }
    for (const QByteArray &name : encoded.split('/')) {
        if (name.size() > NAME_MAX) {
            return true;
        }
    }
#else
    // Without known limits no path counts as too long.
    Q_UNUSED(path);
#endif
    return false;
}

} // namespace FileNames

} // namespace trassola::model
