// The yardstick of a start to a drawn window: a Qt Widgets program that shows one empty window,
// maximised as the chart window opens, and runs until it is ended.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.showMaximized();
    return app.exec();
}
