#pragma once
// A file that the test process may not read, as for a user without the permission: its mode
// bits are cleared for the scope. The superuser, whom the mode does not stop, has the file
// system check its access as the user "nobody" meanwhile (on this thread); the folder is
// opened for others to enter, so that the folder's other files stay readable.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <sys/fsuid.h>
#include <unistd.h>

namespace testsupport {

class NoReadAccess {
public:
    NoReadAccess(const std::string& folder, const std::string& file) : file_(file)
    {
        namespace fs = std::filesystem;
        fs::permissions(file_, fs::perms::none);
        if (::geteuid() != 0)
            return;
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        constexpr uid_t kNobody = 65534;
        ::setfsuid(kNobody);
        if (::setfsuid(static_cast<uid_t>(-1)) != kNobody)
            throw std::runtime_error("the file system does not take another user");
        switched_ = true;
    }
    ~NoReadAccess()
    {
        if (switched_)
            ::setfsuid(0);
        std::error_code ec;
        std::filesystem::permissions(file_,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                     ec);
    }
    NoReadAccess(const NoReadAccess&) = delete;
    NoReadAccess& operator=(const NoReadAccess&) = delete;

private:
    std::string file_;
    bool switched_ = false;
};

} // namespace testsupport
