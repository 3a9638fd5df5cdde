// The calculator's entry: the application, its sixteen windows in order, the message loop.
#include "app/Windows.h"

#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::InitialiseApplication();
    platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
    morvane::CreateWindows();
    morvane::Form1->Show();
    return platform::RunMessageLoop();
}
