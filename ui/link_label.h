#pragma once

#include <QLabel>

#include "ui/left_click.h"

// A label that acts as a link: a click on it, or the press action it offers
// screen readers, emits Click. Its looks (colour, cursor) are the form's.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TLeftClick click_;
};
