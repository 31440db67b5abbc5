// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/contrast_frames.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QProxyStyle>
#include <QStyleOption>

#include "ui/widgets/palette_looks.h"

namespace {

class TContrastFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit TContrastFrameStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox && Outlined(*option)) {
            // Fusion draws a group box's frame from a picture of a faint line
            // and places it, below the title, otherwise in each Qt version: the
            // outline goes where the style's own drawing of it, recorded, lies.
            QPicture frame;
            {
                QPainter recorder(&frame);
                QProxyStyle::drawPrimitive(element, option, &recorder, widget);
            }
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            if (!frame.boundingRect().isEmpty()) Outline(frame.boundingRect(), option->palette, *painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // An editable list draws its frame as a field's too.
        if (element == PE_FrameLineEdit && Outlined(*option)) Outline(option->rect, option->palette, *painter);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && Outlined(*option))
            Outline(subControlRect(control, option, SC_ComboBoxFrame, widget), option->palette, *painter);
    }

private:
    static bool Outlined(const QStyleOption& option)
    {
        return LookOf(option.palette) == TPaletteLook::HighContrast && !(option.state & State_HasFocus);
    }

    // Where and as Fusion draws its outline: a rectangle with corners of 2
    // pixels, on the pixels' centres.
    static void Outline(const QRect& frame, const QPalette& palette, QPainter& painter)
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(0.5, 0.5);
        painter.setPen(palette.color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(0, 0, -1, -1), 2, 2);
        painter.restore();
    }
};

}  // namespace

void UseContrastFrames()
{
    if (qobject_cast<TContrastFrameStyle*>(QApplication::style())) return;
    // A style of the same kind as the application's, as the proxy owns its base.
    QApplication::setStyle(new TContrastFrameStyle(QApplication::style()->name()));
}

#include "contrast_frames.moc"
