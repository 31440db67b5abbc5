// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The help and about dialogs on their own: frame, texts, modal showing, the
// Ok button and the feedback link.

#include "Unit2.h"
#include "Unit3.h"
#include "tests/modal_windows.h"
#include "tests/wait_until.h"
#include "ui/platform/window_font.h"
#include "ui/widgets/palette_looks.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<QDialog> MakeDialog(const QString& name, QWidget* parent = nullptr)
{
    if (name == QLatin1String("Form2")) return std::make_unique<TForm2>(parent);
    return std::make_unique<TForm3>(parent);
}

// "MS Sans Serif", or the font of Arial's widths that stands in for it.
bool DesignedFontInstalled()
{
    return QStringList{"MS Sans Serif", "Arial", "Liberation Sans"}.contains(WindowFontFamily());
}

QString LabelText(const QDialog& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

}  // namespace

// Stands in for the desktop's URL handler so that no browser starts.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

class TDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void frame_data();
    void frame();
    void wholeTextShows_data();
    void wholeTextShows();
    void showsModallyTheSameEachTime_data();
    void showsModallyTheSameEachTime();
    void helpText();
    void aboutTexts();
    void aboutBoxIsDescribedInFull();
    void aboutImageIsTheUnstretchedIcon();
    void okButtonClosesAboutDialog();
    void feedbackLinkLooksLikeALink();
    void feedbackLinkClickOpensFeedbackPage();
    void feedbackLinkIgnoresClicksThatEndElsewhere();
    void screenReaderReadsEveryText_data();
    void screenReaderReadsEveryText();
    void screenReaderOpensTheFeedbackLink();
};

void TDialogsTest::frame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("control");  // the control whose place tells the layout held
    QTest::addColumn<QRect>("controlGeometry");
    QTest::newRow("help") << "Form2" << QSize(279, 159) << "Label1" << QRect(8, 8, 257, 143);
    QTest::newRow("about") << "Form3" << QSize(205, 202) << "Button1" << QRect(56, 168, 81, 25);
}

void TDialogsTest::frame()
{
    QFETCH(QString, name);
    QFETCH(QSize, clientSize);
    QFETCH(QString, control);
    QFETCH(QRect, controlGeometry);
    // Qt would centre a dialog with a parent on that parent; these open in
    // the middle of the screen even then.
    QWidget mainWindow;
    mainWindow.setGeometry(10, 10, 120, 80);
    mainWindow.show();
    const auto dialog = MakeDialog(name, &mainWindow);
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Справка"));

    QCOMPARE(dialog->font().family(), WindowFontFamily());
    QCOMPARE(dialog->font().pixelSize(), 11);

    // Only the close box in the title bar.
    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // Centred on the desktop, not on the main window, at every showing; the
    // frame, where the platform draws one (Windows), is centred with it.
    for (int showing = 0; showing < 2; ++showing) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

        // Fixed size: nothing can resize the client area. In "MS Sans Serif"
        // or the stand-in the project installs it is the given size; only a
        // wider font, where neither is installed, needs more lines and makes
        // the dialog taller.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->size(), dialog->minimumSize());
        QVERIFY(!dialog->isSizeGripEnabled());
        const QRect placed = dialog->findChild<QWidget*>(control)->geometry();
        if (DesignedFontInstalled()) {
            QCOMPARE(dialog->size(), clientSize);
            QCOMPARE(placed, controlGeometry);
        } else {
            QCOMPARE(dialog->width(), clientSize.width());
            QVERIFY(dialog->height() >= clientSize.height());
            QCOMPARE(placed.x(), controlGeometry.x());
        }
        const QPoint offCentre = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
        dialog->hide();
        dialog->move(0, 0);
    }
}

void TDialogsTest::wholeTextShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << "Form2";
    QTest::newRow("about") << "Form3";
}

