#include "ui/MainUnit.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Korvath Calculator"));
    // The form names the Windows face; Liberation Sans has its metrics closest, where DejaVu Sans would clip.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    TMainWindow mainWindow;
    mainWindow.show();
    return application.exec();
}
