// SPDX-License-Identifier: MIT
#include "CupsLibrary.h"

#include <dlfcn.h>

namespace {

// Loads libcups at run time and hands out a table of its functions. The first call to Cups() runs
// load(), which opens the library and has resolve() look up each entry by name. Callers get either
// a complete table or null, so one null check covers every entry.
template <typename F> bool resolve(void *library, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

TCupsLibrary *load()
{
    // The one Qt's print plugin uses too, so that both share the last error.
    void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return nullptr;
    // Static, so the pointer returned stays valid after load() ends.
    static TCupsLibrary cups;
    // The chain stops at the first symbol not found, leaving the later entries null.
    const bool all = resolve(library, "httpConnect2", cups.HttpConnect2)
        && resolve(library, "httpSetTimeout", cups.HttpSetTimeout)
        && resolve(library, "httpClose", cups.HttpClose)
        && resolve(library, "httpAssembleURIf", cups.HttpAssembleURIf)
        && resolve(library, "cupsServer", cups.CupsServer)
        && resolve(library, "cupsEncryption", cups.CupsEncryption)
        && resolve(library, "cupsDoRequest", cups.CupsDoRequest)
        && resolve(library, "cupsLastError", cups.CupsLastError)
        && resolve(library, "cupsLastErrorString", cups.CupsLastErrorString)
        && resolve(library, "ippPort", cups.IppPort) && resolve(library, "ippNewRequest", cups.IppNewRequest)
        && resolve(library, "ippAddString", cups.IppAddString)
        && resolve(library, "ippAddStrings", cups.IppAddStrings)
        && resolve(library, "ippDelete", cups.IppDelete)
        && resolve(library, "ippGetStatusCode", cups.IppGetStatusCode)
        && resolve(library, "ippFindAttribute", cups.IppFindAttribute)
        && resolve(library, "ippGetInteger", cups.IppGetInteger)
        && resolve(library, "ippGetBoolean", cups.IppGetBoolean)
        && resolve(library, "ippErrorString", cups.IppErrorString);
    return all ? &cups : nullptr;
}

} // namespace

const TCupsLibrary *Cups()
{
    // Initialised once, even when threads call together; a null result is kept too, so a failed
    // load is not tried again.
    static const TCupsLibrary *const cups = load();
    return cups;
}
