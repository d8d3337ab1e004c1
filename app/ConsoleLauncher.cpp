// korvath-calculator.com, the console twin of the window program korvath-calculator.exe beside it. cmd and
// PowerShell find a .com before an .exe of the same name, so a command typed in a terminal comes here: this starts
// the .exe on the terminal's own standard handles, waits for it and passes its exit status on, as a console program
// does. Without arguments it opens the window and gives the prompt back at once, as Windows' window programs do
// when typed in a terminal.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

// The window program beside this one, wherever the two were put.
std::wstring WindowProgram()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // The path may be longer than MAX_PATH; a buffer too short comes back filled to its last character.
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    return path.substr(0, path.rfind(L'\\') + 1) + L"" CALC_WINDOW_PROGRAM;
}

// The command line after this program's own name, exactly as it was typed. Passed on untouched, it reaches the
// window program as the same arguments, whatever quotes and backslashes they hold: nothing is split and quoted
// again. The name ends as the C runtime ends argv[0]: at the closing quote, or at the first blank.
const wchar_t *ArgumentsTyped(const wchar_t *commandLine)
{
    const wchar_t *rest = commandLine;
    if (*rest == L'"') {
        do
            ++rest;
        while (*rest != L'\0' && *rest != L'"');
        if (*rest == L'"')
            ++rest;
    } else {
        while (*rest != L'\0' && *rest != L' ' && *rest != L'\t')
            ++rest;
    }
    while (*rest == L' ' || *rest == L'\t')
        ++rest;
    return rest;
}

// One line on standard error: through the console's wide characters there, or as UTF-8 to a file or a pipe.
void Complain(const std::wstring &line)
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
    WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// The system's own words for why the window program did not start, which end with a line end.
int CannotStart(const std::wstring &program)
{
    const DWORD fault = GetLastError();
    wchar_t *reason = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   fault, 0, reinterpret_cast<wchar_t *>(&reason), 0, nullptr);
    Complain(L"" CALC_EXECUTABLE ": cannot start " + program + L": " +
             (reason != nullptr ? reason : L"error " + std::to_wstring(fault) + L"\r\n"));
    LocalFree(reason);
    return EXIT_FAILURE;
}

// A job that ends the window program when this one ends in any way: by Ctrl+C or Ctrl+Break, whose default handling
// ends a console program, by the console window closed, or by another program's hand.
HANDLE JobEndingWithThisProgram()
{
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

// The window: started on its own, with none of the terminal's handles, and left running.
int OpenWindow(const std::wstring &program, std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return CannotStart(program);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return EXIT_SUCCESS;
}

// A command: answered on this program's standard handles while this program waits, and its status passed on.
int Answer(const std::wstring &program, std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const HANDLE job = JobEndingWithThisProgram();
    // Started held, so that it is in the job before it runs a single instruction.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, nullptr,
                        &startup, &started))
        return CannotStart(program);
    // Where no job could be made, the .exe still answers; it only loses its end with this program.
    AssignProcessToJobObject(job, started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = EXIT_FAILURE;
    GetExitCodeProcess(started.hProcess, &status);
    return static_cast<int>(status);
}

} // namespace

int main()
{
    const std::wstring program = WindowProgram();
    const std::wstring arguments = ArgumentsTyped(GetCommandLineW());
    const std::wstring commandLine = L'"' + program + L'"';
    if (arguments.empty())
        return OpenWindow(program, commandLine);
    return Answer(program, commandLine + L' ' + arguments);
}
