// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace trassola::model {

// Grid files (.trassola): the size, the family and every blocked crossing of the 26 × 26
// table as JSON, nothing else. The format is described in docs/file-format.md.
//
// Reading checks everything before it answers, and answers either a whole valid state or
// a reason (translated, for a message that also names the file); it never hands back a
// partly read grid.
namespace GridFile {

inline constexpr int Version = 2;
// Larger files are refused before they are read.
inline constexpr qint64 MaxBytes = 1024 * 1024;

QByteArray Write(const trassola::GridState &state);
std::optional<trassola::GridState> Read(const QByteArray &bytes, QString *reason);

// From disk: refuses what is not a regular readable file or is larger than MaxBytes.
std::optional<trassola::GridState> Load(const QString &path, QString *reason);
// Atomic (AtomicFile): on failure the old file is left as it was.
bool Save(const QString &path, const trassola::GridState &state, QString *reason);

} // namespace GridFile

} // namespace trassola::model
