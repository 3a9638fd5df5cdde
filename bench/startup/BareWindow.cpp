// A bare Qt window of the basic-mode window's client size, for a side-by-side start-up figure.
// Built with FIRST_TEXT_AND_ICON, it holds one label and one button with the style's OK icon:
// what a window's first text and first standard icon cost Qt, whatever else the window holds.
#include <QApplication>
#include <QWidget>
#ifdef FIRST_TEXT_AND_ICON
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Morvane 1.4 (základní režim)"));
    window.resize(1004, 523);
#ifdef FIRST_TEXT_AND_ICON
    (new QLabel(QStringLiteral("Dalekohled"), &window))->move(10, 10);
    (new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), &window))
        ->move(10, 40);
#endif
    window.show();
    return QApplication::exec();
}
