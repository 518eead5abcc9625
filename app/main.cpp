// SPDX-License-Identifier: GPL-3.0-or-later
#include "uwege2.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

// While the application object connects to the display, Qt's own messages are held
// back: without a usable display Qt ends with a fatal message about reinstalling, which
// helps nobody. Then one line says what is missing and the program exits with status 1
// (with QT_DEBUG_PLUGINS set, Qt's messages come first). Once connected, the held
// messages go out as usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

void HoldDuringStartUp(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, QByteArray(context.category), text});
        return;
    }
    // Qt's own reasons, for whoever looks into a failing start on purpose.
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
        for (const HeldMessage &message : heldMessages) {
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        }
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty()) {
        std::fputs("Trassola braucht eine grafische Anzeige: DISPLAY oder WAYLAND_DISPLAY "
                   "setzen. / Trassola needs a graphical display: set DISPLAY or "
                   "WAYLAND_DISPLAY.\n",
                   stderr);
    } else {
        std::fprintf(stderr,
                     "Trassola braucht eine grafische Anzeige: QT_QPA_PLATFORM=%s ist nicht "
                     "nutzbar. / Trassola needs a graphical display: QT_QPA_PLATFORM=%s "
                     "cannot be used.\n",
                     platform.constData(), platform.constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

// Runs what the first frame does not need once the drawing area has been painted for the
// first time (queued, so that the frame is handed to the window system first) or a
// second after start-up, whichever comes first (a window that starts minimised paints
// nothing). For the start-up benchmark, with TRASSOLA_EXIT_AFTER_FIRST_FRAME set, the
// program ends at that first paint instead, so the start-up it measures ends with the
// first frame.
class AfterFirstFrame : public QObject {
public:
    explicit AfterFirstFrame(std::function<void()> work)
        : work_(std::move(work)) {
        QTimer::singleShot(std::chrono::seconds(1), this, &AfterFirstFrame::Run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == u"PaintBox1") {
            qApp->removeEventFilter(this);
            if (qEnvironmentVariableIsSet("TRASSOLA_EXIT_AFTER_FIRST_FRAME")) {
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            } else {
                QTimer::singleShot(0, this, &AfterFirstFrame::Run);
            }
        }
        return false;
    }

private:
    // Runs the work the first time only.
    void Run() {
        if (work_) {
            std::exchange(work_, nullptr)();
        }
    }

    std::function<void()> work_;
};

} // namespace

int main(int argc, char *argv[]) {
#ifdef SIGXFSZ
    // A file-size limit then fails the write with EFBIG, which the program reports, instead
    // of ending the program with the unsaved grid.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    previousHandler = qInstallMessageHandler(HoldDuringStartUp);
    QApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
    QApplication::setApplicationName(QStringLiteral("Trassola"));
    QApplication::setApplicationVersion(QStringLiteral(TRASSOLA_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Trassola"));
    QApplication::setDesktopFileName(QStringLiteral("org.trassola.Trassola"));
    // The icon (decoded from PNG, handed to the window manager) waits for the first frame.
    AfterFirstFrame afterFirstFrame(
        [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trassola.png"))); });
    application.installEventFilter(&afterFirstFrame);

    // Trassola keeps no settings and persists nothing between runs. Qt's file dialog keeps
    // its own (the folders last visited, its history) in the user's QSettings when it
    // closes; they go to a folder of this run alone, removed when the program ends, so the
    // dialog remembers its folder while the program runs and nothing stays behind. A
    // temporary folder that cannot be made (the temporary area full or read-only) leaves
    // the template's name, where Qt's writes fail the same way, silently.
    const QString settingsTemplate = QDir::temp().filePath(QStringLiteral("trassola-XXXXXX"));
    const QTemporaryDir runSettings(settingsTemplate);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope,
                           runSettings.isValid() ? runSettings.path() : settingsTemplate);
    }

    // One optional argument: a grid file to open, as the desktop passes it.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Trassola"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("grid file (.trassola)"),
                                 QStringLiteral("[file]"));
    parser.process(application);

    trassola::ui::TForm1 Form1;
    Form1.show();
    if (!parser.positionalArguments().isEmpty()) {
        Form1.OpenFile(parser.positionalArguments().constFirst());
    }
    return QApplication::exec();
}
