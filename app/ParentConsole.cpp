#include "app/ParentConsole.h"

#include <windows.h>

#include <cstdio>

namespace {

// A program built for the window starts with no standard handles, unless its starter passed a file, a pipe or the
// console's own handles, as korvath-calculator.com does.
bool LeadsSomewhere(DWORD standardHandle)
{
    const HANDLE handle = GetStdHandle(standardHandle);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void UseParentConsole()
{
    // Read before joining, which may set the standard handles to the console's.
    const bool outputLeadsSomewhere = LeadsSomewhere(STD_OUTPUT_HANDLE);
    const bool errorLeadsSomewhere = LeadsSomewhere(STD_ERROR_HANDLE);
    // Joined even when both streams lead somewhere: one of the console's processes may write to the console handles
    // it was given, and the console's Ctrl+C ends it as it ends a console program.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C++ streams write through these C streams, so they follow them to the console.
    if (!outputLeadsSomewhere)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorLeadsSomewhere)
        std::freopen("CONOUT$", "w", stderr);
}
