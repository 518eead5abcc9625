// SPDX-License-Identifier: GPL-3.0-or-later
// Every write of the program against a full disk, a file-size limit, failing and short
// writes and a failing sync: the file that was there stays byte for byte, no temporary
// file is left behind, the reason is said in the interface language, and a grid with
// unsaved changes keeps its mark.
//
// The faults are injected by this executable's own write() and fsync(), which take the
// place of the C library's for the whole process and fail only for files in the test's
// folder; a file-size limit and (as root) a small tmpfs give the real thing.

#include "atomicfile.h"
#include "exporter.h"
#include "formfixture.h"
#include "gridfile.h"
#include "lattice.h"
#include "layers.h"
#include "scene.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>

namespace {

enum class Fault { None, WriteFails, ShortWrites, SyncFails };

struct Injection {
    Fault fault = Fault::None;
    int error = 0;
    qint64 allowed = 0; // bytes that still go through before WriteFails fails
    QByteArray folder;  // only files below it are touched
} injection;

// Whether fd is a file in the folder under test.
bool Injected(int fd) {
    if (injection.fault == Fault::None) {
        return false;
    }
    char link[4096];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link - 1);
    return n > 0 && QByteArray(link, static_cast<qsizetype>(n)).startsWith(injection.folder);
}

} // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size) {
    using Write = ssize_t (*)(int, const void *, size_t);
    static const auto real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (Injected(fd)) {
        if (injection.fault == Fault::ShortWrites) {
            return real(fd, data, std::min<size_t>(size, 7));
        }
        if (injection.fault == Fault::WriteFails) {
            if (injection.allowed <= 0) {
                errno = injection.error;
                return -1;
            }
            const auto part = std::min<size_t>(size, static_cast<size_t>(injection.allowed));
            injection.allowed -= static_cast<qint64>(part);
            return real(fd, data, part);
        }
    }
    return real(fd, data, size);
}

extern "C" int fsync(int fd) {
    using Sync = int (*)(int);
    static const auto real = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    if (Injected(fd) && injection.fault == Fault::SyncFails) {
        errno = injection.error;
        return -1;
    }
    return real(fd);
}

namespace {

QByteArray Bytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A limit on the size of files this process writes, for the scope's lifetime.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
};

trassola::GridState ManyBlocks() {
    trassola::GridState state;
    state.sizeX = 25;
    state.sizeY = 25;
    for (std::size_t x = 0; x < 26; x += 2) {
        for (std::size_t y = 1; y < 26; y += 2) {
            state.blocked[x][y] = true;
        }
    }
    return state;
}

// Runs a command as given; false when it cannot start or fails.
bool Run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString old;

    // Only the files the test made are there: no temporary file stays behind.
    void verifyNoLeftovers(const QStringList &expected) {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QStringList wanted = expected;
        names.sort();
        wanted.sort();
        QCOMPARE(names, wanted);
    }

