#include "ui/MainUnit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvath Calculator"));
    TMainWindow mainWindow;
    mainWindow.show();
    return application.exec();
}
