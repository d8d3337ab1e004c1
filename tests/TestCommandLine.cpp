// The program started from a terminal: what it prints and the status it ends with, with and without a display.
#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void Answers_data();
    void Answers();
};

void TestCommandLine::Answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // "NAME=value" sets, "NAME" removes
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString version = QStringLiteral("korvath-calculator " CALC_VERSION "\n");
    const QString noDisplay = "korvath-calculator: no display to show the window on: run it from a desktop session "
                              "(DISPLAY or WAYLAND_DISPLAY unset or unreachable).\n";
    const QStringList noServer{"DISPLAY", "WAYLAND_DISPLAY"};
    QTest::newRow("--version") << QStringList{"--version"} << noServer << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << noServer << 0 << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << noServer << 0
                            << "Usage: " CALC_PROGRAM " [options]\n"
                               "Korvath Calculator: without arguments, it opens its window.\n"
                               "\n"
                               "Options:\n"
                               "  -h, --help     Show this help.\n"
                               "  -v, --version  Show the program's name and version.\n"
                            << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << noServer << 1 << ""
                                    << "korvath-calculator: Unknown option 'colour'.\n";
    QTest::newRow("an end of options, then nothing") << QStringList{"--"} << noServer << 1 << ""
                                                     << "korvath-calculator: nothing to do; try --help.\n";
    QTest::newRow("unexpected argument") << QStringList{"fireball"} << noServer << 1 << ""
                                         << "korvath-calculator: unexpected argument 'fireball'.\n";
    QTest::newRow("no X display") << QStringList{} << noServer + QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << ""
                                  << noDisplay;
    QTest::newRow("no Wayland compositor")
        << QStringList{} << noServer + QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=" + QDir::tempPath()}
        << 1 << "" << noDisplay;
}

void TestCommandLine::Answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environment) {
        if (variable.contains(u'='))
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        else
            variables.remove(variable);
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(CALC_PROGRAM), arguments);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    QCOMPARE(program.exitCode(), exitStatus);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
