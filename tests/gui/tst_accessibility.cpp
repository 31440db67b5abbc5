// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader meets it, through Qt's accessibility
// interfaces only: the names and roles of the controls, pressing stars, a
// whole compute request, and the announcements of what changes.

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessibleBridge>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMenuBar>
#include <QtPlugin>

#include "tests/gui/main_window_fixture.h"
#include "tests/wait_until.h"
#include "ui/accessibility/announcement.h"

#ifdef Q_OS_WIN
#include <windows.h>
#undef CreateWindow  // the fixture's, not the Windows function
#endif

namespace {

// Stands in for the desktop's screen reader: Qt hands every accessibility
// event to the bridges it finds among the plugins, offscreen and on Linux.
// On Windows, UI Automation takes the events, once a client has asked a
// window for its accessible object, and hands bridges none; there the
// stand-in asks like a client and listens ahead of UI Automation.
QList<std::pair<QAccessible::Event, QObject*>> heard;
QStringList announced;  // the texts of announcements heard, in order

void Hear(QAccessibleEvent* event)
{
    heard.append({event->type(), event->object()});
    // An announcement: on Linux a notification that appears, on Windows a
    // text value change, which UI Automation raises as a notification.
    if (qobject_cast<TAnnouncement*>(event->object())) {
#ifdef Q_OS_WIN
        if (event->type() == QAccessible::ValueChanged)
            announced << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
#else
        if (event->type() == QAccessible::ObjectShow)
            announced << QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name);
#endif
    }
}

class TScreenReader : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    // As the desktops' bridges do, nothing is heard of an object whose
    // interface is not valid.
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        if (event->accessibleInterface()) Hear(event);
    }
};

bool Heard(QAccessible::Event type, QObject* object) { return heard.contains(std::pair{type, object}); }

// What was heard of `object`, in order.
QList<QAccessible::Event> HeardOf(const QObject* object)
{
    QList<QAccessible::Event> events;
    for (const auto& [type, source] : heard)
        if (source == object) events << type;
    return events;
}

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

// What a review reads of a star row: its text.
QString RatingText(QObject* row)
{
    QAccessibleTextInterface* text = Accessible(row)->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// A field's text read as Orca reads a line: run of text attributes by run,
// each from where it starts to where it ends.
QString ReadRunByRun(QAccessibleTextInterface& text)
{
    QString read;
    for (int offset = 0, end = 0; offset < text.characterCount(); offset = std::max(end, offset + 1)) {
        int start = 0;
        text.attributes(offset, &start, &end);
        read += text.text(std::max(start, offset), end);
    }
    return read;
}

void DoAction(QObject* object, const QString& action)
{
    QAccessibleActionInterface* actions = Accessible(object)->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(action), qPrintable(actions->actionNames().join(' ')));
    actions->doAction(action);
}

// Every interface a screen reader can reach from `root`.
void CollectTree(QAccessibleInterface* root, QList<QAccessibleInterface*>& tree)
{
    tree.append(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i)) CollectTree(child, tree);
}

}  // namespace

class TScreenReaderPlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QAccessibleBridgeFactoryInterface" FILE "screen_reader.json")
public:
    // Qt keeps the bridge to the end without deleting it; the plugin, which
    // lives as long, owns it.
    QAccessibleBridge* create(const QString&) override { return &screenReader_; }

private:
    TScreenReader screenReader_;
};
Q_IMPORT_PLUGIN(TScreenReaderPlugin)

class TAccessibilityTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef Q_OS_WIN
        QAccessible::installUpdateHandler(Hear);
