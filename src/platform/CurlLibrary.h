#pragma once
// libcurl, loaded when the first download starts instead of with the program: the library and
// the two dozen it brings along (TLS, Kerberos, LDAP ...) cost a start without a download
// about a fifth of its memory and a good part of its linking time.
//
// The functions the downloads call stand here under libcurl's own names, in namespace platform,
// so that code of that namespace calls them just as it would call libcurl. When the library
// cannot be loaded they fail as libcurl fails (no handle, CURLE_FAILED_INIT).
#ifndef CURL_DISABLE_TYPECHECK
#define CURL_DISABLE_TYPECHECK
#endif
#include <curl/curl.h>

namespace platform {

CURLcode curl_global_init(long flags);
void curl_global_cleanup();
CURL* curl_easy_init();
void curl_easy_cleanup(CURL* handle);
void curl_easy_reset(CURL* handle);
CURLcode curl_easy_perform(CURL* handle);
const char* curl_easy_strerror(CURLcode code);
curl_slist* curl_slist_append(curl_slist* list, const char* text);
void curl_slist_free_all(curl_slist* list);

namespace curlcall {
using SetOption = CURLcode (*)(CURL*, CURLoption, ...);
using GetInfo = CURLcode (*)(CURL*, CURLINFO, ...);
SetOption SetOptionFunction();
GetInfo GetInfoFunction();
} // namespace curlcall

template <class Value>
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, Value value)
{
    const curlcall::SetOption set = curlcall::SetOptionFunction();
    return set ? set(handle, option, value) : CURLE_FAILED_INIT;
}

template <class Value>
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, Value value)
{
    const curlcall::GetInfo get = curlcall::GetInfoFunction();
    return get ? get(handle, info, value) : CURLE_FAILED_INIT;
}

} // namespace platform
