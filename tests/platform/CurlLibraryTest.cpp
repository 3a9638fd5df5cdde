// libcurl comes with the first download, not with the program.
#include "platform/Network.h"
#include "support/HttpServer.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

bool CurlLoaded()
{
    // RTLD_NOLOAD returns a handle only if the library is already in the process and never loads
    // it; dlclose drops the reference that this call added.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

TEST(CurlLibrary, IsLoadedByTheFirstDownload)
{
    EXPECT_FALSE(CurlLoaded());

    testsupport::ProgramFolder folder;
    // The downloaded copy is compared byte for byte, CRLF line ends included.
    folder.WriteBytes("www/version.txt", "1.5\r\n1234\r\nMorvane.exe\r\n");
    testsupport::FileServer server(folder.path() + "/www");
    ASSERT_TRUE(server.ready());
    ASSERT_TRUE(platform::UrlDownloadToFile(server.Url("/version.txt"), "version.txt"));
    EXPECT_EQ(folder.ReadBytes("version.txt"), "1.5\r\n1234\r\nMorvane.exe\r\n");
    EXPECT_TRUE(CurlLoaded());
}

} // namespace
