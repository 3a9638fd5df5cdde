// Pictures of windows for a look by eye, no test: the basic-mode window after a few picks with
// the shipped catalogues, the launcher and the menus of both main windows, the calculator dialogs
// as they show, the graphs dialog with its first graph, with the second under the crosshair, and
// its panel alone; the catalogue editor, the settings window and the viewer as they show.
// Usage: window_shots FOLDER (the pictures are saved there as PNG files).
#include "app/Windows.h"
#include "app/basicwindow/AFewPicks.h"
#include "platform/Application.h"
#include "support/MessageRecorder.h"
#include "support/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using namespace morvane;

// One shot: a fresh program folder with the shipped files and the calculator's windows.
void Shoot(const std::function<void(testsupport::SystemDouble&)>& take)
{
    testsupport::ProgramFolder folder;
    folder.CopyShipped();
    folder.Write("config.ini", testsupport::StandardConfig());
    testsupport::MessageRecorder messages;
    testsupport::SystemDouble system;
    CreateWindows();
    take(system);
    DestroyWindows();
    QApplication::processEvents();
    for (const QString& text : messages.Texts())
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
}

bool Save(QWidget* window, const QDir& target, const QString& name)
{
    QApplication::processEvents();
    const bool saved = window->grab().save(target.filePath(name));
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "NOT saved", qPrintable(target.filePath(name)));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::SetApplicationTitle(QStringLiteral("Morvane 1.4"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir target(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    if (!QDir().mkpath(target.path()))
        return 1;
    bool ok = true;

    Shoot([&](testsupport::SystemDouble&) {
        TForm1* w = Form1;
        w->Show();
        w->Timer1->stop();
        basicwindowtest::MakeAFewPicks(*w);
        ok = Save(w, target, QStringLiteral("basicwindow.png")) && ok;
    });

    // The launcher, and the menus of both main windows, each menu drawn alone.
    Shoot([&](testsupport::SystemDouble&) {
        Form4->Show();
        ok = Save(Form4, target, QStringLiteral("launcher.png")) && ok;
        const std::pair<QMenu*, const char*> menus[] = {
            {Form1->Soubor1, "basicmenu-file.png"},
            {Form1->Sprvadatabz1, "basicmenu-catalogues.png"},
            {Form1->Reim1, "basicmenu-mode.png"},
            {Form1->Npovda1, "basicmenu-help.png"},
            {Form1->PopisprogramuIE1, "basicmenu-manual.png"},
            {Form1->Npovdaonline1, "basicmenu-web.png"},
            {Form4->Soubor1, "launchermenu-file.png"},
            {Form4->Sprvadatabz1, "launchermenu-catalogues.png"},
            {Form4->Reim1, "launchermenu-mode.png"},
            {Form4->Npovda1, "launchermenu-help.png"},
            {Form4->Manuloffline1, "launchermenu-manual.png"},
            {Form4->online1, "launchermenu-web.png"},
        };
        for (const auto& [menu, name] : menus) {
            menu->adjustSize();
            ok = Save(menu, target, QString::fromLatin1(name)) && ok;
        }
    });

    Shoot([&](testsupport::SystemDouble&) {
        const std::pair<platform::Form*, const char*> dialogs[] = {
            {Form8, "exposure.png"},   {Form9, "focalratio.png"}, {Form10, "fieldofview.png"},
            {Form5, "doublestar.png"}, {Form6, "telescope.png"},  {Form7, "ccd.png"},
            {Form11, "guiding.png"},   {Form13, "imagesize.png"}, {Form14, "brightness.png"},
            {Form3, "editor.png"},     {Form15, "settings.png"},  {Form16, "viewer.png"}};
        for (const auto& [dialog, name] : dialogs) {
            dialog->Show();
            ok = Save(dialog, target, QString::fromLatin1(name)) && ok;
            dialog->Hide();
        }
    });

    Shoot([&](testsupport::SystemDouble& system) {
        TForm12* graphs = Form12;
        graphs->Show();
        ok = Save(graphs, target, QStringLiteral("graphs0.png")) && ok;
        testsupport::Choose(graphs->ComboBox1, 1);
        system.cursor = graphs->Image1->mapToGlobal(QPoint(200, 100));
        QTest::mouseMove(graphs->Image1, QPoint(200, 100));
        ok = Save(graphs, target, QStringLiteral("graphs1.png")) && ok;
        const QString panel = target.filePath(QStringLiteral("panel1.png"));
        ok = graphs->PanelPicture().save(panel) && ok;
    });
    return ok ? 0 : 1;
}
