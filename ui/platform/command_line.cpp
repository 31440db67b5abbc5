// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "program_info.h"
#include "ui/platform/qt_translations.h"

namespace {

// The program's own texts are Russian; the options' descriptions and the
// headings are Qt's, in the user's language as Qt's other texts are.
class TOptionParser {
public:
    TOptionParser()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Kickora"));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(KickoraVersion));
        parser_.setApplicationDescription(
            QStringLiteral("Kickora вычисляет, насколько вероятна победа каждой из двух команд в футбольном "
                           "матче,\nпо нескольким сведениям о каждой из них, введённым в окне программы."));
        // Qt's own options are single-dash words: read as runs of letters,
        // -reverse would hold a -v.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addHelpOption();
        parser_.addVersionOption();
    }

    // Whether the arguments ask for a text to print; options that are not
    // Kickora's are passed over, as Qt's own are still among them.
    bool AsksForInformation(const QStringList& arguments)
    {
        parser_.parse(arguments);
        return parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")) ||
               parser_.isSet(QStringLiteral("version"));
    }

    // Whether every option is Kickora's (once Qt has taken out its own).
    bool Parse(const QStringList& arguments) { return parser_.parse(arguments); }

    // Prints what the arguments ask for and ends the program, or ends it as
    // Refuse() does; returns when they ask for nothing.
    void Answer(const QStringList& arguments)
    {
        if (!Parse(arguments)) Refuse();
        // Qt's own answer to the help and version options, --help-all's list
        // of Qt's options included.
        parser_.process(arguments);
    }

    // Says what was wrong with the last arguments parsed, and the usage, and
    // ends the program.
    [[noreturn]] void Refuse() const
    {
        const QString text = parser_.errorText() + QStringLiteral("\n\n") + parser_.helpText();
        if (HasOutput()) {
            // As Qt words its own errors.
            std::fputs(qPrintable(QCoreApplication::applicationName() + QStringLiteral(": ") + text), stderr);
        } else {
            QMessageBox::critical(nullptr, QCoreApplication::applicationName(), text);
        }
        std::exit(EXIT_FAILURE);
    }

private:
    // The rule by which Qt prints its help or shows it in a box.
    static bool HasOutput()
    {
#ifdef Q_OS_WIN
        if (GetConsoleWindow() != nullptr) return true;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        GetStartupInfoW(&startup);
        return (startup.dwFlags & STARTF_USESTDHANDLES) != 0;
#else
        return true;
#endif
    }

    QCommandLineParser parser_;
};

}  // namespace

bool AsksForInformation(const QStringList& arguments) { return TOptionParser().AsksForInformation(arguments); }

void AnswerInformationOptions(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!AsksForInformation(arguments)) return;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt's texts in the user's language and the list of Qt's options need an
    // application, which on Linux is made offscreen, as nothing is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QApplication application(argc, argv);
    LoadQtTranslations();
    TOptionParser().Answer(QCoreApplication::arguments());
}

void RefuseUnknownOptions()
{
    TOptionParser parser;
    if (parser.Parse(QCoreApplication::arguments())) return;
    LoadQtTranslations();
    parser.Refuse();
}
