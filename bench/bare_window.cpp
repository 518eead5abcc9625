// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the program's start-up: a bare window of the program's size, linked to the
// same Qt libraries (Widgets, PrintSupport, Svg), whose one widget paints the drawing
// area's 600 × 600 white. With TRASSOLA_EXIT_AFTER_FIRST_FRAME set it ends after that
// widget's first paint, as the program does; bench/startup_memory.py starts both.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

class Area : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter(this).fillRect(event->rect(), Qt::white);
        if (qEnvironmentVariableIsSet("TRASSOLA_EXIT_AFTER_FIRST_FRAME")) {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Trassola"));
    auto *central = new QWidget(&window);
    auto *area = new Area(central);
    area->setGeometry(184, 0, 600, 600);
    central->setFixedSize(784, 600);
    window.setCentralWidget(central);
    window.setFixedSize(784, 600 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
