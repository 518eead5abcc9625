// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace trassola::model {

// Why reading or writing a file failed, in the interface language, for a message that
// names the file: the errors the system reports (errno values) in the program's own words,
// those of reading and of writing each in theirs (a missing name is a missing file to
// read, a missing folder to write). An error the program has no words for is said in the
// system's, after ours; so is a failure reported only as QFile's or QSaveFile's text.
namespace FileReasons {

QString Reading(int error);
QString Writing(int error);
QString InSystemWords(const QString &text);

} // namespace FileReasons

} // namespace trassola::model
