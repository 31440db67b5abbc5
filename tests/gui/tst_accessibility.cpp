// The main window as a screen reader meets it, through Qt's accessibility
// interfaces only: the names and roles of the controls, pressing stars, a
// whole compute request, and the announcements of what changes.

#include <QAbstractItemView>
#include <QAccessibleBridge>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMenuBar>
#include <QtPlugin>

#include "tests/gui/main_window_fixture.h"
#include "ui/announcement.h"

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
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override { Hear(event); }
};

bool Heard(QAccessible::Event type, QObject* object) { return heard.contains(std::pair{type, object}); }

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return accessible;
}

QString Name(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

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

    void controlHasItsNameAndRole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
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

    // Tab reaches 25 controls, the two star rows among them, and the 10 star
    // boxes are pressed where they are. A control that hands its focus on (the text field of a list) is
    // part of the one it hands it to.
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
        QCOMPARE(controls, 35);
    }

    // Qt names a list by its shown text on Linux; here the name stays and
    // the text is the value.
    void listKeepsItsNameOnceChosen()
    {
        Choose(1, 2);
        QCOMPARE(Name(List(1)), QStringLiteral("Команда 1: Стадион"));
        QCOMPARE(Accessible(List(1))->text(QAccessible::Value), QStringLiteral("Нейтральный"));
        QCOMPARE(Accessible(List(7))->text(QAccessible::Value), QStringLiteral("Нейтральный"));
    }

    void listOpensThroughItsAction()
    {
        QAccessibleInterface* list = Accessible(List(3));
        QVERIFY(!list->state().expanded);
        DoAction(List(3), QAccessibleActionInterface::showMenuAction());
        QTRY_VERIFY(list->state().expanded);
        QVERIFY(List(3)->view()->isVisible());
        DoAction(List(3), QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(!list->state().expanded);
    }

    void starIsCheckedWhileLit()
    {
        for (int box : {1, 5, 6, 10}) QVERIFY(Accessible(StarBox(box))->state().checked);
        ClickStar(2);
        for (int box = 1; box <= 10; ++box) {
            const QAccessible::State state = Accessible(StarBox(box))->state();
            QVERIFY(state.checkable);
            QCOMPARE(bool(state.checked), box <= 2 || box > 5);
            QVERIFY(!state.focusable);  // their row takes the focus for them
        }
        // A screen reader hears of the three stars that went out, and of no other.
        for (int box = 1; box <= 10; ++box)
            QCOMPARE(Heard(QAccessible::StateChanged, StarBox(box)), box >= 3 && box <= 5);
    }

    void starPressedLikeAClick_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("action");
        QTest::newRow("team 1, third, press") << 3 << QAccessibleActionInterface::pressAction();
        QTest::newRow("team 1, third, toggle") << 3 << QAccessibleActionInterface::toggleAction();
        QTest::newRow("team 2, fifth, press") << 10 << QAccessibleActionInterface::pressAction();
        QTest::newRow("team 2, first, press") << 6 << QAccessibleActionInterface::pressAction();
    }
    // The same window once clicked, once pressed through the action: the
    // ratings, the stars and the picture agree.
    void starPressedLikeAClick()
    {
        QFETCH(int, box);
        QFETCH(QString, action);
        struct TSeen {
            int Rating1, Rating2;
            QImage Picture;
        };
        const auto seen = [&] {
            return TSeen{Window().TeamRating(1), Window().TeamRating(2), Window().grab().toImage()};
        };
        ClickStar(box);
        const TSeen clicked = seen();
        DestroyWindow();
        CreateWindow();
        DoAction(StarBox(box), action);
        const TSeen pressed = seen();
        QCOMPARE(pressed.Rating1, clicked.Rating1);
        QCOMPARE(pressed.Rating2, clicked.Rating2);
        QCOMPARE(pressed.Picture, clicked.Picture);
        QCOMPARE(box <= 5 ? pressed.Rating1 : pressed.Rating2, (box - 1) % 5 + 1);
    }

    // The worked example entered as a screen-reader user does: the focus moved
    // by each control's focus action, the text typed, the stars and the button
    // pressed by their actions, and the results read from the result lines.
    void computeRequestThroughTheScreenReader()
    {
        const auto type = [&](const char* control, const QString& text) {
            DoAction(Control(control), QAccessibleActionInterface::setFocusAction());
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == Control(control) || focus->focusProxy() == Control(control), control);
            TypeUnicode(focus, text);
        };
        DoAction(StarBox(4), QAccessibleActionInterface::pressAction());
        DoAction(StarBox(8), QAccessibleActionInterface::pressAction());
        type("ComboBox1", QStringLiteral("д"));
        const char* results1[] = {"ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"};
        const char* results2[] = {"ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11", "ComboBox12"};
        const QStringList letters1{"В", "В", "Н", "П", "В"};
        const QStringList letters2{"Н", "П", "В", "В", "Н"};
        for (int i = 0; i < 5; ++i) {
            type(results1[i], letters1[i]);
            type(results2[i], letters2[i]);
        }
        type("Edit2", "3");
        type("Edit3", "16");
        type("Edit4", "2");
        type("Edit9", "5");
        type("Edit6", "8");
        type("Edit8", "0");
        type("Edit10", "2");
        QCOMPARE(Accessible(List(7))->text(QAccessible::Value), QStringLiteral("Гостевой"));  // the mirror
        QCOMPARE(Accessible(Edit(7))->text(QAccessible::Value), QStringLiteral("16"));

        auto* button = Control<QPushButton>("Button1");
        const auto box = CatchMessageBox([&] {
            DoAction(button, QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(!button->isDown());  // the press action clicks a moment later
        });
        QVERIFY2(!box, box ? qPrintable(box->Text) : "");
        const QString point = ExpectedDecimalPoint();
        QCOMPARE(Name(Control("Label19")), "Команда 1 - 66" + point + "04%");
        QCOMPARE(Name(Control("Label20")), "Команда 2 - 33" + point + "96%");
        QCOMPARE(Accessible(Control("Label19"))->role(), QAccessible::StaticText);
        QCOMPARE(Name(Control("GroupBox2")), QStringLiteral(" Команда 2 "));
    }

    // The star row reads its team, row and rating, and tells of a change;
    // setting its value clicks the star, as its keys do.
    void starRowReadsItsRating()
    {
        QAccessibleInterface* row = Accessible(StarRow(1));
        QCOMPARE(row->role(), QAccessible::Slider);
        QVERIFY(row->state().focusable);
        QCOMPARE(Name(StarRow(1)), QStringLiteral("Команда 1: Класс команды, не выбран"));
        QCOMPARE(row->valueInterface()->currentValue().toInt(), 0);
        QTest::keyClick(StarRow(1), Qt::Key_3);
        QCOMPARE(Name(StarRow(1)), QStringLiteral("Команда 1: Класс команды, 3 из 5"));
        QCOMPARE(row->valueInterface()->currentValue().toInt(), 3);
        QVERIFY(Heard(QAccessible::ValueChanged, StarRow(1)));
        QVERIFY(Heard(QAccessible::NameChanged, StarRow(1)));
        QVERIFY(!Heard(QAccessible::ValueChanged, StarRow(2)));

        ClickStar(2);  // a click is heard the same way
        QCOMPARE(row->valueInterface()->currentValue().toInt(), 2);
        row->valueInterface()->setCurrentValue(5);
        QCOMPARE(Window().TeamRating(1), 5);
        QCOMPARE(StarBox(5)->Kind(), TStarKind::Lit);
        DoAction(StarRow(1), QAccessibleActionInterface::decreaseAction());
        QCOMPARE(Window().TeamRating(1), 4);
        QCOMPARE(Name(StarRow(2)), QStringLiteral("Команда 2: Класс команды, не выбран"));
    }

    // Until the first accepted request the result lines show nothing and
    // read as nothing, not as the result area's title.
    void emptyResultLinesHaveNoName()
    {
        QCOMPARE(Name(Control("Label19")), QString());
        QCOMPARE(Name(Control("Label20")), QString());
        EnterWorkedExample();
        QTest::keyClick(Edit(2), Qt::Key_Backspace);
        QVERIFY(CatchMessageBox([&] { Compute(); }));
        QCOMPARE(Name(Control("Label19")), QString());  // a refused request changes nothing
        Type(2, "3");
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        QCOMPARE(Name(Control("Label19")), "Команда 1 - 66" + ExpectedDecimalPoint() + "04%");
    }

    // An accepted request is announced once, both lines in order, also when
    // they are the lines already shown; a refused one is not. A line whose
    // text stays the same is not renamed again.
    void acceptedRequestIsAnnounced()
    {
        EnterWorkedExample();
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        const QString point = ExpectedDecimalPoint();
        const QString line2 = "Команда 2 - 33" + point + "96%";
        QCOMPARE(announced, QStringList{"Команда 1 - 66" + point + "04%\n" + line2});

        announced.clear();
        heard.clear();
        QTest::keyClick(Edit(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit(1), QStringLiteral("Spartak"));
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        QCOMPARE(announced, QStringList{"Spartak - 66" + point + "04%\n" + line2});
        for (const char* renamed : {"Label19", "GroupBox1"})
            QVERIFY2(Heard(QAccessible::NameChanged, Control(renamed)), renamed);
        for (const char* same : {"Label20", "GroupBox2"})
            QVERIFY2(!Heard(QAccessible::NameChanged, Control(same)), same);

        announced.clear();
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        QCOMPARE(announced.size(), 1);
        QTest::keyClick(Edit(2), Qt::Key_Backspace);
        QVERIFY(CatchMessageBox([&] { Compute(); }));
        QCOMPARE(announced.size(), 1);
    }

    // What a request changes is announced: the result lines and the captions.
    void requestAnnouncesWhatChanged()
    {
        EnterWorkedExample();
        QTest::keyClick(Edit(5), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit(5), QStringLiteral("Spartak"));
        heard.clear();
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        for (const char* changed : {"Label19", "Label20", "GroupBox2"})
            QVERIFY2(Heard(QAccessible::NameChanged, Control(changed)), changed);
        QCOMPARE(Name(Control("GroupBox2")), QStringLiteral(" Spartak "));
    }
};

QTEST_MAIN(TAccessibilityTest)
#include "tst_accessibility.moc"
