// The version resource's root block, as the version reading looks it up.
#include "platform/VersionInfo.h"
#include "platform/VersionRecord.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(VersionResource, QueryOfTheRootBlockOnly)
{
    const auto record = platform::MakeVersionRecord(1, 4, 0, 0);
    const void* value = nullptr;
    std::uint32_t length = 0;
    // Only the root block "\\" is found. It gives back the record itself and its whole size.
    EXPECT_TRUE(platform::VerQueryValue(&record, sizeof record, "\\", &value, &length));
    EXPECT_EQ(value, &record);
    EXPECT_EQ(length, sizeof record);
    EXPECT_FALSE(platform::VerQueryValue(&record, sizeof record, "\\StringFileInfo", &value, &length));
    // A buffer one byte shorter than the record is refused even for the root block.
    EXPECT_FALSE(platform::VerQueryValue(&record, sizeof record - 1, "\\", &value, &length));
}

} // namespace
