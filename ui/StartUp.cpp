#include "ui/StartUp.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A message Qt logged while the application object was being built. The context's texts are Qt's static strings.
struct HeldMessage
{
    QtMsgType Type;
    const char *File;
    int Line;
    const char *Function;
    const char *Category;
    QString Text;
};

// Message handlers are plain functions, so what they share with StartApplication lives here, for its duration.
QtMessageHandler QtHandler = nullptr;
std::vector<HeldMessage> HeldMessages;

// Without a display Qt warns twice, then ends with a fatal message, a core dump and advice to reinstall. The
// warnings are held until the platform is up; the fatal message becomes one line and a plain exit.
void HoldOrExit(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        Print(stderr, QApplication::applicationName() +
                          QStringLiteral(": no display to show the window on: run it from a desktop session "
                                         "(DISPLAY or WAYLAND_DISPLAY unset or unreachable).\n"));
        std::_Exit(EXIT_FAILURE);
    }
    HeldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int &argc, char **argv)
{
    QtHandler = qInstallMessageHandler(HoldOrExit);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(QtHandler);
    for (const HeldMessage &message : HeldMessages)
        QtHandler(message.Type, QMessageLogContext(message.File, message.Line, message.Function, message.Category),
                  message.Text);
    HeldMessages.clear();
    return application;
}