private slots:
    void initTestCase() {
        std::signal(SIGXFSZ, SIG_IGN); // as the program does at start
        injection.folder = QFile::encodeName(QDir(dir.path()).canonicalPath());
        old = dir.filePath(QStringLiteral("old.trassola"));
    }

    void init() {
        injection = Injection{Fault::None, 0, 0, injection.folder};
        QString reason;
        QVERIFY(GridFile::Save(old, trassola::GridState{}, &reason));
    }

    void cleanup() { injection.fault = Fault::None; }

    void failedWritesKeepTheOldFile_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("allowed");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *name, Fault fault, int error, qint64 allowed,
                            const char *reason) {
            QTest::newRow(name) << static_cast<int>(fault) << error << allowed
                                << QString::fromUtf8(reason);
        };
        row("full disk at once", Fault::WriteFails, ENOSPC, 0, "Der Datenträger ist voll.");
        row("full disk after 100 bytes", Fault::WriteFails, ENOSPC, 100,
            "Der Datenträger ist voll.");
        row("quota", Fault::WriteFails, EDQUOT, 10, "Der Datenträger ist voll.");
        row("input/output error", Fault::WriteFails, EIO, 50, "Ein-/Ausgabefehler");
        row("failing sync", Fault::SyncFails, EIO, 0, "Ein-/Ausgabefehler");
        row("other error, in the system's words", Fault::WriteFails, EBADF, 0,
            std::strerror(EBADF));
    }

    void failedWritesKeepTheOldFile() {
        QFETCH(int, fault);
        QFETCH(int, error);
        QFETCH(qint64, allowed);
        QFETCH(QString, reason);
        const QByteArray before = Bytes(old);
        injection.fault = static_cast<Fault>(fault);
        injection.error = error;
        injection.allowed = allowed;
        QString said;
        QVERIFY(!GridFile::Save(old, ManyBlocks(), &said));
        injection.fault = Fault::None;
        QVERIFY2(said.contains(reason), qPrintable(said));
        QCOMPARE(Bytes(old), before);
        verifyNoLeftovers({QStringLiteral("old.trassola")});
    }

    // Short writes are continued, not taken for the whole.
    void shortWritesWriteEverything() {
        injection.fault = Fault::ShortWrites;
        QString reason;
        QVERIFY2(GridFile::Save(old, ManyBlocks(), &reason), qPrintable(reason));
        injection.fault = Fault::None;
        QCOMPARE(Bytes(old), GridFile::Write(ManyBlocks()));
    }

    // A real limit: the kernel refuses the write past it with EFBIG.
    void aFileSizeLimitKeepsTheOldFile() {
        const QByteArray before = Bytes(old);
        QString reason;
        {
            const FileSizeLimit limit(static_cast<rlim_t>(before.size() + 10));
            QVERIFY(!GridFile::Save(old, ManyBlocks(), &reason));
        }
        QVERIFY2(reason.contains(QStringLiteral("größer")), qPrintable(reason));
        QCOMPARE(Bytes(old), before);
        verifyNoLeftovers({QStringLiteral("old.trassola")});
    }

    void namesAndPermissions() {
        QString reason;
        // A name the file system takes, whose temporary file must not be longer.
        const QString longest = dir.filePath(QString(250, u'a') + QStringLiteral(".png"));
        QVERIFY2(AtomicFile::Write(longest, "x", &reason), qPrintable(reason));
        QVERIFY(QFile::remove(longest));
        QVERIFY(!AtomicFile::Write(dir.filePath(QString(256, u'a')), "x", &reason));
        QCOMPARE(reason, QStringLiteral("Der Dateiname ist zu lang."));
        // An existing file keeps its permissions; a link stays a link to the new file.
        QVERIFY(::chmod(QFile::encodeName(old).constData(), 0604) == 0);
        QVERIFY(AtomicFile::Write(old, "new", &reason));
        struct stat written {};
        QVERIFY(::stat(QFile::encodeName(old).constData(), &written) == 0);
        QCOMPARE(written.st_mode & 07777, 0604u);
        const QString link = dir.filePath(QStringLiteral("link.trassola"));
        QVERIFY(QFile::link(old, link));
        QVERIFY(AtomicFile::Write(link, "through", &reason));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Bytes(old), QByteArray("through"));
        QVERIFY(QFile::remove(link));
    }

    // Every write of the window on a full disk: the file stays, a message says why, and
    // the grid keeps its mark of unsaved changes.
    void theWindowSaysWhyAndLosesNothing() {
        ShownForm f;
        QVERIFY(f.form.OpenFile(old));
        QTest::mouseClick(f.area, Qt::LeftButton, {}, PixelOf(f, 2, 2));
        QVERIFY(f.form.isWindowModified());
        const QString png = dir.filePath(QStringLiteral("picture.png"));
        const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
        for (const QString &path : {png, sheet}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the older file");
        }
        const QByteArray grid = Bytes(old);
        injection.fault = Fault::WriteFails;
        injection.error = ENOSPC;

        QString said;
        AnswerNextMessageBox(QStringLiteral("OK"), &said);
        QTest::keyClick(&f.form, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(said.contains(QStringLiteral("Der Datenträger ist voll.")), qPrintable(said));
        QVERIFY(f.form.isWindowModified());
        QCOMPARE(Bytes(old), grid);

        const auto failsSaying = [&said](const std::function<bool()> &write,
                                         const QString &why =
                                             QStringLiteral("Der Datenträger ist voll.")) {
            said.clear();
            AnswerNextMessageBox(QStringLiteral("OK"), &said);
            return !write() && said.contains(why);
        };
        for (const char *suffix : {"png", "svg", "pdf"}) {
            const QString path = dir.filePath(QStringLiteral("picture.") + QLatin1String(suffix));
            QVERIFY2(failsSaying([&] { return f.form.ExportPicture(path, 600); }), suffix);
        }
        QVERIFY(failsSaying([&] { return f.form.ExportWorksheet(sheet); }));
        QVERIFY(failsSaying([&] {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(sheet);
            f.form.PrintAccepted(printer);
            return false;
        }));
        // In the English interface, in English.
        f.form.SetLanguage(QStringLiteral("en"));
        QVERIFY2(failsSaying([&] { return f.form.ExportPicture(png, 600); },
                             QStringLiteral("The disk is full.")),
                 qPrintable(said));
        f.form.SetLanguage(QStringLiteral("de"));
        injection.fault = Fault::None;
        QCOMPARE(Bytes(png), QByteArray("the older file"));
        QCOMPARE(Bytes(sheet), QByteArray("the older file"));
        verifyNoLeftovers({QStringLiteral("old.trassola"), QStringLiteral("picture.png"),
                           QStringLiteral("sheet.pdf")});
        // Once there is room again, the same save goes through and clears the mark.
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QTest::keyClick(&f.form, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f.form.isWindowModified());
        QVERIFY(Bytes(old) != grid);
    }

    // Saves killed with SIGKILL at random moments (a child process saving 4 MiB over and
    // over): the file is whole every time, the one before or the new one. The temporary
    // files they leave are removed by the next save into their folder once they are over a
    // minute old; a younger one (another process's save, still under way) stays, and so
    // does everything of another name or kind.
    void killedSavesLeaveNoLitter() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("big.png"));
        constexpr qsizetype size = 4 * 1024 * 1024;
        const QByteArray before(size, 'x');
        const QByteArray after(size, 'y');
        std::mt19937 random(2024);
        std::uniform_int_distribution<int> delay(0, 15000);
        int kept = 0;
        QString reason;
        for (int round = 0; round < 100; ++round) {
            QVERIFY2(AtomicFile::Write(target, before, &reason), qPrintable(reason));
            QProcess saver;
            saver.start(QStringLiteral(TRASSOLA_ATOMICSAVER), {target, QString::number(size)});
            QVERIFY(saver.waitForReadyRead(10000));
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            QCOMPARE(::kill(static_cast<pid_t>(saver.processId()), SIGKILL), 0);
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
            const QByteArray now = Bytes(target);
            QVERIFY2(now == before || now == after, qPrintable(QString::number(round)));
            kept += now == before;
        }
        QDir listing(folder.path(), QStringLiteral(".trassola-*"), QDir::Name,
                     QDir::Files | QDir::Hidden);
        const QStringList litter = listing.entryList();
        QVERIFY2(!litter.isEmpty() && kept > 0, "no kill came in the middle of a save");
        qInfo("%lld of 100 killed saves left a temporary file, %d the file before",
              static_cast<long long>(litter.size()), kept);

        // Names a temporary file of ours never has, a folder and a link of its pattern,
        // all as old as the litter; and a young temporary file of another save.
        const QStringList lookAlikes{
            QStringLiteral(".trassola-abc12"),   QStringLiteral(".trassola-abc1234"),
            QStringLiteral("trassola-abc123"),   QStringLiteral(".Trassola-abc123"),
            QStringLiteral(".trassola_abc123"),  QStringLiteral(".trassola-abc12-"),
            QStringLiteral(".trassola-abc12."),  QStringLiteral("x.trassola-abc123"),
            QStringLiteral(".trassola-abc123~"), QStringLiteral(".trassola-abc123.png"),
            QStringLiteral(".trassola-äbc12"),   QStringLiteral(".trassola-")};
        for (const QString &name : lookAlikes) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) > 0);
        }
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral(".trassola-Dir123")));
        QVERIFY(QFile::link(folder.filePath(QStringLiteral(".trassola-abc12")),
                            folder.filePath(QStringLiteral(".trassola-Lnk123"))));
        QStringList others{QStringLiteral(".trassola-Dir123"), QStringLiteral(".trassola-Lnk123")};
        if (::geteuid() == 0) { // as root, also one of another user
            const QString theirs = folder.filePath(QStringLiteral(".trassola-Their1"));
            QVERIFY(AtomicFile::Write(theirs, "another user's", &reason));
            QVERIFY(::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0);
            others << QStringLiteral(".trassola-Their1");
        }
        const QStringList aged =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : aged) {
            const timespec times[2]{{0, UTIME_OMIT}, {::time(nullptr) - 90, 0}};
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder.filePath(name)).constData(),
                                times, AT_SYMLINK_NOFOLLOW) == 0);
        }
        const QString young = folder.filePath(QStringLiteral(".trassola-Young1"));
        {
            QFile file(young);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("still being written") > 0);
        }
        const QByteArray last = Bytes(target);

        QVERIFY(GridFile::Save(folder.filePath(QStringLiteral("next.trassola")),
                               trassola::GridState{}, &reason));
        QStringList expected = lookAlikes;
        expected << others << QStringLiteral(".trassola-Young1") << QStringLiteral("big.png")
                 << QStringLiteral("next.trassola");
        expected.sort();
        QStringList left =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, expected);
        for (const QString &name : lookAlikes) {
            QCOMPARE(Bytes(folder.filePath(name)), name.toUtf8());
        }
        QCOMPARE(Bytes(young), QByteArray("still being written"));
        QCOMPARE(Bytes(target), last);
    }

    // A real full disk: a tmpfs of 64 KiB, filled. Needs root (as in CI); skipped otherwise.
    void aFullTmpfsKeepsTheOldFiles() {
        if (::geteuid() != 0) {
            QSKIP("mounting a tmpfs needs root");
        }
        QTemporaryDir mountPoint;
        if (!Run(QStringLiteral("mount"),
                 {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                  QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mountPoint.path()})) {
            QSKIP("this system does not let the test mount a tmpfs");
        }
        const auto unmount = qScopeGuard([&] {
            Run(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint.path()});
        });
        const QString grid = mountPoint.filePath(QStringLiteral("grid.trassola"));
        const QString png = mountPoint.filePath(QStringLiteral("picture.png"));
        QString reason;
        QVERIFY(GridFile::Save(grid, trassola::GridState{}, &reason));
        QVERIFY(AtomicFile::Write(png, "the older file", &reason));
        {
            QFile filler(mountPoint.filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        const QByteArray before = Bytes(grid);
        QVERIFY(!GridFile::Save(grid, ManyBlocks(), &reason));
        QCOMPARE(reason, QStringLiteral("Der Datenträger ist voll."));
        QCOMPARE(Bytes(grid), before);
        trassola::Lattice lattice;
        lattice.SetSize(4, 4);
        lattice.Count();
        QVERIFY(!exporter::WritePng(scene::Build(lattice), png, 1200, &reason));
        QCOMPARE(reason, QStringLiteral("Der Datenträger ist voll."));
        QCOMPARE(Bytes(png), QByteArray("the older file"));
        QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
