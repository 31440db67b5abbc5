// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

#include "ui/widgets/left_click.h"

// A label that acts as a link: a click on it, or the press action it offers
// screen readers, emits Click. Its text is drawn in the link colour of the
// palette it is on (ui/widgets/palette_looks.h): the original's blue on a light one,
// the scheme's own link colour, legible against the window, on any other.
// Its cursor is the form's.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TLeftClick click_;
};
