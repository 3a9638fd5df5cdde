// A catalogue that cannot be read (missing, without the read permission, a folder, a named pipe,
// a link to an endless device, a huge file) ends the basic-mode window's show: the platform's
// error box at once, naming the file and the cause, the lists before it filled, the window
// usable afterwards.
#include "BasicWindowFixture.h"
#include "support/NoReadAccess.h"
#include "support/PipeGuard.h"

#include <QComboBox>

#include <filesystem>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

using basicwindowtest::BasicWindowTest;

namespace {

enum class Special { Missing, NoPermission, Folder, NamedPipe, LinkToZeroDevice, Oversized };

struct SpecialCase {
    const char* name;
    const char* file;
    Special kind;
    int listsFilled; // of Dalekohled, Okular, Jasnosti, Objekt, Film, CCD, in that order
    const char* box;
};

const SpecialCase kCases[] = {
    // clang-format off
    {"EyepieceCatalogueIsMissing",        "data/Okulary.dat",  Special::Missing,          1,
     "Soubor data\\Okulary.dat nebyl nalezen."},
    {"EyepieceCatalogueIsNotReadable",    "data/Okulary.dat",  Special::NoPermission,     1,
     "Soubor data\\Okulary.dat nelze otevřít: přístup odepřen."},
    {"SizeCatalogueIsAFolder",            "data/Rozmery.dat",  Special::Folder,           3,
     "data\\Rozmery.dat je složka."},
    {"CcdCatalogueIsANamedPipe",          "data/CCD.dat",      Special::NamedPipe,        5,
     "data\\CCD.dat není běžný soubor."},
    {"FilmCatalogueLinksToTheZeroDevice", "data/Filmy.dat",    Special::LinkToZeroDevice, 4,
     "data\\Filmy.dat není běžný soubor."},
    {"BrightnessCatalogueIsHuge",         "data/Jasnosti.dat", Special::Oversized,        2,
     "Soubor data\\Jasnosti.dat je příliš velký."},
    // clang-format on
};

// The most memory the test program has held so far.
long PeakMemoryKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class SpecialCatalogue : public BasicWindowTest, public ::testing::WithParamInterface<SpecialCase> {
protected:
    std::optional<testsupport::PipeGuard> guard;
    std::optional<testsupport::NoReadAccess> denied;
};

TEST_P(SpecialCatalogue, EndsTheShowWithTheErrorBoxAndTheWindowStaysUsable)
{
    const SpecialCase& c = GetParam();
    const std::string path = folder.path() + "/" + c.file;
    if (c.kind != Special::NoPermission)
        folder.Remove(c.file);
    switch (c.kind) {
    case Special::Missing:
        break;
    case Special::NoPermission:
        denied.emplace(folder.path(), path);
        break;
    case Special::Folder:
        std::filesystem::create_directory(path);
        break;
    case Special::NamedPipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        guard.emplace(path);
        break;
    case Special::LinkToZeroDevice:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case Special::Oversized:
        folder.WriteBytes(c.file, "#name=Měsíc$j=12,5$");
        std::filesystem::resize_file(path, 65u << 20); // sparse
        break;
    }

    morvane::TForm1& f = Create();
    const long before = PeakMemoryKb();
    Show();
    EXPECT_LT(PeakMemoryKb() - before, 256 * 1024) << "the show read far more than a file holds";
    EXPECT_FALSE(guard && guard->Opened() > 0) << "the show waited for a writer of the pipe";
    denied.reset();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].form, platform::MessageRequest::Form::Error);
    EXPECT_EQ(messages.shown[0].text, QString::fromUtf8(c.box));
    const std::vector<QComboBox*> lists{f.Dalekohled, f.Okular, f.Jasnosti, f.Objekt, f.Film, f.CCD};
    for (int i = 0; i < static_cast<int>(lists.size()); ++i)
        EXPECT_EQ(lists[i]->count() > 0, i < c.listsFilled) << i;
    EXPECT_EQ(f.DdalEdit->text(), "0"); // no look-up ran

    // The window goes on: typed values recompute, and with the file in order again the next
    // show fills every list.
    f.DdalEdit->setText("100");
    f.FdalEdit->setText("1000");
    EXPECT_EQ(f.Svetelnost->text(), "Světelnost: 10");
    f.hide();
    std::filesystem::remove(path);
    folder.Write(c.file, QStringLiteral("#name=X$x=24$y=36$x2=1$y2=1$"));
    messages.Clear();
    Show();
    EXPECT_TRUE(messages.shown.empty());
    for (QComboBox* list : lists)
        EXPECT_GT(list->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, SpecialCatalogue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
