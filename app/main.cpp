#include "cli/CommandLine.h"
#include "cli/LanguageOption.h"
#include "ui/MainUnit.h"
#include "ui/StartUp.h"

#ifdef _WIN32
#include "app/ConsoleText.h"
#include "app/ParentConsole.h"
#endif

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(CALC_EXECUTABLE));
    QApplication::setApplicationVersion(QStringLiteral(CALC_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvath Calculator"));
    // Which application to make is decided before one exists, from the bare arguments; an application's own are
    // read again afterwards, since on Windows only they carry every character typed.
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given.append(QString::fromLocal8Bit(argv[i]));
    const LanguageOption early = TakeLanguageOption(given);
    if (early.Rest.size() > 1 || early.Unknown || early.Repeated) {
        // Arguments are a question for the terminal: it is answered there, without a window or a display.
        std::ostream *out = &std::cout, *err = &std::cerr;
#ifdef _WIN32
        UseParentConsole();
        TConsoleText consoleOut(stdout, std::cout), consoleErr(stderr, std::cerr);
        out = &consoleOut.Stream();
        err = &consoleErr.Stream();
#endif
        const QCoreApplication application(argc, argv);
        const LanguageOption language = TakeLanguageOption(QCoreApplication::arguments());
        if (!InstallLanguageOption(language, *err))
            return EXIT_FAILURE;
        return AnswerCommandLine(language.Rest, *out, *err);
    }

    const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
    InstallLanguageOption(TakeLanguageOption(QCoreApplication::arguments()), std::cerr);
    // The task bar and the window switcher find the program's name and icon through its desktop entry.
    QApplication::setDesktopFileName(QStringLiteral(CALC_APP_ID));
    TMainWindow mainWindow;
    mainWindow.show();
    return application->exec();
}
