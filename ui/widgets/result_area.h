// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// The result area: a group box holding the two result lines. The lines sit
// where the form puts them (8, 16 and 144, 16), under the frame where the
// original's style draws it, a few pixels below the top. A style that draws
// the frame lower, as Fusion does a caption's height down, would draw it
// across their text: there each line's text moves down within the line, by
// a margin above it, just far enough to clear the frame's top line at the
// screen's resolution, and nothing else moves. Where that line runs comes
// from the style's geometry of the box and its frame width, how high the
// text's letters reach from the font's metrics, both worked out in device
// pixels as painting rounds them. The lines themselves keep their places: a
// screen reader's review reads a line together with the compute button
// beside it only while their middles lie within 5 pixels. The margins are
// set again as the box shows (the screen, and with it the scale, may have
// changed) and whenever its style or font changes.
class TResultArea : public QGroupBox {
    Q_OBJECT
public:
    explicit TResultArea(QWidget* parent = nullptr);

    // Keeps the lines' text clear of the frame as it is drawn now.
    void PlaceLines();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The first device row below the frame's top line.
    int FirstRowBelowFrameLine() const;
};
