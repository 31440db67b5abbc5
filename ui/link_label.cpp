/*
 * Hands each mouse event to QLabel first, then to click_, and emits Click when a release completes
 * a click.
 */
#include "ui/link_label.h"

#include "ui/accessible_controls.h"

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) { InstallAccessibleControls(); }

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    click_.Press(*event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (click_.Release(*this, *event)) emit Click();
}
