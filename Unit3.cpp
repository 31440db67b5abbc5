#include "Unit3.h"

#include "ui_Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(new Ui::TForm3) { ui->setupUi(this); }

TForm3::~TForm3() { delete ui; }
