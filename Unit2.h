#pragma once

#include <QDialog>

namespace Ui { class TForm2; }

// The help dialog.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

private:
    Ui::TForm2* ui;
};

extern TForm2* Form2;