#endif
    }
    void init()
    {
        CreateWindow();
#ifdef Q_OS_WIN
        SendMessageW(reinterpret_cast<HWND>(Window().winId()), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
#endif
        heard.clear();
        announced.clear();
    }
    void cleanup() { DestroyWindow(); }

private:
    // Focus moves send their events only in the active window.
    void ActivateWindow()
    {
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
    }
    // As Tab would give it, from elsewhere.
    void FocusByTab(QWidget* control)
    {
        Controls().Button->setFocus();
        control->setFocus(Qt::TabFocusReason);
    }

private slots:

    void controlHasItsNameAndRole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        // By the controls' names in the form.
        const auto row = [](const char* control, const char* name, QAccessible::Role role) {
            QTest::newRow(control) << QString::fromUtf8(name) << role;
        };
        row("Edit1", "Команда 1: Название команды", QAccessible::EditableText);
        row("PaintBox1", "Команда 1: Класс команды, звезда 1", QAccessible::CheckBox);
        row("PaintBox5", "Команда 1: Класс команды, звезда 5", QAccessible::CheckBox);
        row("ComboBox1", "Команда 1: Стадион", QAccessible::ComboBox);
        row("ComboBox2", "Команда 1: Последние 5 матчей, матч 1", QAccessible::ComboBox);
        row("ComboBox6", "Команда 1: Последние 5 матчей, матч 5", QAccessible::ComboBox);
        row("Edit2", "Команда 1: Место в турнирной таблице", QAccessible::EditableText);
        row("Edit3", "Команда 1: Всего мест в турнирой таблице", QAccessible::EditableText);
        row("Edit4", "Команда 1: Количество отсутсвующих игроков основы", QAccessible::EditableText);
        row("Edit9", "Команда 1: Разница дней с последней игрой", QAccessible::EditableText);
        row("Edit5", "Команда 2: Название команды", QAccessible::EditableText);
        row("PaintBox8", "Команда 2: Класс команды, звезда 3", QAccessible::CheckBox);
        row("ComboBox7", "Команда 2: Стадион", QAccessible::ComboBox);
        row("ComboBox10", "Команда 2: Последние 5 матчей, матч 3", QAccessible::ComboBox);
        row("Edit7", "Команда 2: Всего мест в турнирой таблице", QAccessible::EditableText);
        row("Edit10", "Команда 2: Разница дней с последней игрой", QAccessible::EditableText);
        row("Button1", "Вывести результат", QAccessible::Button);
        row("GroupBox1", " Команда 1 ", QAccessible::Grouping);
        row("GroupBox3", " Вероятность победы ", QAccessible::Grouping);
        row("Label13", "Последние 5 матчей", QAccessible::StaticText);
    }
    void controlHasItsNameAndRole()
    {
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QObject* control = Window().findChild<QObject*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QAccessibleInterface* accessible = Accessible(control);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->role(), role);
    }

    void menuReadsAsItShows()
    {
        QList<QAccessibleInterface*> tree;
        CollectTree(Accessible(Window().menuBar()), tree);
        QStringList items;
        for (QAccessibleInterface* accessible : tree)
            if (accessible->role() == QAccessible::MenuItem) items << accessible->text(QAccessible::Name);
        QCOMPARE(items, (QStringList{"Программа", "Перезапустить", "Выход", "Справка", "Справка", "О программе"}));
    }

    // Every stop of the tab chain, the two star rows among them, and every
    // star box, which is pressed where it is, has a name no other has. A
    // control that hands its focus on (the text field of a list) is part of
    // the one it hands it to.
    void everyControlHasANameOfItsOwn()
    {
        QList<QAccessibleInterface*> tree;
        CollectTree(Accessible(&Window()), tree);
        QMap<QString, QString> owners;  // name -> control
        int controls = 0;
        for (QAccessibleInterface* accessible : tree) {
            auto* widget = qobject_cast<QWidget*>(accessible->object());
            if (!widget || widget->focusProxy()) continue;
            const bool pressable =
                accessible->actionInterface() &&
                accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
            if (!accessible->state().focusable && !pressable) continue;
            ++controls;
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(widget->objectName()));
            QVERIFY2(!owners.contains(name),
                     qPrintable(name + " names " + owners.value(name) + " and " + widget->objectName()));
            owners.insert(name, widget->objectName());
        }
        QCOMPARE(controls, qsizetype(Controls().TabChain().size() + Controls().StarBoxes.size()));
    }

    // Qt names a list by its shown text on Linux; here the name stays and
    // the text is the value.
    void listKeepsItsNameOnceChosen()
    {
        Choose(Team(1).Venue, 2);
        QCOMPARE(Name(Team(1).Venue), QStringLiteral("Команда 1: Стадион"));
        QCOMPARE(Accessible(Team(1).Venue)->text(QAccessible::Value), QStringLiteral("Нейтральный"));
        QCOMPARE(Accessible(Team(2).Venue)->text(QAccessible::Value), QStringLiteral("Нейтральный"));
    }

    void listOpensThroughItsAction()
    {
        QComboBox* box = Team(1).Results[1];
        QAccessibleInterface* list = Accessible(box);
        QVERIFY(!list->state().expanded);
        DoAction(box, QAccessibleActionInterface::showMenuAction());
        QVERIFY(WaitUntil([&] { return list->state().expanded; }));
        QVERIFY(box->view()->isVisible());
        DoAction(box, QAccessibleActionInterface::pressAction());
        QVERIFY(WaitUntil([&] { return !list->state().expanded; }));
    }

    // A star is checked while its row's rating reaches it: before the first
    // choice none is, though all five are lit; after a reset, which lights
    // all five, those of the rating kept.
    void starIsCheckedOnceChosen()
    {
        for (int team : {1, 2}) {
            for (int star = 1; star <= 5; ++star) {
                QCOMPARE(Star(team, star)->Kind(), TStarKind::Lit);
                QVERIFY(!Accessible(Star(team, star))->state().checked);
            }
        }
        ClickStar(1, 2);
        for (int team : {1, 2}) {
            for (int star = 1; star <= 5; ++star) {
                const QAccessible::State state = Accessible(Star(team, star))->state();
                QVERIFY(state.checkable);
                QCOMPARE(bool(state.checked), team == 1 && star <= 2);
                QVERIFY(!state.focusable);  // their row takes the focus for them
                // A screen reader hears of the two stars now checked, and of no other.
                QCOMPARE(Heard(QAccessible::StateChanged, Star(team, star)), team == 1 && star <= 2);
            }
        }
        Window().N2Click();  // «Перезапустить»
        for (int star = 1; star <= 5; ++star) {
            QCOMPARE(Star(1, star)->Kind(), TStarKind::Lit);
            QCOMPARE(bool(Accessible(Star(1, star))->state().checked), star <= 2);
        }
    }

    void starPressedLikeAClick_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<int>("star");
        QTest::addColumn<QString>("action");
        QTest::newRow("team 1, third, press") << 1 << 3 << QAccessibleActionInterface::pressAction();
        QTest::newRow("team 1, third, toggle") << 1 << 3 << QAccessibleActionInterface::toggleAction();
        QTest::newRow("team 2, fifth, press") << 2 << 5 << QAccessibleActionInterface::pressAction();
        QTest::newRow("team 2, first, press") << 2 << 1 << QAccessibleActionInterface::pressAction();
    }
    // The same window once clicked, once pressed through the action: the
    // ratings, the stars and the picture agree.
    void starPressedLikeAClick()
    {
        QFETCH(int, team);
        QFETCH(int, star);
        QFETCH(QString, action);
        struct TSeen {
            int Rating1, Rating2;
            QImage Picture;
        };
        const auto seen = [&] {
            return TSeen{Window().TeamRating(1), Window().TeamRating(2), Window().grab().toImage()};
        };
        ClickStar(team, star);
        const TSeen clicked = seen();
        DestroyWindow();
        CreateWindow();
        DoAction(Star(team, star), action);
        const TSeen pressed = seen();
        QCOMPARE(pressed.Rating1, clicked.Rating1);
        QCOMPARE(pressed.Rating2, clicked.Rating2);
        QCOMPARE(pressed.Picture, clicked.Picture);
        QCOMPARE(team == 1 ? pressed.Rating1 : pressed.Rating2, star);
    }

    // The worked example entered as a screen-reader user does: the focus moved
    // by each control's focus action, the text typed (a list's choice by its
    // first letter), the stars and the button pressed by their actions, and
    // the results read from the result lines. What a mirror set is left.
    void computeRequestThroughTheScreenReader()
    {
        const auto type = [&](QWidget* control, const QString& text) {
            DoAction(control, QAccessibleActionInterface::setFocusAction());
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == control || focus->focusProxy() == control, qPrintable(control->objectName()));
            TypeUnicode(focus, text);
        };
        const auto choose = [&](QComboBox* list, int index) {
            if (list->currentIndex() != index) type(list, list->itemText(index).left(1).toLower());
        };
        const auto fill = [&](QLineEdit* field, const std::string& text) {
            if (field->text().toStdString() != text) type(field, QString::fromStdString(text));
        };
        const kickora::TMatchEntry example = kickora::samples::WorkedExample();
        DoAction(Star(1, example.Team1.Stars), QAccessibleActionInterface::pressAction());
        DoAction(Star(2, example.Team2.Stars), QAccessibleActionInterface::pressAction());
        for (int team : {1, 2}) {
            const kickora::TTeamEntry& values = team == 1 ? example.Team1 : example.Team2;
            choose(Team(team).Venue, values.Venue);
            for (std::size_t i = 0; i < Team(team).Results.size(); ++i)
                choose(Team(team).Results[i], values.Results[i]);
            for (std::size_t i = 0; i < NumericRows; ++i) fill(Team(team).Numeric[i], values.NumericTexts[i]);
        }
        QCOMPARE(Accessible(Team(2).Venue)->text(QAccessible::Value), QStringLiteral("Гостевой"));  // the mirror
        QCOMPARE(Accessible(Team(2).TableSize())->text(QAccessible::Value),
                 QString::fromStdString(example.Team1.Text(TTeamRow::TableSize)));

        QPushButton* button = Controls().Button;
        const auto box = CatchMessageBox([&] {
            DoAction(button, QAccessibleActionInterface::pressAction());
            // The press action clicks a moment later.
            QVERIFY(WaitUntil([&] { return !button->isDown(); }));
        });
        QVERIFY2(!box, box ? qPrintable(box->Text) : "");
        const auto [line1, line2] = WorkedExampleResults();
        QCOMPARE(Name(Controls().ResultLines[0]), line1);
        QCOMPARE(Name(Controls().ResultLines[1]), line2);
        QCOMPARE(Accessible(Controls().ResultLines[0])->role(), QAccessible::StaticText);
        QCOMPARE(Name(Team(2).Panel), QStringLiteral(" Команда 2 "));
    }

    // The star row reads its team, row and rating in its name and its text,
    // and has no value a screen reader would read as a bare number after
    // them. A row that takes the focus with a new rating is read whole; on
    // the focused row each change is announced with its scale. Increasing
    // and decreasing it clicks the star, as its keys do.
    void starRowReadsItsRatingOnce()
    {
        TStarRating* starRow = Team(1).StarRow;
        QAccessibleInterface* row = Accessible(starRow);
        QCOMPARE(row->role(), QAccessible::Slider);
        QVERIFY(row->state().focusable);
        QVERIFY(!row->valueInterface());
        QCOMPARE(Name(starRow), QStringLiteral("Команда 1: Класс команды, не выбран"));
        QCOMPARE(RatingText(starRow), QStringLiteral("не выбран"));

        ClickStar(1, 4);  // the focus arrives with the rating: no announcement
        QVERIFY(starRow->hasFocus());
        QCOMPARE(Name(starRow), QStringLiteral("Команда 1: Класс команды, 4 из 5"));
        QVERIFY(Heard(QAccessible::NameChanged, starRow));
        QCOMPARE(announced, QStringList{});

        QTest::keyClick(starRow, Qt::Key_3);
        QCOMPARE(Name(starRow), QStringLiteral("Команда 1: Класс команды, 3 из 5"));
        QCOMPARE(RatingText(starRow), QStringLiteral("3 из 5"));
        QTest::keyClick(starRow, Qt::Key_3);  // the same rating again: nothing new
        ClickStar(1, 2);                      // a click on the focused row is heard as a key
        DoAction(starRow, QAccessibleActionInterface::increaseAction());
        QCOMPARE(Window().TeamRating(1), 3);
        QCOMPARE(Star(1, 3)->Kind(), TStarKind::Lit);
        QCOMPARE(announced, (QStringList{"3 из 5", "2 из 5", "3 из 5"}));

        DoAction(Team(2).StarRow, QAccessibleActionInterface::decreaseAction());
        QCOMPARE(Window().TeamRating(2), 1);
        QCOMPARE(Name(Team(2).StarRow), QStringLiteral("Команда 2: Класс команды, 1 из 5"));
        QCOMPARE(announced.size(), 3);  // team 2's row took the focus with it
    }

    // Until the first accepted request the result lines show nothing and
    // read as nothing, not as the result area's title.
    void emptyResultLinesHaveNoName()
    {
        QLabel* line1 = Controls().ResultLines[0];
        QCOMPARE(Name(line1), QString());
        QCOMPARE(Name(Controls().ResultLines[1]), QString());
        EnterWorkedExample();
        QTest::keyClick(Team(1).Place(), Qt::Key_Backspace);
        QVERIFY(CatchMessageBox([&] { Compute(); }));
        QCOMPARE(Name(line1), QString());  // a refused request changes nothing
        Type(Team(1).Place(), "3");
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QCOMPARE(Name(line1), WorkedExampleResults()[0]);
    }

    // An accepted request is announced once, both lines in order, also when
    // they are the lines already shown; a refused one is not. A line whose
    // text stays the same is not renamed again.
    void acceptedRequestIsAnnounced()
    {
        EnterWorkedExample();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        const auto [line1, line2] = WorkedExampleResults();
        QCOMPARE(announced, QStringList{line1 + '\n' + line2});

        announced.clear();
        heard.clear();
        QTest::keyClick(Team(1).Name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Team(1).Name, QStringLiteral("Spartak"));
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        const QString renamedLine = QString(line1).replace(QStringLiteral("Команда 1"), QStringLiteral("Spartak"));
        QCOMPARE(announced, QStringList{renamedLine + '\n' + line2});
        for (QWidget* renamed : std::initializer_list<QWidget*>{Controls().ResultLines[0], Team(1).Panel})
            QVERIFY2(Heard(QAccessible::NameChanged, renamed), qPrintable(renamed->objectName()));
        for (QWidget* same : std::initializer_list<QWidget*>{Controls().ResultLines[1], Team(2).Panel})
            QVERIFY2(!Heard(QAccessible::NameChanged, same), qPrintable(same->objectName()));

        announced.clear();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QCOMPARE(announced.size(), 1);
        QTest::keyClick(Team(1).Place(), Qt::Key_Backspace);
        QVERIFY(CatchMessageBox([&] { Compute(); }));
        QCOMPARE(announced.size(), 1);
    }

    // A team's name reads whole, as one run of text attributes, by character,
    // word and line as well; reached by Tab it is selected as in any field.
    void nameFieldReadsWhole_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lastWord");
        QTest::newRow("team 1 at start-up") << 1 << QString() << QStringLiteral("1");
        QTest::newRow("team 2 at start-up") << 2 << QString() << QStringLiteral("2");
        QTest::newRow("two words") << 2 << QStringLiteral("Спартак Москва") << QStringLiteral("Москва");
        QTest::newRow("three words") << 1 << QStringLiteral("Динамо Брест 1960") << QStringLiteral("1960");
        QTest::newRow("one letter") << 1 << QStringLiteral("Ё") << QStringLiteral("Ё");
    }
    void nameFieldReadsWhole()
    {
        QFETCH(int, team);
        QFETCH(QString, name);
        QFETCH(QString, lastWord);
        QLineEdit* field = Team(team).Name;
        if (!name.isEmpty()) Paste(field, name);
        const QString shown = field->text();
        QVERIFY(!shown.isEmpty());
        ActivateWindow();
        FocusByTab(field);

        QAccessibleTextInterface* text = Accessible(field)->textInterface();
        QVERIFY(text);
        QCOMPARE(ReadRunByRun(*text), shown);
        const int last = static_cast<int>(shown.size()) - 1;
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(last, QAccessible::WordBoundary, &start, &end), lastWord);
        QCOMPARE(text->textAtOffset(last, QAccessible::CharBoundary, &start, &end), shown.right(1));
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), shown);
        QCOMPARE(text->cursorPosition(), shown.size());
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(end - start, shown.size());
    }

    // A character's rectangle holds the ink the field draws for it, also
    // where the text is longer than the field and scrolled to its end.
    void nameFieldCharactersAreWhereDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("start-up") << QString();
        QTest::newRow("scrolled") << QStringLiteral("Ференцварош Будапешт Венгрия");
    }
    void nameFieldCharactersAreWhereDrawn()
    {
        QFETCH(QString, name);
        QLineEdit* field = Team(2).Name;
        if (!name.isEmpty()) Paste(field, name);  // leaves the caret at the end
        // The ink is what the field draws with its text and not without. The
        // field scrolls its text as it draws it.
        const QString shown = field->text();
        const QImage withText = field->grab().toImage();
        QAccessibleTextInterface* text = Accessible(field)->textInterface();
        QRect written;
        for (int i = 0; i < text->characterCount(); ++i) {
            const QRect character = text->characterRect(i);
            written |= QRect(field->mapFromGlobal(character.topLeft()), character.size()) & field->rect();
        }
        field->clear();
        const QImage without = field->grab().toImage();
        field->setText(shown);
        QRect ink;
        const qreal scale = withText.devicePixelRatio();
        for (int y = 0; y < withText.height(); ++y)
            for (int x = 0; x < withText.width(); ++x)
                if (withText.pixel(x, y) != without.pixel(x, y)) ink |= QRect(QPoint(x, y) / scale, QSize(1, 1));
        QVERIFY(!ink.isEmpty());
        const auto shownRect = [](const QRect& r) {
            return QStringLiteral("%1, %2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(
            written.adjusted(-1, -1, 1, 1).contains(ink),
            qPrintable(QStringLiteral("text at ") + shownRect(written) + QStringLiteral(", ink at ") + shownRect(ink)));
    }

    // The focus reaching a field by Tab or Shift+Tab, or leaving it, tells
    // screen readers nothing of the field's selection: the focus alone is
    // heard, and the field selects its text, or drops it, as before.
    void focusMoveTellsNoSelection_data()
    {
        QTest::addColumn<bool>("enters");  // or leaves the field
        QTest::addColumn<bool>("list");    // team 1's venue, else a field
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab onto team 1's name") << true << false << false;
        QTest::newRow("Tab onto a list with a choice") << true << true << false;
        QTest::newRow("Shift+Tab onto a filled field") << true << false << true;
        QTest::newRow("Tab off a selected name") << false << false << false;
        QTest::newRow("Tab off a selected list") << false << true << false;
    }
    void focusMoveTellsNoSelection()
    {
        QFETCH(bool, enters);
        QFETCH(bool, list);
        QFETCH(bool, backwards);
        Choose(Team(1).Venue, 0);
        Type(Team(1).Place(), "5");
        // The control the focus starts on, the one it reaches, and the field
        // whose selection changes.
        const std::vector<QWidget*> chain = Controls().TabChain();
        QWidget* changed = list ? static_cast<QWidget*>(Team(1).Venue)
                                : static_cast<QWidget*>(backwards ? Team(1).Place() : Team(1).Name);
        const auto at = std::find(chain.begin(), chain.end(), changed);
        QWidget* from = !enters     ? changed
                        : backwards ? *std::next(at)
                                    : *std::prev(at == chain.begin() ? chain.end() : at);
        QWidget* to = enters ? changed : *std::next(at);
        ActivateWindow();
        FocusByTab(from);
        heard.clear();
        QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), to);
        QVERIFY(Heard(QAccessible::Focus, to));

        QLineEdit* line = list ? static_cast<QComboBox*>(changed)->lineEdit() : static_cast<QLineEdit*>(changed);
        QVERIFY(!line->text().isEmpty());
        QCOMPARE(line->selectedText(), enters ? line->text() : QString());
        for (QObject* object : {static_cast<QObject*>(line), static_cast<QObject*>(changed)}) {
            const QList<QAccessible::Event> events = HeardOf(object);
            QVERIFY2(!events.contains(QAccessible::TextSelectionChanged) &&
                         !events.contains(QAccessible::TextCaretMoved),
                     qPrintable(object->objectName()));
        }
        // Later changes of the selection are heard as before.
        if (enters) {
            QTest::keyClick(to, Qt::Key_Left, Qt::ShiftModifier);
            QVERIFY(Heard(QAccessible::TextSelectionChanged, line));
        }
    }

    // A click on a star gives its row the focus once the row has its new
    // rating: the change is told before the focus, of a row without it, so
    // that a screen reader reads the rating once, with the row.
    void starClickGivesItsRowTheFocus()
    {
        TStarRating* starRow = Team(1).StarRow;
        ActivateWindow();
        FocusByTab(Team(1).Name);
        heard.clear();
        ClickStar(1, 4);
        QCOMPARE(QApplication::focusWidget(), starRow);
        const QList<QAccessible::Event> events = HeardOf(starRow);
        QVERIFY(events.contains(QAccessible::Focus));
        QCOMPARE(events.count(QAccessible::NameChanged), 1);
        QVERIFY(events.indexOf(QAccessible::NameChanged) < events.indexOf(QAccessible::Focus));
        QVERIFY(!HeardOf(Team(1).Name).contains(QAccessible::TextSelectionChanged));
        QCOMPARE(announced, QStringList{});

        heard.clear();
        ClickStar(1, 2);  // on the row with the focus: the change alone, announced
        QCOMPARE(HeardOf(starRow).count(QAccessible::NameChanged), 1);
        QCOMPARE(announced, QStringList{"2 из 5"});
        QVERIFY(!Heard(QAccessible::Focus, starRow));
        QCOMPARE(Window().TeamRating(1), 2);
    }

    // What a request changes is announced: the result lines and the captions.
    void requestAnnouncesWhatChanged()
    {
        EnterWorkedExample();
        QTest::keyClick(Team(2).Name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Team(2).Name, QStringLiteral("Spartak"));
        heard.clear();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        for (QWidget* changed :
             std::initializer_list<QWidget*>{Controls().ResultLines[0], Controls().ResultLines[1], Team(2).Panel})
            QVERIFY2(Heard(QAccessible::NameChanged, changed), qPrintable(changed->objectName()));
        QCOMPARE(Name(Team(2).Panel), QStringLiteral(" Spartak "));
    }
};

QTEST_MAIN(TAccessibilityTest)
#include "tst_accessibility.moc"
