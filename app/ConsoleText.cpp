#include "app/ConsoleText.h"

#include <io.h>
#include <windows.h>

#include <string>

namespace {

// Collects the text a line at a time and writes each whole line as wide characters; a character whose UTF-8 bytes
// are cut at the end of what was written waits for the rest of them.
class TConsoleBuffer : public std::streambuf
{
public:
    explicit TConsoleBuffer(HANDLE console) : Console(console) {}
    ~TConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type character) override
    {
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            Pending.push_back(traits_type::to_char_type(character));
            if (character == '\n')
                sync();
        }
        return traits_type::not_eof(character);
    }

    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        Pending.append(text, static_cast<std::size_t>(count));
        if (Pending.find('\n') != std::string::npos)
            sync();
        return count;
    }

    int sync() override
    {
        std::size_t whole = Pending.size();
        std::size_t lead = whole;
        while (lead > 0 && (static_cast<unsigned char>(Pending[lead - 1]) & 0xC0) == 0x80)
            --lead;
        if (lead > 0) {
            const auto first = static_cast<unsigned char>(Pending[lead - 1]);
            const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
            if (whole - (lead - 1) < length)
                whole = lead - 1;
        }
        if (whole == 0)
            return 0;
        const int units = MultiByteToWideChar(CP_UTF8, 0, Pending.data(), static_cast<int>(whole), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(units), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, Pending.data(), static_cast<int>(whole), wide.data(), units);
        DWORD written = 0;
        WriteConsoleW(Console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        Pending.erase(0, whole);
        return 0;
    }

private:
    HANDLE Console;
    std::string Pending;
};

// The console file leads to, or none: the C runtime's handle, which the parent's console may have been opened on.
HANDLE ConsoleOf(std::FILE *file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

TConsoleText::TConsoleText(std::FILE *file, std::ostream &stream) : Fallback(stream)
{
    if (const HANDLE console = ConsoleOf(file)) {
        Buffer = std::make_unique<TConsoleBuffer>(console);
        Console = std::make_unique<std::ostream>(Buffer.get());
    }
}

TConsoleText::~TConsoleText()
{
    if (Console)
        Console->flush();
}
