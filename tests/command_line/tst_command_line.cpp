// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program answers it: --help and --version print and
// end it without a display, an option nobody knows ends it with the usage on
// standard error, Qt's own options stay Qt's, and the manual page lists the
// options --help does.

#include "ui/platform/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>
#endif

#include "program_info.h"

namespace {

struct TRun {
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

#ifdef Q_OS_UNIX
// Started by posix_spawn rather than QProcess, whose way of starting a
// process QEMU's user mode, which runs the arm64 build's tests, refuses. A
// program that showed its window instead of ending runs until CTest's limit.
TRun Run(const QStringList& command, const QProcessEnvironment& environment)
{
    QTemporaryFile output;
    QTemporaryFile errors;
    TRun run;
    if (!output.open() || !errors.open()) {
        run.Errors = QStringLiteral("(no temporary file: %1)").arg(output.errorString());
        return run;
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.handle(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.handle(), STDERR_FILENO);
    // Both lists end with a null pointer, as exec takes them.
    std::vector<QByteArray> texts;
    for (const QString& argument : command) texts.push_back(argument.toLocal8Bit());
    const auto firstVariable = std::ssize(texts);
    for (const QString& variable : environment.toStringList()) texts.push_back(variable.toLocal8Bit());
    std::vector<char*> arguments;
    std::vector<char*> variables;
    for (qsizetype i = 0; i < std::ssize(texts); ++i)
        (i < firstVariable ? arguments : variables).push_back(texts[i].data());
    arguments.push_back(nullptr);
    variables.push_back(nullptr);

    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        run.Errors = QStringLiteral("(not started: %1)").arg(QString::fromLocal8Bit(std::strerror(failed)));
        return run;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return run;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child wrote through the files' own descriptors, and moved them on.
    output.seek(0);
    errors.seek(0);
    run.Output = QString::fromLocal8Bit(output.readAll());
    run.Errors = QString::fromLocal8Bit(errors.readAll());
    return run;
}
#else
TRun Run(QStringList command, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(command.takeFirst(), command);
    TRun run;
    if (!program.waitForFinished(-1)) {
        run.Errors = QStringLiteral("(did not end: %1)").arg(program.errorString());
        return run;
    }
    run.ExitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.Output = QString::fromLocal8Bit(program.readAllStandardOutput()).replace(QStringLiteral("\r\n"), "\n");
    run.Errors = QString::fromLocal8Bit(program.readAllStandardError()).replace(QStringLiteral("\r\n"), "\n");
    return run;
}
#endif

// Runs the program with `arguments`, in the C locale (Qt's texts in English).
// Without `display` it has none at all; with one, on Linux, Qt's offscreen
// platform.
TRun RunProgram(const QStringList& arguments, bool display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LANG", "LC_MESSAGES"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
#ifndef Q_OS_WIN
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#else
    Q_UNUSED(display)
#endif

    QStringList command = QString::fromUtf8(KICKORA_PROGRAM_EMULATOR).split(u' ', Qt::SkipEmptyParts);
    command.append(QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(KICKORA_PROGRAM)));
    command.append(arguments);
    return Run(command, environment);
}

QString VersionLine() { return QStringLiteral("Kickora %1\n").arg(QString::fromLatin1(KickoraVersion)); }

const QString UsageHeading = QStringLiteral("Usage: ");

#ifdef KICKORA_MANUAL_PAGE
// The names of each option a help text lists: "-h, --help", "--help-all"...
QStringList HelpOptionNames(const QString& help)
{
    QStringList names;
    static const QRegularExpression line(QStringLiteral("^  (-\\S.*?)  +\\S"), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(help); match.hasNext();) names.append(match.next().captured(1));
    return names;
}
#endif

}  // namespace

class TCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void informationIsFoundAmongQtsOptions_data();
    void informationIsFoundAmongQtsOptions();
    void programAnswers_data();
    void programAnswers();
    void manualPageListsTheOptionsOfTheHelp();
};

void TCommandLineTest::informationIsFoundAmongQtsOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asks");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("--help-all") << QStringList{"--help-all"} << true;
    QTest::newRow("-v") << QStringList{"-v"} << true;
    QTest::newRow("--version after Qt's options")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "--version"} << true;
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << false;
    QTest::newRow("a file") << QStringList{"match.txt"} << false;
    // Qt's own options are words after one dash; their letters are no options.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << false;
    QTest::newRow("-platformtheme") << QStringList{"-platformtheme", "gtk3"} << false;
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "800x400+0+0"} << false;
}

