// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The about dialog's link, on Windows: the address goes to the shell, which
// opens it with the user's default handler for web addresses. Here that
// handler is url_recorder.exe, which writes down the address it is given.
// Registering it changes the system's handler for https (and the test
// restores it), so this runs only in a Wine prefix made for the test run.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "Unit3.h"
#include "tests/wait_until.h"

namespace {
// Wine reads the handlers of the machine's classes only.
const QString CommandKey = QStringLiteral("HKEY_CLASSES_ROOT\\https\\shell\\open\\command");
const QString DefaultValue = QStringLiteral(".");
}  // namespace

class TShellLinkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(record_.isValid());
        const QString recorder =
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/url_recorder.exe"));
        QVERIFY2(QFile::exists(recorder), qPrintable(recorder));
        QSettings command(CommandKey, QSettings::NativeFormat);
        previousCommand_ = command.value(DefaultValue);
        command.setValue(DefaultValue,
                         QStringLiteral("\"%1\" \"%2\" \"%3\"").arg(recorder, RecordFile(), QStringLiteral("%1")));
        command.sync();
        QCOMPARE(command.status(), QSettings::NoError);
    }
    void cleanupTestCase() { QSettings(CommandKey, QSettings::NativeFormat).setValue(DefaultValue, previousCommand_); }

    void linkOpensTheFeedbackPageThroughTheShell()
    {
        TForm3 dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
        // The shell starts the handler as a program of its own.
        WaitUntil([&] { return Recorded() == QStringLiteral("https://kickora.org/feedback"); });
        QCOMPARE(Recorded(), QStringLiteral("https://kickora.org/feedback"));
        QVERIFY(dialog.isVisible());
    }

private:
    QString RecordFile() const { return QDir::toNativeSeparators(record_.filePath(QStringLiteral("opened.txt"))); }
    QString Recorded() const
    {
        QFile record(RecordFile());
        return record.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(record.readAll()) : QString();
    }

    QTemporaryDir record_;
    QVariant previousCommand_;
};

QTEST_MAIN(TShellLinkTest)
#include "tst_shell_link.moc"
