#include "uwege2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trassola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trassola"));
    QApplication::setDesktopFileName(QStringLiteral("org.trassola.Trassola"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/trassola.png")));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
