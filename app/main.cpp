#include "cli/CommandLine.h"
#include "ui/MainUnit.h"
#include "ui/StartUp.h"

#ifdef _WIN32
#include "app/ConsoleText.h"
#include "app/ParentConsole.h"
#endif

#include <QApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral(CALC_EXECUTABLE));
    QApplication::setApplicationVersion(QStringLiteral(CALC_VERSION));
    QApplication::setApplicationDisplayName(QStringLiteral("Korvath Calculator"));
    if (argc > 1) {
        // Arguments are a question for the terminal: it is answered there, without a window or a display.
        std::ostream *out = &std::cout, *err = &std::cerr;
#ifdef _WIN32
        UseParentConsole();
        TConsoleText consoleOut(stdout, std::cout), consoleErr(stderr, std::cerr);
        out = &consoleOut.Stream();
        err = &consoleErr.Stream();
#endif
        const QCoreApplication application(argc, argv);
        return AnswerCommandLine(QCoreApplication::arguments(), *out, *err);
    }

    const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
    // The task bar and the window switcher find the program's name and icon through its desktop entry.
    QApplication::setDesktopFileName(QStringLiteral(CALC_APP_ID));
    TMainWindow mainWindow;
    mainWindow.show();
    return application->exec();
}
