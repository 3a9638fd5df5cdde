#include "platform/System.h"

namespace platform {

int RealSystem::WinExec(const std::string&)
{
    return kExecFileNotFound;
}

int RealSystem::ChangeDisplayMode(int, int, int)
{
    return kDisplayChangeFailed;
}

bool RealSystem::OpenDisplaySettings()
{
    return false;
}

} // namespace platform
