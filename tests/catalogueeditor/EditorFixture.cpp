/*
 * Builds the editor tests' surroundings and reads the editor's state. SetUp copies the shipped
 * files into a temporary program folder, writes a standard config.ini and one small catalogue per
 * kind, and then creates the windows; TearDown destroys them and handles the events left pending.
 * Path gives each catalogue's folder-relative name with forward slashes, and WriteCatalogue writes
 * there. Open goes through the same entry point as the menus and returns the global editor, whose
 * list Entries reads and whose fields Fill types into. ErrorBoxes counts recorded requests made in
 * error form.
 */
#include "EditorFixture.h"

#include "platform/Files.h"

#include <QApplication>

namespace editortest {

void EditorTest::SetUp()
{
    folder.CopyShipped();
    folder.Write("config.ini", testsupport::StandardConfig());
    WriteCatalogue(CatalogueKind::Telescopes, kTwoTelescopes);
    WriteCatalogue(CatalogueKind::Eyepieces, QStringLiteral("#name=Plössl 25$f=25$u=50$"));
    WriteCatalogue(CatalogueKind::ObjectBrightness, QStringLiteral("#name=Měsíc$j=12,5$"));
    WriteCatalogue(CatalogueKind::ObjectSizes, QStringLiteral("#name=M 31$r=180$"));
    WriteCatalogue(CatalogueKind::FilmFormats, QStringLiteral("#name=Kinofilm$x=24$y=36$"));
    WriteCatalogue(CatalogueKind::CcdChips, QStringLiteral("#name=K$x1=6,9$y1=4,6$x2=765$y2=510$"));
    // The catalogues are written first and the windows are created last.
    morvane::CreateWindows();
}

void EditorTest::TearDown()
{
    morvane::DestroyWindows();
    // Events queued while the windows were destroyed are handled here, before the next test builds
    // new ones.
    QApplication::processEvents();
}

std::string EditorTest::Path(CatalogueKind kind)
{
    // The catalogue's stored name uses backslashes: "data\\Dalekohledy.dat" becomes
    // "data/Dalekohledy.dat".
    std::string path(catalogue::CatalogueFileName(kind));
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

void EditorTest::WriteCatalogue(CatalogueKind kind, const QString& text) const
{
    folder.Write(Path(kind), text);
}

std::string EditorTest::Cp1250(const QString& text)
{
    return platform::ToCp1250(text);
}

morvane::TForm3& EditorTest::Open(int tab)
{
    morvane::OpenCatalogueEditor(tab);
    return *morvane::Form3;
}

QStringList EditorTest::Entries() const
{
    QStringList entries;
    for (int i = 0; i < morvane::Form3->Menu->count(); ++i)
        entries.append(morvane::Form3->Menu->item(i)->text());
    return entries;
}

void EditorTest::Fill(const FieldTexts& texts) const
{
    for (const auto& [field, text] : texts)
        (morvane::Form3->*field)->setText(text);
}

int EditorTest::ErrorBoxes() const
{
    int n = 0;
    for (const auto& request : messages.shown)
        n += request.form == platform::MessageRequest::Form::Error;
    return n;
}

QString CatalogueMessage(const char* file)
{
    return QStringLiteral("Chyba při zpracování databázového souboru ") + QString::fromUtf8(file);
}

} // namespace editortest
