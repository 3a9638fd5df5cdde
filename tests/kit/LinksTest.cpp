// The kit's links, as the shell is asked to open them.
#include "kit/Links.h"
#include "support/MessageRecorder.h"
#include "support/ScopedEnv.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(Links, AddressesComeFromThePlatformSetting)
{
    testsupport::SystemDouble system;
    system.online = true;
    {
        const testsupport::ScopedEnv server("MORVANE_SERVER", "http://127.0.0.1:8099/");
        morvane::OpenProductWebPage();
    }
    ASSERT_EQ(system.opens.size(), 1u);
    EXPECT_EQ(system.opens[0].target, QStringLiteral("http://127.0.0.1:8099/www/morvane/index.html"));
}

} // namespace
