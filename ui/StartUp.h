// What happens before the window opens: a start where no window can be shown ends with one line rather than with
// Qt's abort.
#pragma once

#include <memory>

class QApplication;

/// The application object. Where no window can be shown it prints one line saying so and exits with status 1.
std::unique_ptr<QApplication> StartApplication(int &argc, char **argv);
