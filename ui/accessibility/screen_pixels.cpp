// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/screen_pixels.h"

#ifdef KICKORA_ATSPI

#include <cmath>
#include <optional>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// Qt's bridge speaks AT-SPI over a connection of this name, and serves every
// accessible object under this path: the application at ".../root", the
// others at ".../<the interface's unique id>".
constexpr char BridgeConnection[] = "a11y";
constexpr char AccessiblePath[] = "/org/a11y/atspi/accessible";
constexpr char RootPath[] = "/org/a11y/atspi/accessible/root";
constexpr char NullPath[] = "/org/a11y/atspi/null";

// AT-SPI's coordinate types: the screen's, the window's and the parent's.
enum class TCoordinates : uint { Screen = 0, Window = 1, Parent = 2 };

QScreen* ScreenAt(const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

int Scaled(int coordinate, int origin, qreal ratio)
{
    return origin + static_cast<int>(std::lround((coordinate - origin) * ratio));
}

// Qt places each screen's top left at the same point in its own pixels as on
// the screen, and scales every length within it by the screen's ratio. The
// edges are scaled, not the size, so that a rectangle covers the pixels its
// control is drawn on.
QRect InScreenPixels(const QRect& rect)
{
    if (rect.isNull()) return rect;
    const QScreen* screen = ScreenAt(rect.center());
    if (!screen) return rect;
    const qreal ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint topLeft(Scaled(rect.left(), origin.x(), ratio), Scaled(rect.top(), origin.y(), ratio));
    const QPoint end(Scaled(rect.left() + rect.width(), origin.x(), ratio),
                     Scaled(rect.top() + rect.height(), origin.y(), ratio));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

QPoint FromScreenPixels(const QPoint& point)
{
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        const QRect geometry = screen->geometry();
        const QRect onScreen(geometry.topLeft(), geometry.size() * ratio);
        if (!onScreen.contains(point)) continue;
        return {Scaled(point.x(), geometry.left(), 1 / ratio), Scaled(point.y(), geometry.top(), 1 / ratio)};
    }
    return point;
}

// The window a control's window coordinates count from, found as Qt's bridge
// finds it: a window or dialog above it, or else what the application holds.
QAccessibleInterface* WindowOf(QAccessibleInterface* accessible)
{
    const QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    while (accessible && accessible->role() != QAccessible::Dialog && accessible->role() != QAccessible::Window &&
           accessible->parent() != application)
        accessible = accessible->parent();
    return accessible;
}

// Where the coordinates of `kind` count from, on the screen, for `accessible`.
QPoint OriginOf(QAccessibleInterface* accessible, TCoordinates kind)
{
    QAccessibleInterface* origin = nullptr;
    if (kind == TCoordinates::Window) origin = WindowOf(accessible);
    if (kind == TCoordinates::Parent) origin = accessible->parent();
    return origin ? InScreenPixels(origin->rect()).topLeft() : QPoint();
}

QRect Extents(QAccessibleInterface* accessible, const QRect& rect, TCoordinates kind)
{
    return InScreenPixels(rect).translated(-OriginOf(accessible, kind));
}

QPoint InQtPixels(QAccessibleInterface* accessible, const QPoint& point, TCoordinates kind)
{
    return FromScreenPixels(point + OriginOf(accessible, kind));
}

QString PathOf(QAccessibleInterface* accessible)
{
    if (!accessible || !accessible->isValid()) return QString::fromLatin1(NullPath);
    if (accessible->role() == QAccessible::Application) return QString::fromLatin1(RootPath);
    return QString::fromLatin1(AccessiblePath) + u'/' + QString::number(QAccessible::uniqueId(accessible));
}

QAccessibleInterface* InterfaceAt(const QString& path)
{
    if (path == QLatin1String(RootPath)) return QAccessible::queryAccessibleInterface(qApp);
    const QString prefix = QString::fromLatin1(AccessiblePath) + u'/';
    if (!path.startsWith(prefix)) return nullptr;
    bool number = false;
    const QAccessible::Id id = path.mid(prefix.size()).toUInt(&number);
    return number ? QAccessible::accessibleInterface(id) : nullptr;
}

QVariantList Corners(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Qt's bridge for all but the geometry, which it answers itself from the
// rectangles and points of Qt's interfaces, turned into the screen's pixels.
class TScreenPixelBridge : public QDBusVirtualObject {
public:
    explicit TScreenPixelBridge(QDBusVirtualObject& qtBridge) : QDBusVirtualObject(&qtBridge), qtBridge_(qtBridge) {}

    QString introspect(const QString& path) const override { return qtBridge_.introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        QAccessibleInterface* accessible = InterfaceAt(message.path());
        if (accessible && accessible->isValid()) {
            const QVariant reply = Answer(accessible, message, connection);
            if (reply.isValid()) {
                connection.send(message.createReply(reply.typeId() == QMetaType::QVariantList ? reply.toList()
                                                                                              : QVariantList{reply}));
                return true;
            }
        }
        return qtBridge_.handleMessage(message, connection);
    }

private:
    // The answer to a geometry question, or nothing for any other message.
    static QVariant Answer(QAccessibleInterface* accessible, const QDBusMessage& message,
                           const QDBusConnection& connection)
    {
        const QString kind = message.interface();
        const QString method = message.member();
        const QVariantList arguments = message.arguments();
        // The coordinate type comes last where there is one; Qt's bridge
        // answers a type it does not know.
        const auto coordinates = [&](qsizetype at) -> std::optional<TCoordinates> {
            if (arguments.size() <= at) return std::nullopt;
            const uint type = arguments.at(at).toUInt();
            if (type > static_cast<uint>(TCoordinates::Parent)) return std::nullopt;
            return static_cast<TCoordinates>(type);
        };
        const auto point = [&]() { return QPoint(arguments.at(0).toInt(), arguments.at(1).toInt()); };

        if (kind == QLatin1String("org.a11y.atspi.Component")) {
            if (method == QLatin1String("GetExtents")) {
                if (const auto type = coordinates(0)) return Extents(accessible, accessible->rect(), *type);
            } else if (method == QLatin1String("GetPosition")) {
                if (const auto type = coordinates(0)) {
                    const QRect extents = Extents(accessible, accessible->rect(), *type);
                    return QVariantList{extents.x(), extents.y()};
                }
            } else if (method == QLatin1String("GetSize")) {
                const QRect extents = InScreenPixels(accessible->rect());
                return QVariantList{extents.width(), extents.height()};
            } else if (method == QLatin1String("Contains")) {
                if (const auto type = coordinates(2))
                    return Extents(accessible, accessible->rect(), *type).contains(point());
            } else if (method == QLatin1String("GetAccessibleAtPoint")) {
                if (const auto type = coordinates(2)) {
                    const QPoint at = InQtPixels(accessible, point(), *type);
                    QAccessibleInterface* found = nullptr;
                    for (QAccessibleInterface* child = accessible->childAt(at.x(), at.y()); child;
                         child = child->childAt(at.x(), at.y()))
                        found = child;
                    QDBusArgument reference;
                    reference.beginStructure();
                    reference << connection.baseService() << QDBusObjectPath(PathOf(found));
                    reference.endStructure();
                    return QVariant::fromValue(reference);
                }
            }
            return {};
        }

        if (kind == QLatin1String("org.a11y.atspi.Text")) {
            QAccessibleTextInterface* text = accessible->textInterface();
            if (!text) return {};
            if (method == QLatin1String("GetCharacterExtents")) {
                if (const auto type = coordinates(1))
                    return Corners(Extents(accessible, text->characterRect(arguments.at(0).toInt()), *type));
            } else if (method == QLatin1String("GetRangeExtents")) {
                if (const auto type = coordinates(2)) {
                    const int start = arguments.at(0).toInt();
                    int end = arguments.at(1).toInt();
                    if (end == -1) end = text->characterCount();
                    if (end <= start) return QVariantList{-1, -1, 0, 0};
                    QRect range = text->characterRect(start);
                    for (int offset = start + 1; offset <= end; ++offset) range |= text->characterRect(offset);
                    return Corners(Extents(accessible, range, *type));
                }
            } else if (method == QLatin1String("GetOffsetAtPoint")) {
                if (const auto type = coordinates(2))
                    return text->offsetAtPoint(InQtPixels(accessible, point(), *type));
            }
            return {};
        }

        if (kind == QLatin1String("org.a11y.atspi.Image")) {
            QAccessibleImageInterface* image = accessible->imageInterface();
            if (!image) return {};
            const QRect picture(image->imagePosition(), image->imageSize());
            if (method == QLatin1String("GetImageExtents")) {
                if (const auto type = coordinates(0)) return Extents(accessible, picture, *type);
            } else if (method == QLatin1String("GetImagePosition")) {
                if (const auto type = coordinates(0)) {
                    const QRect extents = Extents(accessible, picture, *type);
                    return QVariantList{extents.x(), extents.y()};
                }
            } else if (method == QLatin1String("GetImageSize")) {
                const QRect extents = InScreenPixels(picture);
                return QVariantList{extents.width(), extents.height()};
            }
        }
        return {};
    }

    // Its parent, which outlives it.
    QDBusVirtualObject& qtBridge_;
};

// Puts the bridge above in Qt's bridge's place, once Qt's is there. True when
// it is in place now.
bool TakeOverGeometry()
{
    QDBusConnection connection(QString::fromLatin1(BridgeConnection));
    if (!connection.isConnected()) return false;
    const QString path = QString::fromLatin1(AccessiblePath);
    auto* registered = qobject_cast<QDBusVirtualObject*>(connection.objectRegisteredAt(path));
    if (!registered) return false;
    if (dynamic_cast<TScreenPixelBridge*>(registered)) return true;

    // A child of Qt's bridge, which lives as long as the program's
    // accessibility does.
    auto* ours = new TScreenPixelBridge(*registered);
    connection.unregisterObject(path);
    if (connection.registerVirtualObject(path, ours, QDBusConnection::SubPath)) return true;
    connection.registerVirtualObject(path, registered, QDBusConnection::SubPath);
    delete ours;
    return false;
}

// Qt makes its bridge when assistive technology comes, which may be after the
// program has started; it registers the bridge on the bus right after
// telling the observers.
class TBridgeWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active) QTimer::singleShot(0, qApp, &TakeOverGeometry);
    }
};

}  // namespace

void ReportExtentsInScreenPixels()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) return;
    static TBridgeWatch watch;
    static const bool watched = [] {
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
    (void)watched;
    // Asking makes Qt's bridge, which is on the bus at once where the
    // accessibility bus is already known.
    if (QAccessible::isActive()) TakeOverGeometry();
}

#else

void ReportExtentsInScreenPixels() {}

#endif
