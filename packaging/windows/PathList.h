// The folders of a PATH value as Windows reads them: entries between semicolons, where a folder whose name holds a
// semicolon is written in double quotes. The installer adds its folder at the end of the user's or the machine's
// PATH, and the uninstaller takes it off, leaving every other entry, separator and %VARIABLE% as it was.
#pragma once

#include <string>
#include <string_view>

/// The PATH with the folder as its last entry, or as it is where an entry already names the folder.
std::wstring WithFolder(std::wstring_view path, std::wstring_view folder);

/// The PATH without the entries that name the folder, each taken off with one separator beside it, so that
/// WithoutFolder(WithFolder(path, folder), folder) is path again.
std::wstring WithoutFolder(std::wstring_view path, std::wstring_view folder);
