#include "Unit2.h"

#include "ui_Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent), ui(new Ui::TForm2) { ui->setupUi(this); }

TForm2::~TForm2() { delete ui; }
