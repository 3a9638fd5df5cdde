#pragma once
// System libraries loaded at their first use rather than with the program (CurlLibrary.h,
// JpegLibrary.h): a start that needs none of them neither maps nor relocates them.
#include <initializer_list>
#include <utility>

#include <dlfcn.h>

namespace platform {

// The first of the files that opens, or nullptr.
inline void* OpenLibrary(std::initializer_list<const char*> files)
{
    for (const char* file : files) {
        if (void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL))
            return library;
    }
    return nullptr;
}

// Takes each function from the library by its name: true when the library is there and has all
// of them.
template <class... Functions>
bool TakeFunctions(void* library, std::pair<const char*, Functions*>... functions)
{
    const auto take = [library](const char* name, auto* function) {
        using Function = std::remove_pointer_t<decltype(function)>;
        *function = reinterpret_cast<Function>(dlsym(library, name));
        return *function != nullptr;
    };
    return library && (take(functions.first, functions.second) && ...);
}

} // namespace platform
