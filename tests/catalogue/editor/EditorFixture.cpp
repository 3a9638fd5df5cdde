/*
 * Sets up the editor fixture. Each run copies the shipped files, writes a standard config.ini and
 * one small catalogue per kind, and only then creates the windows, so they read those files. Path
 * maps a kind to its file by its ordinal. Open shows the editor through the program's own opener
 * and returns its single window. Entries and Fill read and write that window's widgets.
 */
#include "EditorFixture.h"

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
    CreateWindows();
}

std::string EditorTest::Path(CatalogueKind kind)
{
    // The editor's tabs in their order.
    static const char* const kFiles[] = {"data/Dalekohledy.dat", "data/Okulary.dat", "data/Jasnosti.dat",
                                         "data/Rozmery.dat",     "data/Filmy.dat",   "data/CCD.dat"};
    // Indexed by the enum's value, so a kind's ordinal must equal its tab in the editor.
    return kFiles[static_cast<int>(kind)];
}

void EditorTest::WriteCatalogue(CatalogueKind kind, const QString& text) const
{
    folder.Write(Path(kind), text);
}

morvane::TForm3& EditorTest::Open(int tab)
{
    // at() throws for a tab number outside the list of kinds.
    morvane::OpenCatalogueEditor(catalogue::kCatalogueKinds.at(static_cast<std::size_t>(tab)));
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
    // Goes through member pointers, so one list can target any of the editor's fields; texts are
    // set in list order, without key events.
    for (const auto& [field, text] : texts)
        (morvane::Form3->*field)->setText(text);
}

} // namespace editortest
