// Downloads against an HTTP server that the test starts on the loopback address, the online
// test's route table and the update server setting.
#include "Helpers.h"

#include "common/ProductAddresses.h"
#include "platform/Network.h"
#include "support/HttpServer.h"
#include "support/HttpsServer.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using namespace servicetest;
using platform::UrlDownloadToFile;
using testsupport::FileServer;
using testsupport::FreePort;

class UrlDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(Served("version.txt"), "1.5\r\n1234\r\nMorvane.exe\r\n");
        server = std::make_unique<FileServer>(served.path() + "/www");
        ASSERT_TRUE(server->ready()) << "python3 -m http.server did not start";
    }
    std::string Served(const std::string& relative) const { return served.path() + "/www/" + relative; }
    std::string Local(const std::string& relative) const { return local.path() + "/" + relative; }
    std::vector<std::string> LocalFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(local.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::ProgramFolder served;
    testsupport::ProgramFolder local; // the current folder
    std::unique_ptr<FileServer> server;
};

std::string BinaryContent()
{
    std::string bytes;
    for (int i = 0; i < 300000; ++i)
        bytes += static_cast<char>((static_cast<unsigned long>(i) * 7919u) % 256u);
    return bytes;
}

TEST_F(UrlDownload, CreatesTheFileWithTheExactBytes)
{
    const std::string bytes = BinaryContent();
    WriteFile(Served("update.txt"), bytes);
    EXPECT_TRUE(UrlDownloadToFile(server->Url("/update.txt"), Local("update.exe")));
    EXPECT_EQ(ReadFile(Local("update.exe")), bytes);
    EXPECT_EQ(LocalFiles(), std::vector<std::string>{"update.exe"});
}

