// The picture list shipped in the program folder: complete, every picture there and readable in
// the picture area's proportions, each with a width the viewer can scale by.
#include "optics/Optics.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "support/ProgramFolder.h"
#include "viewer/PictureList.h"

#include <gtest/gtest.h>

namespace {

TEST(ShippedPictures, EveryEntryNamesAPictureOfTheAreasProportions)
{
    testsupport::ProgramFolder folder;
    folder.CopyShipped();
    const std::string bytes = folder.ReadBytes("data/pics.dat");
    const viewer::PictureList list = viewer::SplitPictureList(bytes);
    EXPECT_TRUE(list.complete);
    ASSERT_GE(list.entries.size(), 2u);
    for (std::string_view line : list.entries) {
        SCOPED_TRACE(std::string(line));
        const auto entry = viewer::SplitEntry(line);
        ASSERT_TRUE(entry);
        EXPECT_FALSE(platform::FromCp1250(entry->caption).contains('?'));
        EXPECT_GT(optics::ParseInteger(entry->width), 0);
        const QImage picture = platform::LoadPicture(folder.path() + "/data/" + std::string(entry->fileName));
        EXPECT_EQ(picture.size(), QSize(635, 500));
    }
}

} // namespace
