#pragma once

#include <QDialog>

namespace Ui { class TForm3; }

// The about dialog.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

private:
    Ui::TForm3* ui;
};

extern TForm3* Form3;