TEST_F(UrlDownload, OverwritesAnExistingFileAndKeepsItsMode)
{
    WriteFile(Local("Morvane.exe"), "old program", 0755);
    WriteFile(Served("Morvane.txt"), "new program");
    EXPECT_TRUE(UrlDownloadToFile(server->Url("/Morvane.txt"), "morvane.EXE")); // the file's own spelling
    EXPECT_EQ(ReadFile(Local("Morvane.exe")), "new program");
    struct stat st {};
    ASSERT_EQ(::stat(Local("Morvane.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(LocalFiles(), std::vector<std::string>{"Morvane.exe"});
}

TEST_F(UrlDownload, FollowsRedirects)
{
    // The server answers /pages with a redirect to /pages/, which serves index.html.
    WriteFile(Served("pages/index.html"), "<p>Morvane</p>");
    EXPECT_TRUE(UrlDownloadToFile(server->Url("/pages"), Local("index.html")));
    EXPECT_EQ(ReadFile(Local("index.html")), "<p>Morvane</p>");
}

TEST_F(UrlDownload, NotFoundLeavesTheOldFileAsItWas)
{
    WriteFile(Local("version.txt"), "1.3 from before");
    EXPECT_FALSE(UrlDownloadToFile(server->Url("/missing.txt"), Local("version.txt")));
    EXPECT_EQ(ReadFile(Local("version.txt")), "1.3 from before");
    EXPECT_EQ(LocalFiles(), std::vector<std::string>{"version.txt"});
}

TEST_F(UrlDownload, NotFoundCreatesNoFile)
{
    EXPECT_FALSE(UrlDownloadToFile(server->Url("/missing.txt"), Local("version.txt")));
    EXPECT_TRUE(LocalFiles().empty());
}

TEST_F(UrlDownload, RefusedConnection)
{
    WriteFile(Local("version.txt"), "kept");
    const int port = FreePort();
    ASSERT_NE(port, 0);
    EXPECT_FALSE(UrlDownloadToFile("http://127.0.0.1:" + std::to_string(port) + "/version.txt", Local("version.txt")));
    EXPECT_EQ(ReadFile(Local("version.txt")), "kept");
    EXPECT_EQ(LocalFiles(), std::vector<std::string>{"version.txt"});
}

TEST_F(UrlDownload, TargetInAMissingFolder)
{
    EXPECT_FALSE(UrlDownloadToFile(server->Url("/version.txt"), Local("nowhere/version.txt")));
}

TEST_F(UrlDownload, OtherSchemesAreNotFetched)
{
    WriteFile(Local("secret.txt"), "local file");
    EXPECT_FALSE(UrlDownloadToFile("file://" + Local("secret.txt"), Local("copy.txt")));
    EXPECT_FALSE(std::filesystem::exists(Local("copy.txt")));
}

TEST_F(UrlDownload, TwoWorkerThreadsAtOnce)
{
    WriteFile(Served("a.txt"), "first");
    WriteFile(Served("b.txt"), "second");
    bool a = false, b = false;
    std::thread first([&] { a = UrlDownloadToFile(server->Url("/a.txt"), Local("a.txt")); });
    std::thread second([&] { b = UrlDownloadToFile(server->Url("/b.txt"), Local("b.txt")); });
    first.join();
    second.join();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(ReadFile(Local("a.txt")), "first");
    EXPECT_EQ(ReadFile(Local("b.txt")), "second");
}

TEST_F(UrlDownload, MoveIntoPlaceReplacesTheFileAndKeepsItsMode)
{
    WriteFile(Local("Morvane.exe"), "old program", 0755);
    WriteFile(Local("MorvaneNew.exe"), "new program", 0644);
    EXPECT_TRUE(platform::MoveIntoPlace("MorvaneNew.exe", "morvane.exe")); // the file's own spelling
    EXPECT_EQ(ReadFile(Local("Morvane.exe")), "new program");
    struct stat st {};
    ASSERT_EQ(::stat(Local("Morvane.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(LocalFiles(), std::vector<std::string>{"Morvane.exe"});

    WriteFile(Local("aNew.dat"), "new file");
    EXPECT_TRUE(platform::MoveIntoPlace("aNew.dat", "a.dat")); // nothing to replace
    EXPECT_EQ(ReadFile(Local("a.dat")), "new file");
    EXPECT_FALSE(platform::MoveIntoPlace("missing.dat", "a.dat"));
    EXPECT_EQ(ReadFile(Local("a.dat")), "new file");
}

TEST_F(UrlDownload, CancelledThreadNeitherDownloadsNorMoves)
{
    WriteFile(Served("a.txt"), "new a");
    WriteFile(Local("aNew.dat"), "staged");
    platform::DownloadCancel cancel;
    bool downloadedBefore = false, downloaded = true, moved = true;
    std::thread worker([&] {
        platform::SetDownloadCancel(&cancel);
        downloadedBefore = UrlDownloadToFile(server->Url("/a.txt"), Local("b.dat"));
        cancel.Cancel();
        downloaded = UrlDownloadToFile(server->Url("/a.txt"), Local("c.dat"));
        moved = platform::MoveIntoPlace("aNew.dat", "a.dat");
        platform::SetDownloadCancel(nullptr);
    });
    worker.join();
    EXPECT_TRUE(cancel.Cancelled());
    EXPECT_TRUE(downloadedBefore);
    EXPECT_FALSE(downloaded);
    EXPECT_FALSE(moved);
    EXPECT_EQ(LocalFiles(), (std::vector<std::string>{"aNew.dat", "b.dat"}));
    // Other threads do not answer to it.
    EXPECT_TRUE(UrlDownloadToFile(server->Url("/a.txt"), Local("c.dat")));
}

// A download killed half-way leaves its part file; a download of the same file in another
// program meanwhile leaves it to the running one, and the first download after the kill
// removes it.
TEST_F(UrlDownload, PartFilesOfKilledDownloadsGoWithTheNextDownload)
{
    testsupport::ProgramFolder stalled;
    FileServer stalling(stalled.path(), testsupport::MisbehavingServer(QStringLiteral("stall")));
    ASSERT_TRUE(stalling.ready());
    const auto parts = [this] {
        std::vector<std::string> names;
        for (const std::string& name : LocalFiles())
            if (name.ends_with(".part"))
                names.push_back(name);
        return names;
    };
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        UrlDownloadToFile(stalling.Url("/version.txt"), Local("version.txt"));
        ::_exit(0);
    }
    // The other download has its first bytes on disk and waits for the rest.
    bool started = false;
    for (int i = 0; i < 500 && !started; ++i) {
        const auto running = parts();
        started = running.size() == 1 && std::filesystem::file_size(Local(running.front())) == 1000;
        if (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::vector<std::string> theirs = parts();
    EXPECT_TRUE(started) << "the other download did not start";
    EXPECT_TRUE(UrlDownloadToFile(server->Url("/version.txt"), Local("version.txt")));
    EXPECT_EQ(parts(), theirs);

    ::kill(other, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(parts(), theirs); // what the kill left
    EXPECT_TRUE(UrlDownloadToFile(server->Url("/version.txt"), Local("version.txt")));
    EXPECT_EQ(ReadFile(Local("version.txt")), "1.5\r\n1234\r\nMorvane.exe\r\n");
    EXPECT_EQ(LocalFiles(), std::vector<std::string>{"version.txt"});
}

// The umask of the process until the end of the scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old_;
};

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST_F(UrlDownload, NewFilesGetAProgramsOrAPlainFilesMode)
{
    WriteFile(Served("file.txt"), "content");
    const struct {
        mode_t umask;
        const char* name;
        mode_t expected;
    } cases[] = {
        {022, "Morvane.exe", 0755},   {022, "UPDATE.EXE", 0755}, {022, "a.dat", 0644},      {022, "index.html", 0644},
        {022, "notes.exe.txt", 0644}, {022, "exe", 0644},        {077, "update.exe", 0700}, {077, "Okulary.dat", 0600},
    };
    for (const auto& c : cases) {
        ScopedUmask mask(c.umask);
        EXPECT_TRUE(UrlDownloadToFile(server->Url("/file.txt"), Local(c.name))) << c.name;
        EXPECT_EQ(ModeOf(Local(c.name)), c.expected) << c.name << " under umask " << std::oct << c.umask;
        std::filesystem::remove(Local(c.name));
    }
}

TEST_F(UrlDownload, MoveOntoAMissingFileGivesTheModeOfItsName)
{
    ScopedUmask mask(022);
    // Staging files left with the wrong mode: the name where they land decides.
    WriteFile(Local("MorvaneNew.exe"), "new program", 0644);
    WriteFile(Local("aNew.dat"), "new data", 0755);
    EXPECT_TRUE(platform::MoveIntoPlace("MorvaneNew.exe", "Morvane.exe"));
    EXPECT_TRUE(platform::MoveIntoPlace("aNew.dat", "a.dat"));
    EXPECT_EQ(ModeOf(Local("Morvane.exe")), 0755u);
    EXPECT_EQ(ModeOf(Local("a.dat")), 0644u);
    // A file that is there keeps its own, also an unusual one.
    WriteFile(Local("MorvaneNew.exe"), "newer program", 0644);
    ::chmod(Local("Morvane.exe").c_str(), 0750);
    EXPECT_TRUE(platform::MoveIntoPlace("MorvaneNew.exe", "Morvane.exe"));
    EXPECT_EQ(ModeOf(Local("Morvane.exe")), 0750u);
    EXPECT_EQ(ReadFile(Local("Morvane.exe")), "newer program");
}

// The downloads name the program and its version to the server.
TEST_F(UrlDownload, NamesTheProgramAndItsVersion)
{
    const FileServer echo(served.path(), QStringLiteral("import http.server, sys\n"
                                                        "class Handler(http.server.BaseHTTPRequestHandler):\n"
                                                        "    def do_GET(self):\n"
                                                        "        agent = self.headers.get('User-Agent', '').encode()\n"
                                                        "        self.send_response(200)\n"
                                                        "        self.send_header('Content-Length', str(len(agent)))\n"
                                                        "        self.end_headers()\n"
                                                        "        self.wfile.write(agent)\n"
                                                        "    def log_message(self, *args):\n"
                                                        "        pass\n"
                                                        "http.server.HTTPServer(('127.0.0.1', int(sys.argv[1])), "
                                                        "Handler).serve_forever()\n"));
    ASSERT_TRUE(echo.ready());
    ASSERT_TRUE(UrlDownloadToFile(echo.Url("/version.txt"), Local("agent.txt")));
    EXPECT_EQ(ReadFile(Local("agent.txt")), "Morvane/1.4");
}

// What a download may bring: exactly the limit passes, a byte more fails and leaves nothing,
// whether the server announces the length or not.
TEST(UrlDownloadLimits, BodyLongerThanTheLimitFails)
{
    constexpr std::uint64_t limit = 100000;
    const platform::DownloadLimits limits{limit, std::chrono::seconds(15), std::chrono::seconds(0)};
    for (const std::uint64_t size : {limit, limit + 1}) {
        testsupport::ProgramFolder served;
        WriteFile(served.path() + "/body.txt", std::string(size, 'z'));
        FileServer announcing(served.path());
        FileServer unannounced(served.path(),
                               testsupport::MisbehavingServer(QStringLiteral("unsized"), QString::number(size)));
        ASSERT_TRUE(announcing.ready());
        ASSERT_TRUE(unannounced.ready());
        for (const FileServer* server : {&announcing, &unannounced}) {
            testsupport::ProgramFolder local;
            const std::string target = local.path() + "/body.dat";
            const bool whole = size <= limit;
            EXPECT_EQ(UrlDownloadToFile(server->Url("/body.txt"), target, limits), whole) << size;
            EXPECT_EQ(std::filesystem::exists(target), whole) << size;
            if (whole) {
                EXPECT_EQ(std::filesystem::file_size(target), size);
            }
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path()), {}), whole ? 1 : 0);
        }
    }
}

// Each server goes on for 40 s or a minute; a download that ends soon ends before the server's
// answer does (the server notes an answer that went on to its end).
TEST(UrlDownloadLimits, StalledTrickledAndOversizedTransfersEndSoon)
{
    using std::chrono::milliseconds;
    using std::chrono::minutes;
    ScopedEnv bound("MORVANE_DOWNLOAD_TIMEOUT_MS", "1500");
    const platform::DownloadLimits versionFile{64 * 1024, milliseconds(1500), milliseconds(1500)};
    // The size bound of a program file, with no stall bound that could end the download first.
    const platform::DownloadLimits patient{platform::FileDownloadLimits().maxBytes, minutes(10), milliseconds(0)};
    const struct {
        const char* kind;
        platform::DownloadLimits limits;
    } cases[] = {
        // No byte after the first ones: the stall bound of a program file.
        {"stall", platform::FileDownloadLimits()},
        // A byte every half second never stalls; the whole transfer has its bound.
        {"trickle", versionFile},
        // More announced than any program file: refused at once, without waiting for a stall.
        {"huge", patient},
    };
    for (const auto& c : cases) {
        testsupport::ProgramFolder folder;
        FileServer server(folder.path(), testsupport::MisbehavingServer(QString::fromLatin1(c.kind)));
        ASSERT_TRUE(server.ready()) << c.kind;
        EXPECT_FALSE(UrlDownloadToFile(server.Url("/a.txt"), "a.dat", c.limits)) << c.kind;
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/finished.log")) << c.kind << ": the whole answer came";
        EXPECT_FALSE(std::filesystem::exists(folder.path() + "/a.dat")) << c.kind;
    }
}

TEST(UrlDownloadLimits, TheTimeBoundIsASettingOfTheEnvironment)
{
    const struct {
        const char* value;
        long long expected;
    } cases[] = {
        {nullptr, 15000}, {"1500", 1500}, {"", 15000}, {"0", 15000}, {"-20", 15000}, {"1,5", 15000}, {"abc", 15000},
    };
    for (const auto& c : cases) {
        ScopedEnv env("MORVANE_DOWNLOAD_TIMEOUT_MS", c.value);
        EXPECT_EQ(platform::DownloadTimeout().count(), c.expected) << (c.value ? c.value : "unset");
    }
}

// An https server whose certificate no authority signed: the download must refuse it.
TEST(UrlDownloadTls, UnverifiedPeerIsRefused)
{
    testsupport::ProgramFolder folder;
    if (!testsupport::MakeLoopbackCertificate(folder.path()))
        GTEST_SKIP() << "openssl is not installed";
    WriteFile(folder.path() + "/version.txt", "1.5\r\n");
    FileServer server(folder.path(), testsupport::WebServer(folder.path(), ""));
    ASSERT_TRUE(server.ready());
    EXPECT_FALSE(UrlDownloadToFile(server.Url("/version.txt", "https"), folder.path() + "/copy.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "/copy.txt"));
}

// What came over a verified connection is not fetched on over plain http: a download from an
// https address follows a redirect only to https, one from an http address to either.
TEST(UrlDownloadTls, AnHttpsDownloadIsRedirectedOnlyToHttps)
{
    testsupport::ProgramFolder certificates;
    if (!testsupport::MakeLoopbackCertificate(certificates.path()))
        GTEST_SKIP() << "openssl is not installed";
    ScopedEnv trust("MORVANE_CA_FILE", (certificates.path() + "/cert.pem").c_str());
    testsupport::ProgramFolder served;
    WriteFile(served.path() + "/version.txt", "1.5\r\n");
    const std::string tls = certificates.path();
    FileServer plain(served.path(), testsupport::WebServer("", ""));
    FileServer secure(served.path(), testsupport::WebServer(tls, ""));
    ASSERT_TRUE(plain.ready() && secure.ready());
    FileServer httpsToHttps(served.path(), testsupport::WebServer(tls, "itself"));
    FileServer httpsToHttp(served.path(), testsupport::WebServer(tls, plain.Base()));
    FileServer httpToHttps(served.path(), testsupport::WebServer("", secure.Url("", "https")));
    FileServer httpToHttp(served.path(), testsupport::WebServer("", plain.Base()));
    const struct {
        const char* what;
        const FileServer& server;
        const char* scheme;
        bool fetched;
    } cases[] = {
        // clang-format off
        {"https to https", httpsToHttps, "https", true},
        {"https to http",  httpsToHttp,  "https", false},
        {"http to https",  httpToHttps,  "http",  true},
        {"http to http",   httpToHttp,   "http",  true},
        // clang-format on
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.server.ready()) << c.what;
        testsupport::ProgramFolder local;
        const std::string target = local.path() + "/version.txt";
        WriteFile(target, "old");
        EXPECT_EQ(UrlDownloadToFile(c.server.Url("/version.txt", c.scheme), target), c.fetched) << c.what;
        EXPECT_EQ(ReadFile(target), c.fetched ? "1.5\r\n" : "old") << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path()), {}), 1) << c.what;
    }
}

// Gives the calling process mounts of its own, which no mount of it leaves: as root a mount
// namespace, otherwise one inside a user namespace where the process is root. False when the
// system allows neither.
bool OwnMounts()
{
    const auto write = [](const char* file, std::string_view text) {
        const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
        const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        if (fd >= 0)
            ::close(fd);
        return ok;
    };
    const std::string user = "0 " + std::to_string(::geteuid()) + " 1";
    const std::string group = "0 " + std::to_string(::getegid()) + " 1";
    if (::unshare(CLONE_NEWNS) != 0 &&
        (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write("/proc/self/setgroups", "deny") ||
         !write("/proc/self/uid_map", user) || !write("/proc/self/gid_map", group)))
        return false;
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The outcome of a download in a process of its own that sees the folder store in place of the
// system's authorities (/etc/ssl/certs, where libcurl and TLS libraries look for them), while
// the machine's own store stays as it is; nullopt when the process can have no mounts of its own.
std::optional<bool> DownloadWithSystemStore(const std::string& store, const std::string& url, const std::string& target)
{
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (!OwnMounts() || ::mount(store.c_str(), "/etc/ssl/certs", nullptr, MS_BIND, nullptr) != 0)
            ::_exit(2);
        ::_exit(UrlDownloadToFile(url, target) ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// MORVANE_CA_FILE names the only authorities a download trusts: a server that the system's
// authorities certify, but not the file's, is refused while it is set and accepted without it.
TEST(UrlDownloadTls, TheAuthorityFileReplacesTheSystemsAuthorities)
{
    testsupport::ProgramFolder fileAuthority;
    testsupport::ProgramFolder systemAuthority;
    testsupport::ProgramFolder store;
    if (!testsupport::MakeLoopbackCertificate(fileAuthority.path(), "Authority of the file") ||
        !testsupport::MakeLoopbackCertificate(systemAuthority.path(), "Authority of the system") ||
        !testsupport::MakeAuthorityStore(store.path(), {systemAuthority.path() + "/cert.pem"}))
        GTEST_SKIP() << "openssl is not installed";
    testsupport::ProgramFolder served;
    WriteFile(served.path() + "/version.txt", "1.5\r\n");
    const FileServer byFile(served.path(), testsupport::WebServer(fileAuthority.path(), ""));
    const FileServer bySystem(served.path(), testsupport::WebServer(systemAuthority.path(), ""));
    ASSERT_TRUE(byFile.ready() && bySystem.ready());
    const std::string authorityFile = fileAuthority.path() + "/cert.pem";
    const std::string missingFile = fileAuthority.path() + "/missing.pem";
    const struct {
        const char* what;
        const FileServer& server;
        const char* authorities;
        bool fetched;
    } cases[] = {
        // clang-format off
        {"the file's authority with the file",      byFile,   authorityFile.c_str(), true},
        {"the system's authority with the file",    bySystem, authorityFile.c_str(), false},
        {"the system's authority without the file", bySystem, nullptr,               true},
        {"the file's authority without the file",   byFile,   nullptr,               false},
        {"the system's authority, no such file",    bySystem, missingFile.c_str(),   false},
        // clang-format on
    };
    for (const auto& c : cases) {
        ScopedEnv trust("MORVANE_CA_FILE", c.authorities);
        testsupport::ProgramFolder local;
        const std::string target = local.path() + "/version.txt";
        WriteFile(target, "old");
        const std::optional<bool> fetched =
            DownloadWithSystemStore(store.path(), c.server.Url("/version.txt", "https"), target);
        if (!fetched)
            GTEST_SKIP() << "no mount namespace of its own for the test's store of authorities";
        EXPECT_EQ(*fetched, c.fetched) << c.what;
        EXPECT_EQ(ReadFile(target), c.fetched ? "1.5\r\n" : "old") << c.what;
    }
}

TEST(OnlineTest, DefaultRouteInTheRouteTable)
{
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    struct Case {
        const char* what;
        std::string rows;
        bool expected;
    };
    const Case cases[] = {
        {"no routes", "", false},
        {"default route via a gateway",
         "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
         "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
         true},
        {"local network only", "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", false},
        {"default route that is down", "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n", false},
        {"default route on the loopback", "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"damaged lines", "eth0\tzz\n\n eth0 00000000 x\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::HasDefaultRoute(header + c.rows), c.expected) << c.what;
}

TEST(UpdateServer, BaseAddressIsASettingOfTheEnvironment)
{
    {
        ScopedEnv env("MORVANE_SERVER", "http://127.0.0.1:8123/");
        EXPECT_EQ(platform::UpdateServerBase(), QStringLiteral("http://127.0.0.1:8123"));
        EXPECT_EQ(common::ProductWebAddress(), QStringLiteral("http://127.0.0.1:8123/www/morvane/index.html"));
    }
    ScopedEnv env("MORVANE_SERVER", "");
    EXPECT_TRUE(platform::UpdateServerBase().startsWith(QStringLiteral("http")));
    EXPECT_FALSE(platform::UpdateServerBase().endsWith(QLatin1Char('/')));
}

} // namespace
