#include "dialog_frame.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QScreen>

#include <utility>

namespace {

// A dialog with a parent would centre itself on that parent; these centre on
// the desktop instead, on every showing. Their texts are measured on the
// polish that comes once, just before the first showing: a dialog that is
// never opened never loads its font.
class DialogShowing : public QObject {
public:
    DialogShowing(QDialog& dialog, std::function<void()> layOutTexts)
        : QObject(&dialog), layOutTexts_(std::move(layOutTexts))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish && layOutTexts_) {
            layOutTexts_();
            layOutTexts_ = nullptr;
        } else if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            const QRect available = window->screen()->availableGeometry();
            QRect frame = window->frameGeometry();
            frame.moveCenter(available.center());
            window->move(frame.topLeft());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> layOutTexts_;
};

}  // namespace

void SetUpDialogFrame(QDialog& dialog, std::function<void()> layOutTexts)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    dialog.setFont(font);
    dialog.installEventFilter(new DialogShowing(dialog, std::move(layOutTexts)));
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
