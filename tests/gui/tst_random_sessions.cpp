// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Long random sessions of the real main window, every compute request
// checked against the prediction core (random_session.h says what is done
// and checked). CTest runs the fixed seeds below and one fresh seed each time.
//
//   KICKORA_MONKEY_SEED=<seed> tst_random_sessions freshSeed   replays a seed
//   KICKORA_MONKEY_STEPS=<steps>                                steps per seed

#include <random>

#include <QElapsedTimer>

#include "Unit2.h"
#include "Unit3.h"
#include "tests/gui/random_session.h"

namespace {

constexpr int DefaultSteps = 2000;

int StepsPerSeed()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("KICKORA_MONKEY_STEPS", &ok);
    return ok && steps > 0 ? steps : DefaultSteps;
}

// Offscreen windows can neither be raised nor grab the keyboard, and Qt says
// so each time a popup opens: thousands of lines that would drown the rest.
QtMessageHandler testHandler = nullptr;
void DropOffscreenNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support"))) testHandler(type, context, message);
}

std::uint64_t FreshSeed()
{
    bool ok = false;
    const std::uint64_t replayed = qEnvironmentVariable("KICKORA_MONKEY_SEED").toULongLong(&ok);
    if (ok) return replayed;
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

}  // namespace

class TRandomSessionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(DropOffscreenNoise);
        // As at start-up: the dialogs exist beside the main window, hidden.
        Form2 = new TForm2;
        Form3 = new TForm3;
    }
    void cleanupTestCase()
    {
        delete Form3;
        delete Form2;
        Form2 = nullptr;
        Form3 = nullptr;
        qInfo("In all: %s", qPrintable(totals_.Summary()));
        qInstallMessageHandler(testHandler);
    }

    void fixedSeeds_data()
    {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1, 3, 4, 5}) QTest::addRow("seed %llu", seed) << seed;
        // Seeds that found a fault, kept beside its fix.
        // Text committed by an input method reached the numeric fields past
        // the digit filter at step 3 (fixed in ui/widgets/digit_filter.cpp).
        QTest::newRow("seed 19, input method text") << quint64{19};
    }
    void fixedSeeds()
    {
        QFETCH(quint64, seed);
        RunSeed(seed);
    }

    void freshSeed() { RunSeed(FreshSeed()); }

private:
    void RunSeed(std::uint64_t seed)
    {
        const int steps = StepsPerSeed();
        qInfo("seed %llu: %d steps, decimal separator %s; replay with KICKORA_MONKEY_SEED=%llu", qulonglong(seed),
              steps, qPrintable(TMainWindowFixture::ExpectedDecimalPoint()), qulonglong(seed));
        QElapsedTimer timer;
        timer.start();
        TRandomSessions sessions(seed);
        const QString failure = sessions.Run(steps);
        totals_ += sessions.Counts();
        qInfo("seed %llu: %s in %.1f s", qulonglong(seed), qPrintable(sessions.Counts().Summary()),
              static_cast<double>(timer.elapsed()) / 1000);
        if (!failure.isEmpty()) {
            qInfo().noquote() << failure;
            QFAIL(qPrintable(failure.section(u'\n', 0, 0)));
        }
    }

    TSessionCounts totals_;
};

QTEST_MAIN(TRandomSessionsTest)
#include "tst_random_sessions.moc"
