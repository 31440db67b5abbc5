// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TForm3;
}

// The about dialog: the program's icon, name and version, its credits, and a
// link that opens the feedback page in the desktop's browser. It lives as
// long as the program, hidden between showings.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

private:
    void DescribeForScreenReaders();
    void Button1Click();
    void Label6Click();

    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3* Form3;
