// SPDX-License-Identifier: GPL-3.0-or-later
// Saves SIZE bytes of 'y' to PATH through AtomicFile, again and again until it is killed,
// and says "saving" on its standard output when it starts. tst_atomicfile kills it with
// SIGKILL in the middle of its writes.
//
//     atomicsaver PATH SIZE

#include "atomicfile.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: atomicsaver PATH SIZE\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray bytes(QByteArray(argv[2]).toLongLong(), 'y');
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        QString reason;
        if (!trassola::model::AtomicFile::Write(path, bytes, &reason)) {
            std::fprintf(stderr, "%s\n", qPrintable(reason));
            return 1;
        }
    }
}
