// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the font configuration ahead of Qt, and naming the installed family
// the desktop draws a missing one in: text must come out in the same font Qt
// would have picked by itself.

#include <atomic>
#include <thread>

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include "ui/platform/font_configuration.h"

class TFontConfigurationTest : public QObject {
    Q_OBJECT
private slots:
    void standInIsTheFontQtWouldDraw_data()
    {
        QTest::addColumn<QString>("family");
        for (const char* family :
             {"Arial", "Helvetica", "Times New Roman", "Courier New", "MS Sans Serif", "No Such Family", "DejaVu Sans"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    void standInIsTheFontQtWouldDraw()
    {
        QFETCH(QString, family);
        const QString standIn = InstalledStandIn(family);
#ifdef Q_OS_WIN
        // Text is not drawn through fontconfig: a family stays as it is named.
        QCOMPARE(standIn, family);
#else
        QVERIFY2(QFontDatabase::hasFamily(standIn), qPrintable(standIn));
#endif
        for (int pixels : {10, 15}) {
            QFont asked(family);
            asked.setPixelSize(pixels);
            QFont named(standIn);
            named.setPixelSize(pixels);
            QCOMPARE(QFontInfo(named).family(), QFontInfo(asked).family());
        }
    }

    // Waiting again, as a second window might, finds the reader done. A wait
    // that never returned is reported here, not left to the test's time-out.
    void secondWaitReturns()
    {
        auto load = std::make_shared<TFontConfigurationLoad>();
        load->Wait();
        auto returned = std::make_shared<std::atomic_bool>(false);
        std::thread second([load, returned] {
            load->Wait();
            *returned = true;
        });
        const bool done = QTest::qWaitFor([&] { return returned->load(); }, 60'000);
        if (done) {
            second.join();
        } else {
            second.detach();  // it holds what it uses
        }
        QVERIFY2(done, "a second wait did not return");
    }
};

int main(int argc, char* argv[])
{
    // As the program starts: the configuration is read while Qt starts up.
    TFontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    fontConfiguration.Wait();
    TFontConfigurationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_font_configuration.moc"
