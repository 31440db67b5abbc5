// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts follow the user's language, as the rest of the desktop's do:
// started as the program starts, under a Russian UI language the context menus
// of the name fields, the numeric fields and the lists read in Russian, under
// an English one in English. The program's own texts stay as they are written
// in every language. The menus are opened by right-clicks that go through the
// window system, as a person's do.
//
// KICKORA_TEST_QT_LANGUAGE names the language the menus are expected in.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <map>

#include "main_window_controls.h"
#include "startup.h"
#include "tests/wait_until.h"

namespace {

// A field's context menu, item by item, without the shortcut marks and keys.
const std::map<QString, QStringList> MenuItems = {
    {QStringLiteral("ru"),
     {QStringLiteral("Отменить действие"), QStringLiteral("Повторить действие"), QStringLiteral("Вырезать"),
      QStringLiteral("Копировать"), QStringLiteral("Вставить"), QStringLiteral("Удалить"),
      QStringLiteral("Выделить всё")}},
    {QStringLiteral("en"),
     {QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Cut"), QStringLiteral("Copy"),
      QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("Select All")}},
};

QStringList ItemTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text().remove(u'&').section(u'\t', 0, 0);
    return texts;
}

// Every text a window shows of its own: captions, labels, buttons, menus,
// list items and field contents.
QStringList ShownTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) texts << box->title();
        if (const auto* field = qobject_cast<const QLineEdit*>(widget)) texts << field->text();
        if (const auto* list = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    }
    for (const QAction* action : window.findChildren<QAction*>()) texts << action->text();
    return texts;
}

QStringList ShownTexts(const TForms& forms)
{
    return ShownTexts(*forms.Main) + ShownTexts(*forms.Help) + ShownTexts(*forms.About);
}

}  // namespace

class TContextMenusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString language = qEnvironmentVariable("KICKORA_TEST_QT_LANGUAGE");
        QVERIFY2(MenuItems.contains(language), "KICKORA_TEST_QT_LANGUAGE is not ru or en");
        expected_ = MenuItems.at(language);
        forms_ = CreateForms(fontConfiguration_);
        forms_.Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(forms_.Main.get()));
    }
    void cleanupTestCase() { forms_ = {}; }

    void menuReadsInTheUserLanguage_data()
    {
        QTest::addColumn<TTeamRow>("row");
        QTest::newRow("name field") << TTeamRow::Name;
        QTest::newRow("numeric field") << TTeamRow::Place;
        QTest::newRow("list") << TTeamRow::Venue;
    }
    void menuReadsInTheUserLanguage()
    {
        QFETCH(TTeamRow, row);
        QWidget* widget = forms_.Main->Controls().Team(1).FirstControl(row);
        // A list's menu is that of its text field.
        if (auto* list = qobject_cast<QComboBox*>(widget)) widget = list->lineEdit();
        QTest::mouseClick(widget, Qt::RightButton, {}, widget->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "the right-click opened no menu");
        const QStringList items = ItemTexts(*menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(WaitUntil([] { return !QApplication::activePopupWidget(); }));
        QCOMPARE(items, expected_);
    }

    // The same windows made without Qt's translation show the same texts.
    void programTextsStayAsWritten()
    {
        const QStringList translated = ShownTexts(forms_);
        const QList<QTranslator*> translators = QCoreApplication::instance()->findChildren<QTranslator*>();
        for (QTranslator* translator : translators) QCoreApplication::removeTranslator(translator);
        const TForms untranslated{std::make_unique<TForm1>(), std::make_unique<TForm2>(), std::make_unique<TForm3>()};
        const QStringList written = ShownTexts(untranslated);
        for (QTranslator* translator : translators) QCoreApplication::installTranslator(translator);
        QCOMPARE(translated, written);
    }

private:
    TFontConfigurationLoad fontConfiguration_;
    TForms forms_;
    QStringList expected_;
};

QTEST_MAIN(TContextMenusTest)
#include "tst_context_menus.moc"
