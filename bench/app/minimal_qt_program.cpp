// The yardstick of a batch run: a Qt Widgets program that starts, reads the small file named
// on its command line and ends, as cheaply as Qt lets a program do that.
#include <QApplication>
#include <QFile>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    return file.readAll().isEmpty() ? 1 : 0;
}
