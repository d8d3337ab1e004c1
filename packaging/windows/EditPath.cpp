// The installer's hand on PATH, whatever its length (NSIS's own strings would cut a long PATH short):
//   edit-path add|remove AllUsers|CurrentUser FOLDER
// adds the folder at the end of the machine's or the current user's PATH, or takes every entry naming it off, and
// tells the running programs, so that a terminal opened next from Explorer finds korvath-calculator. The value
// keeps its type: %VARIABLE% references stay unexpanded. The status is 0, or the Windows error code of what failed;
// being a program for the window, it shows the installer no console.
#include "packaging/windows/PathList.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace {

const wchar_t MachineEnvironment[] = L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
const wchar_t UserEnvironment[] = L"Environment";
const wchar_t PathValue[] = L"Path";

// The PATH as stored, and its type; a missing value reads as empty, of the type Windows gives its own PATH.
struct StoredPath
{
    std::wstring Text;
    DWORD Type = REG_EXPAND_SZ;
};

LSTATUS ReadPath(HKEY key, StoredPath &path)
{
    std::wstring data;
    DWORD bytes = 0;
    LSTATUS status = ERROR_SUCCESS;
    // Asked again with the size it gives for as long as the buffer is too short: the value may grow meanwhile.
    do {
        data.resize(bytes / sizeof(wchar_t) + 1);
        bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        status = RegQueryValueExW(key, PathValue, nullptr, &path.Type, reinterpret_cast<BYTE *>(data.data()), &bytes);
    } while (status == ERROR_MORE_DATA);
    if (status == ERROR_FILE_NOT_FOUND) {
        path.Type = REG_EXPAND_SZ;
        return ERROR_SUCCESS;
    }
    if (status != ERROR_SUCCESS)
        return status;
    if (path.Type != REG_SZ && path.Type != REG_EXPAND_SZ)
        return ERROR_INVALID_DATA;
    // The stored text need not end with a null, and ends at the first one.
    data.resize(bytes / sizeof(wchar_t));
    path.Text = data.substr(0, data.find(L'\0'));
    return ERROR_SUCCESS;
}

// An empty PATH is no PATH: the value goes, as it was before the folder was added to a missing one.
LSTATUS WritePath(HKEY key, const StoredPath &path)
{
    if (path.Text.empty()) {
        const LSTATUS status = RegDeleteValueW(key, PathValue);
        return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
    }
    return RegSetValueExW(key, PathValue, 0, path.Type, reinterpret_cast<const BYTE *>(path.Text.c_str()),
                          static_cast<DWORD>((path.Text.size() + 1) * sizeof(wchar_t)));
}

LSTATUS EditPath(bool add, bool allUsers, std::wstring_view folder)
{
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                                     allUsers ? MachineEnvironment : UserEnvironment, 0, nullptr, 0,
                                     KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    StoredPath path;
    status = ReadPath(key, path);
    if (status == ERROR_SUCCESS) {
        const std::wstring edited = add ? WithFolder(path.Text, folder) : WithoutFolder(path.Text, folder);
        // Unchanged, the value is not written at all.
        if (edited != path.Text) {
            path.Text = edited;
            status = WritePath(key, path);
        }
    }
    RegCloseKey(key);
    return status;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 4 || argv[3][0] == L'\0')
        return ERROR_BAD_ARGUMENTS;
    const std::wstring_view action = argv[1];
    const std::wstring_view mode = argv[2];
    if ((action != L"add" && action != L"remove") || (mode != L"AllUsers" && mode != L"CurrentUser"))
        return ERROR_BAD_ARGUMENTS;
    const LSTATUS status = EditPath(action == L"add", mode == L"AllUsers", argv[3]);
    if (status != ERROR_SUCCESS)
        return static_cast<int>(status);
    // Explorer reads the environment again, and so do the terminals it starts; none waits on a hung window.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG,
                        5000, nullptr);
    return ERROR_SUCCESS;
}
