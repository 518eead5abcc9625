#include "uwege2.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace {

// For the start-up benchmark: with TRASSOLA_EXIT_AFTER_FIRST_FRAME set, the program ends
// as soon as the drawing area has been painted and the frame handed to the window system.
class ExitAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == u"PaintBox1") {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trassola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trassola"));
    QApplication::setDesktopFileName(QStringLiteral("org.trassola.Trassola"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trassola.png")));

    ExitAfterFirstFrame exitAfterFirstFrame;
    if (qEnvironmentVariableIsSet("TRASSOLA_EXIT_AFTER_FIRST_FRAME")) {
        application.installEventFilter(&exitAfterFirstFrame);
    }

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