// Whatever font the desktop puts in place of "MS Sans Serif". The texts are
// measured when the dialog first shows, so the layout is read after that.
void TDialogsTest::wholeTextShows()
{
    QFETCH(QString, name);
    const auto dialog = MakeDialog(name);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QRect client = dialog->rect();
    for (const QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->objectName()));
        else if (!label->text().isEmpty())
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->objectName()));
    }
    // Nothing overlaps: the text stays readable.
    const auto controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + QLatin1Char('/') + controls[j]->objectName()));
        }
    }
}

void TDialogsTest::showsModallyTheSameEachTime_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("textLabel");
    QTest::newRow("help") << "Form2"
                          << "Label1";
    QTest::newRow("about") << "Form3"
                           << "Label5";
}

void TDialogsTest::showsModallyTheSameEachTime()
{
    QFETCH(QString, name);
    QFETCH(QString, textLabel);
    const auto dialog = MakeDialog(name);
    QPointer<QDialog> alive = dialog.get();
    const QString text = LabelText(*dialog, qPrintable(textLabel));

    for (int showing = 0; showing < 2; ++showing) {
        QWidget* modal = nullptr;
        QString shownText;
        RunWithModals([&] { dialog->exec(); },
                      [&](QWidget& w) {
                          modal = &w;
                          shownText = LabelText(*dialog, qPrintable(textLabel));
                      });
        QCOMPARE(modal, dialog.get());
        QCOMPARE(shownText, text);
        QVERIFY(dialog->isHidden());
        QVERIFY(alive);  // hidden, not destroyed
    }
}

void TDialogsTest::helpText()
{
    TForm2 dialog;
    const QString expected =
        QStringLiteral("Kickora (Kickorama, футбольный проноз) - программа для вычисления наиболее вероятного "
                       "победителя футбольного матча на основе статистики выступлений, уровня, места в турнирной "
                       "таблице, разницы дней с последней игрой и количеством отсутствующих игроков сравниваемых "
                       "команд.") +
        QStringLiteral("                                    ")  // 36 blanks
        +
        QStringLiteral("После запуска программы введите все требуемые данные и нажмите кнопку \"Выввести результат\". "
                       "Вероятность победы каждой команды выведутся в процентном соотношении.");
    QCOMPARE(LabelText(dialog, "Label1"), expected);

    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->pos(), QPoint(8, 8));
    QCOMPARE(label->width(), 257);
    QVERIFY(dialog.findChildren<QPushButton*>().isEmpty());
}

void TDialogsTest::aboutTexts()
{
    TForm3 dialog;
    QCOMPARE(LabelText(dialog, "Label1"), QStringLiteral("Kickora"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->font().bold());
    QCOMPARE(LabelText(dialog, "Label2"), QStringLiteral("Версия  1.0.0"));
    QVERIFY(LabelText(dialog, "Label3").contains(QLatin1String("Kickora")));
    QVERIFY(LabelText(dialog, "Label4").contains(QLatin1String("Kickora")));
    QCOMPARE(LabelText(dialog, "Label5"),
             QStringLiteral("Ваши комментарии относительно работы программы, а так же советы, благодарности, "
                            "жалобы и прочую критику оставляйте на сайте:"));
    QCOMPARE(LabelText(dialog, "Label6"), QStringLiteral("https://kickora.org/feedback"));

    // The labels above the wrapped text keep their places whatever the font,
    // also once the first showing has fitted the texts.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<std::pair<const char*, QPoint>> places = {
        {"Label1", {59, 8}}, {"Label2", {59, 25}}, {"Label3", {59, 41}}, {"Label4", {58, 57}}, {"Label5", {8, 80}}};
    for (const auto& [name, topLeft] : places) QCOMPARE(dialog.findChild<QLabel*>(QLatin1String(name))->pos(), topLeft);

    const auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
    QCOMPARE(ok->text(), QStringLiteral("Ok"));
    QCOMPARE(ok->size(), QSize(81, 25));
}

