// What happens before the window opens: arguments are answered in the terminal without a display, and a start
// where no window can be shown ends with one line rather than with Qt's abort.
#pragma once

#include <QStringList>

#include <memory>

class QApplication;

/// Answers the arguments of a start from a terminal: prints the usage, the version or a one-line error and gives
/// the exit status. Needs a QCoreApplication and no display.
int AnswerCommandLine(const QStringList &arguments);

/// The application object. Where no window can be shown it prints one line saying so and exits with status 1.
std::unique_ptr<QApplication> StartApplication(int &argc, char **argv);
