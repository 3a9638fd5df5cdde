/*
 * Loads libcurl at run time on first use and sends the program's curl calls to its functions
 * through a table of pointers. Curl() fills the table once through a static local. Each wrapper
 * checks its pointer before calling and, when the library or any of its functions is missing,
 * gives libcurl's own kind of failure instead.
 */
#include "platform/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace platform {
namespace {

// Each member stays null unless the library is found with every function; setopt and getinfo are
// variadic and are kept under the types of curlcall.
struct Library {
    CURLcode (*globalInit)(long) = nullptr;
    void (*globalCleanup)() = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    void (*easyReset)(CURL*) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    curlcall::SetOption easySetopt = nullptr;
    curlcall::GetInfo easyGetinfo = nullptr;
};

// Loaded once, by whichever thread downloads first; all or nothing.
const Library& Curl()
{
    static const Library curl = [] {
        Library found;
        const bool whole = TakeFunctions(
            OpenLibrary({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}),
            std::pair{"curl_global_init", &found.globalInit}, std::pair{"curl_global_cleanup", &found.globalCleanup},
            std::pair{"curl_easy_init", &found.easyInit}, std::pair{"curl_easy_cleanup", &found.easyCleanup},
            std::pair{"curl_easy_reset", &found.easyReset}, std::pair{"curl_easy_perform", &found.easyPerform},
            std::pair{"curl_easy_strerror", &found.easyStrerror}, std::pair{"curl_slist_append", &found.slistAppend},
            std::pair{"curl_slist_free_all", &found.slistFreeAll}, std::pair{"curl_easy_setopt", &found.easySetopt},
            std::pair{"curl_easy_getinfo", &found.easyGetinfo});
        // One missing name empties the whole table, so no wrapper mixes a loaded function with a
        // fallback.
        return whole ? found : Library{};
    }();
    return curl;
}

} // namespace

CURLcode curl_global_init(long flags)
{
    return Curl().globalInit ? Curl().globalInit(flags) : CURLE_FAILED_INIT;
}

void curl_global_cleanup()
{
    if (Curl().globalCleanup)
        Curl().globalCleanup();
}

CURL* curl_easy_init()
{
    return Curl().easyInit ? Curl().easyInit() : nullptr;
}

void curl_easy_cleanup(CURL* handle)
{
    // A null handle is passed over here instead of being handed to the library.
    if (handle && Curl().easyCleanup)
        Curl().easyCleanup(handle);
}

void curl_easy_reset(CURL* handle)
{
    if (handle && Curl().easyReset)
        Curl().easyReset(handle);
}

CURLcode curl_easy_perform(CURL* handle)
{
    return Curl().easyPerform ? Curl().easyPerform(handle) : CURLE_FAILED_INIT;
}

const char* curl_easy_strerror(CURLcode code)
{
    // The fallback is a string literal, valid for the whole run of the program.
    return Curl().easyStrerror ? Curl().easyStrerror(code) : "libcurl is not available";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    return Curl().slistAppend ? Curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    if (list && Curl().slistFreeAll)
        Curl().slistFreeAll(list);
}

namespace curlcall {

SetOption SetOptionFunction()
{
    // This may be null; the templates in the header check it before calling.
    return Curl().easySetopt;
}

GetInfo GetInfoFunction()
{
    return Curl().easyGetinfo;
}

} // namespace curlcall

} // namespace platform
