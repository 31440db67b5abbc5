// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/dialog_frame.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>

#include <utility>

#include "ui/platform/screen_centre.h"
#include "ui/platform/window_font.h"

namespace {

// A dialog with a parent would centre itself on that parent; these centre on
// the desktop instead, on every showing. The show event comes before the
// window appears, so the first one can still fit the texts.
class TShowingFilter : public QObject {
public:
    TShowingFilter(QDialog& dialog, std::function<void()> fitText) : QObject(&dialog), fitText_(std::move(fitText)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (fitText_) std::exchange(fitText_, nullptr)();
            MoveToScreenCentre(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> fitText_;
};

}  // namespace

void SetUpDialogFrame(QDialog& dialog, std::function<void()> fitText)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(WindowFontFamily());
    font.setPixelSize(DialogFontPixels);
    dialog.setFont(font);
    dialog.installEventFilter(new TShowingFilter(dialog, std::move(fitText)));
}

void FitWrappedLabels(QDialog& dialog)
{
    const auto controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->wordWrap()) continue;
        const int lacking = label->heightForWidth(label->width()) - label->height();
        if (lacking <= 0) continue;
        for (QWidget* control : controls) {
            if (control->y() > label->geometry().bottom()) control->move(control->x(), control->y() + lacking);
        }
        label->resize(label->width(), label->height() + lacking);
        dialog.setFixedSize(dialog.width(), dialog.height() + lacking);
    }
}

void OpenModalSoon(QDialog& dialog)
{
    // With the dialog as the context, a call still queued when it goes is dropped.
    QMetaObject::invokeMethod(
        &dialog,
        [&dialog] {
            if (!dialog.isVisible()) dialog.exec();
        },
        Qt::QueuedConnection);
}
