// Preloaded into a test's child process (LD_PRELOAD): there libjpeg cannot be opened by name,
// as on a system without it; every other library opens as usual.
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* file, int mode)
{
    using Open = void* (*)(const char*, int);
    static const Open open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (file) {
        const char* slash = std::strrchr(file, '/');
        if (std::strncmp(slash ? slash + 1 : file, "libjpeg.", 8) == 0)
            return nullptr;
    }
    return open(file, mode);
}
