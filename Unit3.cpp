// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated form comes before the global Form3 is declared: its setupUi()
// names its parameter after the dialog, which would shadow that global.
#include "ui_Unit3.h"

#include "Unit3.h"

#include <QDesktopServices>
#include <QUrl>

#include "program_info.h"
#include "resources/kickora_icon.h"
#include "ui/accessibility/accessible_controls.h"
#include "ui/platform/dialog_frame.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>())
{
    // Qt keeps the first accessible interface it makes for an object: the
    // program's own (the link, the dialog less its icon) are installed before
    // the dialog's controls exist, also where no main window was made first.
    InstallAccessibleControls();
    ui->setupUi(this);
    SetUpDialogFrame(*this, [this] {
        for (QLabel* label : std::initializer_list<QLabel*>{ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label6})
            label->adjustSize();
        FitWrappedLabels(*this);
    });

    ui->Image1->setPixmap(KickoraIcon().pixmap(32));
    HideFromScreenReaders(*ui->Image1);  // the program's icon, beside its name
    ui->Label2->setText(QStringLiteral("Версия  ") + QLatin1String(KickoraVersion));
    ui->Label6->setText(QLatin1String(FeedbackPageAddress));

    DescribeForScreenReaders();

    connect(ui->Label6, &TLinkLabel::Click, this, &TForm3::Label6Click);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

TForm3::~TForm3() = default;

// Orca reads a dialog as it opens by its labels of three words or more, and
// by its description only where no such label is left: the short ones, the
// name and the version, would go unheard. The dialog's description reads
// every text in the order shown, and the labels are marked as labelling the
// dialog, which leaves none of them to be read on their own. They show and
// read as before.
void TForm3::DescribeForScreenReaders()
{
    QStringList texts;
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5}) {
        texts << label->text();
        label->setBuddy(this);
    }
    texts << ui->Label6->text();
    setAccessibleDescription(texts.join(u'\n'));
}

// Hidden, not destroyed: the modal showing returns and the next one shows
// the same dialog again.
void TForm3::Button1Click() { close(); }

// Whether a browser takes the address is not examined: when none does, the
// user simply sees nothing happen.
void TForm3::Label6Click() { QDesktopServices::openUrl(QUrl(QLatin1String(FeedbackPageAddress))); }
