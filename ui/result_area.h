#pragma once

#include <vector>

#include <QGroupBox>
#include <QPointer>

class QLabel;
class TResultLine;

// The result area: a group box holding the two result lines. The lines sit
// where the form puts them (8, 16 and 144, 16), under the frame where the
// original's style draws it, a few pixels below the top. A style that draws
// the frame lower, as Fusion does a caption's height down, would draw it
// across the text: there the lines move down just far enough to clear the
// frame's top line, at the screen's resolution, and nothing else moves.
// They are placed again as the box shows and whenever its style or font
// changes.
class TResultArea : public QGroupBox {
    Q_OBJECT
public:
    explicit TResultArea(QWidget* parent = nullptr);

    // Places the lines clear of the frame as it is drawn now. The form's
    // places of the lines are taken at the first call.
    void PlaceLines();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The first device row below the frame's top line; 0 where none is drawn.
    int FirstRowBelowFrameLine();
    // The top, from `designedTop` down, at which `line`'s text leaves row
    // `clearRow` free.
    int ClearTop(const QLabel& line, int designedTop, int clearRow);

    struct TDesignedLine {
        QPointer<TResultLine> Line;
        int Top;
    };
    std::vector<TDesignedLine> lines_;
};
