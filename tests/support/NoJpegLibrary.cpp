// Preloaded into a test's child process (LD_PRELOAD): there libjpeg, and the library whose file
// name MORVANE_REFUSED_LIBRARY holds, cannot be opened by name, as on a system without them;
// every other library opens as usual.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

extern "C" void* dlopen(const char* file, int mode)
{
    using Open = void* (*)(const char*, int);
    static const Open open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (file) {
        const char* slash = std::strrchr(file, '/');
        const char* name = slash ? slash + 1 : file;
        const char* refused = std::getenv("MORVANE_REFUSED_LIBRARY");
        if (std::strncmp(name, "libjpeg.", 8) == 0 || (refused && std::strcmp(name, refused) == 0))
            return nullptr;
    }
    return open(file, mode);
}
