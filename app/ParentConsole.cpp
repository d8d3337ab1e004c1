#include "app/ParentConsole.h"

#include <windows.h>

#include <cstdio>

namespace {

// A program built for the window starts with no standard handles, unless its starter passed a file or a pipe.
bool LeadsSomewhere(DWORD standardHandle)
{
    const HANDLE handle = GetStdHandle(standardHandle);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsole()
{
    const bool outputLeadsSomewhere = LeadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errorLeadsSomewhere = LeadsSomewhere(STD_ERROR_HANDLE);
    if ((outputLeadsSomewhere && errorLeadsSomewhere) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C++ streams write through these C streams, so they follow them to the console.
    if (!outputLeadsSomewhere)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorLeadsSomewhere)
        std::freopen("CONOUT$", "w", stderr);
}