// A screen reader reads the about box whole as it opens: its description
// holds every text in the order shown, and no label is left to be read on
// its own, as an unrelated label, instead.
void TDialogsTest::aboutBoxIsDescribedInFull()
{
    TForm3 dialog;
    QStringList texts;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
        texts << LabelText(dialog, name);
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(about->text(QAccessible::Description), texts.join(u'\n'));
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("Справка"));
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        QAccessibleInterface* label = QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>(name));
        QVERIFY2(!label->relations(QAccessible::Labelled).isEmpty(), name);
    }
}

void TDialogsTest::aboutImageIsTheUnstretchedIcon()
{
    TForm3 dialog;
    const auto* image = dialog.findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(image->geometry(), QRect(8, 24, 33, 33));
    QVERIFY(!image->hasScaledContents());
    const QPixmap pixmap = image->pixmap();
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
    QVERIFY(pixmap.hasAlphaChannel());
}

void TDialogsTest::okButtonClosesAboutDialog()
{
    TForm3 dialog;
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
    for (int showing = 0; showing < 2; ++showing) {
        RunWithModals([&] { dialog.exec(); },
                      [&](QWidget&) {
                          // On Windows the focus comes with the activation,
                          // after the dialog shows.
                          WaitUntil([&] { return dialog.focusWidget() == ok; });
                          QCOMPARE(dialog.focusWidget(), ok);
                          QTest::mouseClick(ok, Qt::LeftButton);
                      });
        QVERIFY(dialog.isHidden());
    }
}

void TDialogsTest::feedbackLinkLooksLikeALink()
{
    TForm3 dialog;
    const auto* link = dialog.findChild<QLabel*>(QStringLiteral("Label6"));
    QCOMPARE(LinkColour(link->palette()), QColor(Qt::blue));  // tests/gui/tst_palettes.cpp: on screen
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void TDialogsTest::feedbackLinkClickOpensFeedbackPage()
{
    TUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    TForm3 dialog;
    dialog.show();
    QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://kickora.org/feedback"))});
    QVERIFY(dialog.isVisible());  // the link leaves the dialog open
}

void TDialogsTest::feedbackLinkIgnoresClicksThatEndElsewhere()
{
    TUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    TForm3 dialog;
    dialog.show();
    auto* link = dialog.findChild<QLabel*>(QStringLiteral("Label6"));
    QTest::mouseClick(link, Qt::RightButton);
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, link->height() + 5));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QVERIFY(recorder.opened.isEmpty());
}

void TDialogsTest::screenReaderReadsEveryText_data() { wholeTextShows_data(); }

// Every object a screen reader meets in a dialog has a name, and a label
// reads as it shows. The about box's icon, which only decorates it, is not
// met at all.
void TDialogsTest::screenReaderReadsEveryText()
{
    QFETCH(QString, name);
    const auto dialog = MakeDialog(name);
    QList<QAccessibleInterface*> met{QAccessible::queryAccessibleInterface(dialog.get())};
    for (qsizetype i = 0; i < met.size(); ++i)
        for (int child = 0; child < met[i]->childCount(); ++child) met.append(met[i]->child(child));
    for (QAccessibleInterface* accessible : met)
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(accessible->object()->objectName()));

    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        if (label->text().isEmpty()) {  // the icon
            QVERIFY(!met.contains(accessible));
            continue;
        }
        QVERIFY(met.contains(accessible));
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
        QVERIFY(accessible->role() == QAccessible::StaticText || label->objectName() == QLatin1String("Label6"));
    }
}

void TDialogsTest::screenReaderOpensTheFeedbackLink()
{
    TUrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    TForm3 dialog;
    dialog.show();
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>("Label6"));
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(link->state().linked);
    QVERIFY(link->hyperlinkInterface());
    QCOMPARE(link->hyperlinkInterface()->anchorTarget(), QStringLiteral("https://kickora.org/feedback"));
    QCOMPARE(link->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://kickora.org/feedback"))});
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TDialogsTest)
#include "tst_dialogs.moc"
