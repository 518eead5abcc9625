// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridfileformat.h"
#include "gridstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace trassola::model {

// Grid files (.trassola) on disk, with the reasons of a refusal in the interface's
// language (for a message that also names the file). The format itself, and what is
// refused, is trassola::gridfile's.
namespace GridFile {

inline constexpr int Version = trassola::gridfile::Version;
// Larger files are refused before they are read.
inline constexpr qint64 MaxBytes = static_cast<qint64>(trassola::gridfile::MaxBytes);

QByteArray Write(const trassola::GridState &state);
// With lesson, also the file's lesson (the default for versions 1 and 2).
std::optional<trassola::GridState> Read(const QByteArray &bytes, QString *reason,
                                        trassola::gridfile::Lesson *lesson = nullptr);
// The refusal's reason; empty for none.
QString Reason(const trassola::gridfile::ReadResult &result);

// From disk: refuses what is not a regular readable file or is larger than MaxBytes.
std::optional<trassola::GridState> Load(const QString &path, QString *reason,
                                        trassola::gridfile::Lesson *lesson = nullptr);
// Atomic (AtomicFile): on failure the old file is left as it was.
bool Save(const QString &path, const trassola::GridState &state, QString *reason,
          const trassola::gridfile::Lesson &lesson = {});

// The whole lesson, as the window opens and saves it.
std::optional<trassola::LessonState> ReadLesson(const QByteArray &bytes, QString *reason);
std::optional<trassola::LessonState> LoadLesson(const QString &path, QString *reason);
bool Save(const QString &path, const trassola::LessonState &lesson, QString *reason);

} // namespace GridFile

} // namespace trassola::model
