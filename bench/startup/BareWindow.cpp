// A bare Qt window of the basic-mode window's client size, for a side-by-side start-up figure.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Morvane 1.4 (základní režim)"));
    window.resize(1004, 523);
    window.show();
    return QApplication::exec();
}
