// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace trassola::model {

// Every file the program writes (grids, pictures, worksheets, print to file) goes through
// here, so that a failed write never costs the file that was there before.
//
// The bytes are made in memory first; then they go to a temporary file in the target's
// folder, unbuffered, every write(2) checked (a short write is continued, a write of
// nothing is a full disk), the data synced, the file closed, and only then renamed over
// the target. Any failure on the way removes the temporary file and leaves the target
// byte for byte as it was. (QSaveFile is not enough: it buffers, and on a full disk its
// commit() renames a truncated file into place and reports success.)
//
// A write killed on the way (SIGKILL, a power cut) leaves the target whole but its
// temporary file (.trassola- and six letters or digits) behind; every write first removes
// those of its folder that have not changed for over a minute, its user's regular files of
// exactly that name. Younger ones may belong to a write of another process under way.
//
// A target that is a symbolic link is written through: the link stays, its file changes.
// A new file gets the permissions 0666 less the umask, an existing one keeps its own.
//
// The program ignores SIGXFSZ at start, so that a file-size limit shows as EFBIG here
// instead of ending the process.
namespace AtomicFile {

// On failure *reason says why, in the interface language (FileReasons).
bool Write(const QString &path, const QByteArray &bytes, QString *reason);

} // namespace AtomicFile

} // namespace trassola::model
