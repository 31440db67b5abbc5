#pragma once

// Ends a start-up probe once a window has finished its first paint: prints the
// moment (steady clock, nanoseconds) and the window's width and height on
// standard output and quits the loop.

#include <QObject>

class QWidget;

class TFirstPaintProbe : public QObject {
public:
    explicit TFirstPaintProbe(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};
