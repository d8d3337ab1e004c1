// A Windows console reads the bytes a program writes in its own code page, which is seldom UTF-8: the program's
// texts, which are UTF-8 (the working's ×, ÷ and →), go to it as wide characters instead. To a file or a pipe they
// go as the bytes they are.
#pragma once

#include <cstdio>
#include <memory>
#include <ostream>

class TConsoleText
{
public:
    /// Writes through the console when file (stdout or stderr) leads to one, otherwise through stream.
    TConsoleText(std::FILE *file, std::ostream &stream);
    ~TConsoleText();

    std::ostream &Stream() { return Console ? *Console : Fallback; }

private:
    std::ostream &Fallback;
    std::unique_ptr<std::streambuf> Buffer;
    std::unique_ptr<std::ostream> Console;
};
