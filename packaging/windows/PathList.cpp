#include "packaging/windows/PathList.h"

#include <windows.h>

#include <vector>

namespace {

// The entries of a PATH, each with the semicolon that ends it; the last has none, and may be empty.
std::vector<std::wstring_view> Entries(std::wstring_view path)
{
    std::vector<std::wstring_view> entries;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t index = 0; index < path.size(); ++index) {
        if (path[index] == L'"')
            quoted = !quoted;
        else if (path[index] == L';' && !quoted) {
            entries.push_back(path.substr(start, index + 1 - start));
            start = index + 1;
        }
    }
    entries.push_back(path.substr(start));
    return entries;
}

// The folder a text names: %VARIABLE% references expanded, quotes and trailing backslashes dropped.
std::wstring Named(std::wstring_view text)
{
    std::wstring unquoted;
    for (const wchar_t character : text) {
        if (character != L'"')
            unquoted += character;
    }
    std::wstring expanded(unquoted.size() + 1, L'\0');
    DWORD size = 0;
    while ((size = ExpandEnvironmentStringsW(unquoted.c_str(), expanded.data(), static_cast<DWORD>(expanded.size()))) >
           expanded.size())
        expanded.resize(size);
    // The size counts the closing null; none means the text could not be expanded, and stands as it was.
    if (size == 0)
        expanded = unquoted;
    else
        expanded.resize(size - 1);
    while (expanded.ends_with(L'\\') || expanded.ends_with(L'/'))
        expanded.pop_back();
    return expanded;
}

// Whether an entry, with or without its separator, names the folder. Windows compares file names without regard to
// case.
bool NamesFolder(std::wstring_view entry, const std::wstring &folder)
{
    if (entry.ends_with(L';'))
        entry.remove_suffix(1);
    const std::wstring named = Named(entry);
    return !named.empty() && CompareStringOrdinal(named.data(), static_cast<int>(named.size()), folder.data(),
                                                  static_cast<int>(folder.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

std::wstring WithFolder(std::wstring_view path, std::wstring_view folder)
{
    const std::wstring wanted = Named(folder);
    for (const std::wstring_view entry : Entries(path)) {
        if (NamesFolder(entry, wanted))
            return std::wstring(path);
    }
    const std::wstring entry =
        folder.find(L';') == std::wstring_view::npos ? std::wstring(folder) : L'"' + std::wstring(folder) + L'"';
    if (path.empty())
        return entry;
    // A PATH that ends with a separator keeps its ending, and so is whole again once the entry is taken off.
    if (path.ends_with(L';'))
        return std::wstring(path) + entry + L';';
    return std::wstring(path) + L';' + entry;
}

std::wstring WithoutFolder(std::wstring_view path, std::wstring_view folder)
{
    const std::wstring wanted = Named(folder);
    std::wstring kept;
    bool lastTakenOff = false;
    for (const std::wstring_view entry : Entries(path)) {
        lastTakenOff = NamesFolder(entry, wanted);
        if (!lastTakenOff)
            kept += entry;
    }
    // The last entry has no separator of its own: the one before it goes in its place.
    if (lastTakenOff && kept.ends_with(L';'))
        kept.pop_back();
    return kept;
}