void TCommandLineTest::informationIsFoundAmongQtsOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, asks);
    arguments.prepend(QStringLiteral("kickora"));
    QCOMPARE(AsksForInformation(arguments), asks);
}

void TCommandLineTest::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QStringList>("saidAsError");

    const QString version = VersionLine();
    // Windows adds -? before them.
    const QStringList help{UsageHeading, "-h, --help ", "  --help-all ", "  -v, --version "};
    const QString unknown = QStringLiteral("Kickora: Unknown option 'bogus'.\n\nUsage: ");

    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << help << QStringList{};
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << help << QStringList{};
    QTest::newRow("--help-all: Qt's options too")
        << QStringList{"--help-all"} << false << 0 << QStringList{UsageHeading, "  --platform ", "  --reverse "}
        << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << QStringList{version} << QStringList{};
    QTest::newRow("-v after a Qt option")
        << QStringList{"-reverse", "-v"} << false << 0 << QStringList{version} << QStringList{};
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << true << 1 << QStringList{}
                                       << QStringList{unknown, "  -v, --version "};
    QTest::newRow("an unknown option beside --help")
        << QStringList{"--help", "--bogus"} << false << 1 << QStringList{} << QStringList{unknown};
    // Qt takes its own options before the program looks for unknown ones.
    QTest::newRow("an unknown option among Qt's")
        << QStringList{"-reverse", "-style", "fusion", "--bogus"} << true << 1 << QStringList{} << QStringList{unknown};
}

void TCommandLineTest::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QStringList, printed);
    QFETCH(QStringList, saidAsError);

    const TRun run = RunProgram(arguments, display);
    const QString said = QStringLiteral("printed:\n%1\nas errors:\n%2").arg(run.Output, run.Errors);
    QVERIFY2(run.ExitCode == exitCode, qPrintable(QStringLiteral("exit code %1, %2").arg(run.ExitCode).arg(said)));
    for (const QString& text : printed) QVERIFY2(run.Output.contains(text), qPrintable(text + u'\n' + said));
    for (const QString& text : saidAsError) QVERIFY2(run.Errors.contains(text), qPrintable(text + u'\n' + said));
    // What is asked for goes to the output, what was wrong to the errors only.
    if (printed.isEmpty()) QVERIFY2(run.Output.isEmpty(), qPrintable(said));
    if (saidAsError.isEmpty()) QVERIFY2(!run.Errors.contains(QStringLiteral("Kickora:")), qPrintable(said));
    if (printed.contains(VersionLine())) QCOMPARE(run.Output, VersionLine());
#ifndef Q_OS_WIN
    // The program's own description is Russian in every language. (A Windows
    // program writes in the code page of its locale, which in C has no
    // Cyrillic letters.)
    if (printed.contains(UsageHeading))
        QVERIFY2(run.Output.contains(QStringLiteral("Kickora вычисляет")), qPrintable(said));
#endif
}

void TCommandLineTest::manualPageListsTheOptionsOfTheHelp()
{
#ifndef KICKORA_MANUAL_PAGE
    QSKIP("The manual page is installed on Linux only");
#else
    QFile page(QStringLiteral(KICKORA_MANUAL_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.errorString()));
    const QString roff = QString::fromUtf8(page.readAll());
    // Each option is an indented paragraph: its names in bold, then its
    // description, which is not a request of the page's own.
    const qsizetype section = roff.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    QVERIFY(section >= 0);
    const QString options = roff.mid(section, roff.indexOf(QStringLiteral("\n.SH "), section + 1) - section);
    QStringList listed;
    static const QRegularExpression entry(QStringLiteral("^\\.TP\\n\\.B (.*)\\n(.*)$"),
                                          QRegularExpression::MultilineOption);
    for (auto match = entry.globalMatch(options); match.hasNext();) {
        const auto found = match.next();
        listed.append(found.captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-")));
        QVERIFY2(!found.captured(2).isEmpty() && !found.captured(2).startsWith(u'.'),
                 qPrintable(listed.last() + QStringLiteral(" has no description")));
    }

    // The descriptions are Qt's, worded by each version of Qt its own way
    // («Displays help including Qt specific options.» in 6.4, «Displays
    // help, including generic Qt options.» in 6.8): the page has 6.4's.
    const TRun help = RunProgram({QStringLiteral("--help")}, false);
    QCOMPARE(help.ExitCode, 0);
    QCOMPARE(listed, HelpOptionNames(help.Output));
#endif
}

QTEST_GUILESS_MAIN(TCommandLineTest)
#include "tst_command_line.moc"
