// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace trassola::model {

// File names as people read them in messages and as file systems take them.
namespace FileNames {

// path for a message or a title: native separators, and at most MaxShown characters, the
// middle of a longer one left out ("…"), so that a message box fits on the screen whatever
// the name. Its end (the file's own name) is kept where it fits.
inline constexpr int MaxShown = 80;
QString Shown(const QString &path);

// text as a default file name that FAT, NTFS and every other file system take: letters
// A–Z and a–z, digits, "-", "_" and "."; umlauts and ß spelled out (ö → oe), "×" as "x",
// spaces and every other character as "_", runs of "_" as one, none at either end.
QString Safe(const QString &text);

// Whether the system would refuse path as too long: the whole path or one of its names
// longer than the file system allows (PATH_MAX and NAME_MAX bytes on POSIX systems).
bool TooLong(const QString &path);

} // namespace FileNames

} // namespace trassola::model
