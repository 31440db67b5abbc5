// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated form comes before the global Form2 is declared: its setupUi()
// names its parameter after the dialog, which would shadow that global.
#include "ui_Unit2.h"

#include "Unit2.h"

#include "ui/platform/dialog_frame.h"

TForm2* Form2 = nullptr;

namespace {

// The help text is shown exactly as the program has always shown it, long
// run of blanks and spelling included ("проноз", "Выввести").
QString HelpText()
{
    return QStringLiteral("Kickora (Kickorama, футбольный проноз) - программа для вычисления "
                          "наиболее вероятного победителя футбольного матча на основе статистики "
                          "выступлений, уровня, места в турнирной таблице, разницы дней с последней "
                          "игрой и количеством отсутствующих игроков сравниваемых команд.") +
           QString(36, QLatin1Char(' ')) +
           QStringLiteral("После запуска программы введите все требуемые данные и нажмите кнопку ") +
           QStringLiteral("\"Выввести результат\"") +
           QStringLiteral(". Вероятность победы каждой команды выведутся в процентном соотношении.");
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    SetUpDialogFrame(*this, [this] { FitWrappedLabels(*this); });
    ui->Label1->setText(HelpText());
}

TForm2::~TForm2() = default;
