// The calculator's entry: the application, its sixteen windows in order, the message loop.
#include "app/Windows.h"

#include "optics/Version.h"
#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::InitialiseApplication();
    platform::SetApplicationTitle(QString::fromUtf8(optics::kProductTitle));
    morvane::CreateWindows();
    morvane::Form1->Show();
    return platform::RunMessageLoop();
}
