// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The programs the tests read outputs back with (poppler, librsvg, pdflatex).

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

// Skips the test where a program it reads an output back with is missing; `make test`
// installs them all.
#define REQUIRE_TOOL(name)                                                                         \
    if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty()) {                          \
        QSKIP("needs " name " (scripts/install-deps.sh installs it)");                             \
    }

// Runs program in folder; false, with what it said, when it fails or takes over two
// minutes.
inline bool Run(const QString &program, const QStringList &arguments, const QString &folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError()
                   << process.readAllStandardOutput().right(2000);
        return false;
    }
    return true;
}
