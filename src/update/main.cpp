// The update wizard's entry: the application, its five windows in order, the message loop.
#include "update/Wizard.h"

#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::InitialiseApplication();
    platform::SetApplicationTitle(QStringLiteral("Aktualizace Morvane"));
    wizard::CreateWindows();
    wizard::Form0->Show();
    const int code = platform::RunMessageLoop();
    wizard::DestroyWindows();
    return code;
}
