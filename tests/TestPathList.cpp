// The installer's folder added to a PATH and taken off again: which entries name the folder already, where a new
// entry goes, and that taking it off gives back the PATH it was added to, character for character.
#include "packaging/windows/PathList.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

const std::wstring Folder = L"C:\\Program Files\\Korvath Calculator";

// A variable for the entries that name the folder through one, as Windows' own %ProgramFiles% would.
void SetTestVariable()
{
    SetEnvironmentVariableW(L"CALC_TEST_PROGRAMS", L"C:\\Program Files");
}

struct EditCase
{
    const char *Name;
    std::wstring Path;
    std::wstring Expected;
};

const EditCase AddCases[] = {
    {"no PATH yet", L"", Folder},
    {"after the last entry", L"C:\\Windows;C:\\Tools", L"C:\\Windows;C:\\Tools;" + Folder},
    {"a closing separator stays last", L"C:\\Windows;", L"C:\\Windows;" + Folder + L";"},
    {"not again: the very entry", L"C:\\Windows;" + Folder + L";C:\\Tools", L"C:\\Windows;" + Folder + L";C:\\Tools"},
    {"not again: in other case", L"c:\\program files\\KORVATH CALCULATOR", L"c:\\program files\\KORVATH CALCULATOR"},
    {"not again: with a trailing backslash", Folder + L"\\;C:\\Tools", Folder + L"\\;C:\\Tools"},
    {"not again: quoted", L"\"" + Folder + L"\"", L"\"" + Folder + L"\""},
    {"not again: through a variable", L"%CALC_TEST_PROGRAMS%\\Korvath Calculator",
     L"%CALC_TEST_PROGRAMS%\\Korvath Calculator"},
    {"a longer name is another folder", L"C:\\Program Files\\Korvath Calculator Tools",
     L"C:\\Program Files\\Korvath Calculator Tools;" + Folder},
    {"a semicolon in quotes separates nothing", L"\"C:\\Old;" + Folder + L"\"",
     L"\"C:\\Old;" + Folder + L"\";" + Folder},
};

TEST(PathList, AddsTheFolderOnce)
{
    SetTestVariable();
    for (const EditCase &row : AddCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(WithFolder(row.Path, Folder), row.Expected);
    }
}

const EditCase RemoveCases[] = {
    {"the last entry, with the separator before it", L"C:\\Windows;" + Folder, L"C:\\Windows"},
    {"the first entry, with the separator after it", Folder + L";C:\\Windows", L"C:\\Windows"},
    {"an entry between two", L"C:\\Windows;" + Folder + L";C:\\Tools", L"C:\\Windows;C:\\Tools"},
    {"the only entry", Folder, L""},
    {"every entry that names it",
     L"c:\\program files\\korvath calculator\\;C:\\Windows;" + Folder + L";%CALC_TEST_PROGRAMS%\\Korvath Calculator",
     L"C:\\Windows"},
    {"others as they were: variables, empty entries", L"%SystemRoot%\\system32;;C:\\Tools;",
     L"%SystemRoot%\\system32;;C:\\Tools;"},
    {"not a longer name", L"C:\\Program Files\\Korvath Calculator Tools",
     L"C:\\Program Files\\Korvath Calculator Tools"},
    {"not a quoted entry that holds it after a semicolon", L"\"C:\\Old;" + Folder + L"\"",
     L"\"C:\\Old;" + Folder + L"\""},
};

TEST(PathList, TakesTheFolderOff)
{
    SetTestVariable();
    for (const EditCase &row : RemoveCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(WithoutFolder(row.Path, Folder), row.Expected);
    }
}

// Longer than NSIS's strings, of 1024 characters, and than the 2047 that some PATH editors keep.
std::wstring LongPath()
{
    std::wstring path = L"%SystemRoot%\\system32";
    for (int index = 0; index < 300; ++index)
        path += L";D:\\Tools\\Tool number " + std::to_wstring(index);
    return path;
}

TEST(PathList, TakingOffGivesBackThePathAddedTo)
{
    struct RoundCase
    {
        const char *Name;
        std::wstring Path;
        std::wstring Folder;
    };
    const RoundCase cases[] = {
        {"no PATH", L"", Folder},
        {"one entry", L"C:\\Windows", Folder},
        {"a closing separator", L"C:\\Windows;", Folder},
        {"two closing separators", L"C:\\Windows;;", Folder},
        {"variables and a quoted entry", L"%USERPROFILE%\\bin;\"C:\\a;b\";C:\\Tools", Folder},
        {"a PATH of over 7000 characters", LongPath(), Folder},
        {"a folder with a semicolon in its name, added quoted", L"C:\\Windows", L"D:\\Korvath; Calculator"},
    };
    for (const RoundCase &row : cases) {
        SCOPED_TRACE(row.Name);
        const std::wstring added = WithFolder(row.Path, row.Folder);
        EXPECT_NE(added, row.Path);
        EXPECT_EQ(WithFolder(added, row.Folder), added);
        EXPECT_EQ(WithoutFolder(added, row.Folder), row.Path);
    }
}

} // namespace
