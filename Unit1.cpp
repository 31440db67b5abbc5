// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated form class comes first: its setupUi(Form1) parameter would
// shadow the global Form1 declared in Unit1.h.
#include "ui_Unit1.h"

#include "Unit1.h"

#include <algorithm>
#include <variant>

#include <QApplication>
#include <QLocale>

#include "Unit2.h"
#include "Unit3.h"
#include "core/compute_request.h"
#include "result_texts.h"
#include "ui/accessibility/accessible_controls.h"
#include "ui/accessibility/announcement.h"
#include "ui/accessibility/focus_selection.h"
#include "ui/platform/dialog_frame.h"
#include "ui/platform/message_boxes.h"
#include "ui/platform/screen_centre.h"
#include "ui/platform/window_font.h"
#include "ui/platform/windows_keys.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/contrast_frames.h"
#include "ui/widgets/digit_filter.h"
#include "ui/widgets/result_area.h"
#include "ui/widgets/star_rating.h"

TForm1* Form1 = nullptr;

namespace {

using kickora::NoChoice;

QFont WindowFont()
{
    QFont font(WindowFontFamily());
    font.setPixelSize(WindowFontPixels);
    return font;
}

// The venue the other team gets when one team's venue is chosen.
int MirroredVenue(int venue)
{
    switch (venue) {
    case kickora::VenueHome: return kickora::VenueAway;
    case kickora::VenueAway: return kickora::VenueHome;
    case kickora::VenueNeutral: return kickora::VenueNeutral;
    default: return NoChoice;
    }
}

void MirrorVenue(const QComboBox& changed, QComboBox& other)
{
    const int venue = MirroredVenue(ChoiceIndex(changed));
    if (venue != NoChoice) other.setCurrentIndex(venue);
}

// Labels keep their top-left corner and fit their width to the text.
void SetAutoSizedText(QLabel& label, const QString& text)
{
    label.setText(text);
    label.adjustSize();
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), digitFilter_(new TDigitFilter(this))
{
    // Qt keeps the first accessible interface it makes for an object: the
    // program's own interfaces (its star boxes and rows, lists, result lines,
    // Qt's line edits) are installed before any control of the window exists.
    InstallAccessibleControls();
    UseContrastFrames();
    // The controls are born with the window font: setting it once they exist
    // would make every field lay its text out a second time.
    setFont(WindowFont());
    ui->setupUi(this);
    // The submenus are reached through their menu bar actions.
    ui->N1Submenu->menuAction()->setObjectName(QStringLiteral("N1"));
    ui->N5Submenu->menuAction()->setObjectName(QStringLiteral("N5"));
    controls_ = DescribeControls(*ui);

    for (const TTeamControls& team : controls_.Teams) team.StarRow->SetStars(team.Stars);
    announcement_ = new TAnnouncement(ui->GroupBox3);

    for (QComboBox* list : findChildren<QComboBox*>()) {
        // Filled with items, a list would otherwise start on the first one.
        list->setCurrentIndex(NoChoice);
        // The lists' fields are button-face grey, not the white of the edits.
        QPalette palette = list->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        list->setPalette(palette);
    }

    ApplyFonts();
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();

    // The form fixes the client area's size and the status bar's height. The
    // window's layout gives the menu bar its height for the width, which the
    // Windows styles make a pixel taller than its size hint.
    const QSize client = ui->centralwidget->minimumSize();
    setFixedSize(client.width(),
                 menuBar()->heightForWidth(client.width()) + client.height() + ui->StatusBar1->minimumHeight());
    CentreOnScreen(*this);

    ConnectHandlers();
    SetAccessibleNames();
    SetTabChain();
    PlaceCarets(*this);
    SelectQuietlyAsFocusMoves(*this);
    UseWindowsKeys();
    FormCreate();
    // Placed once they show nothing: sized to their design captions, the
    // lines would lay those out again for their new margins.
    ui->GroupBox3->PlaceLines();
}

TForm1::~TForm1() = default;

int TForm1::StarRating1() const { return ui->StarRow1->Rating(); }
int TForm1::StarRating2() const { return ui->StarRow2->Rating(); }

void TForm1::FormCreate()
{
    // Message boxes take their caption from the application's name.
    QApplication::setApplicationName(QStringLiteral("Kickora"));
    for (QLabel* line : controls_.ResultLines) SetAutoSizedText(*line, {});
}

void TForm1::ApplyFonts()
{
    // The menu is drawn in the desktop's menu font, not the window's.
    menuBar()->setFont(QApplication::font(menuBar()));

    QFont largeFont = font();
    largeFont.setPixelSize(LargeFontPixels);
    for (const TTeamControls& team : controls_.Teams)
        for (QLabel* label : team.RowLabels) label->setFont(largeFont);
    ui->Button1->setFont(largeFont);
}

void TForm1::ConnectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(ui->N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(ui->N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(ui->N8, &QAction::triggered, this, &TForm1::N8Click);

    // `activated` is the user's choice: a click or key in the list, or typed
    // text committed by Return or by leaving the field. Choices set from code
    // do not emit it, so the mirror never bounces back.
    connect(ui->ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(ui->ComboBox7, &QComboBox::activated, this, &TForm1::ComboBox7Change);
    connect(ui->Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);

    for (const TTeamControls& team : controls_.Teams)
        for (QLineEdit* field : team.Numeric) field->installEventFilter(digitFilter_);
}

void TForm1::SetAccessibleNames()
{
    for (const TTeamControls& team : controls_.Teams) {
        const auto rowName = [&team](TTeamRow row) {
            return QStringLiteral("Команда %1: %2").arg(QString::number(team.Team), team.RowLabel(row)->text());
        };
        team.Name->setAccessibleName(rowName(TTeamRow::Name));
        team.StarRow->setAccessibleName(rowName(TTeamRow::Class));
        for (int i = 0; i < 5; ++i) {
            team.Stars[i]->setAccessibleName(rowName(TTeamRow::Class) + QStringLiteral(", звезда %1").arg(i + 1));
            team.Results[i]->setAccessibleName(rowName(TTeamRow::LastFive) + QStringLiteral(", матч %1").arg(i + 1));
        }
        team.Venue->setAccessibleName(rowName(TTeamRow::Venue));
        for (TTeamRow row : NumericTeamRows) team.NumericField(row)->setAccessibleName(rowName(row));
    }
}

void TForm1::SetTabChain()
{
    const std::vector<QWidget*> chain = controls_.TabChain();
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::UseWindowsKeys()
{
    PressOnEnter(*ui->Button1);
    TakeMenuBarOnF10(*this);
}

kickora::TTeamEntry TForm1::ReadTeam(const TTeamControls& team, int stars) const
{
    kickora::TTeamEntry entry;
    entry.Name = team.Name->text().toStdString();
    entry.Stars = stars;
    entry.Venue = ChoiceIndex(*team.Venue);
    for (std::size_t i = 0; i < team.Results.size(); ++i) entry.Results[i] = ChoiceIndex(*team.Results[i]);
    for (std::size_t i = 0; i < NumericRows; ++i) entry.NumericTexts[i] = team.Numeric[i]->text().toStdString();
    return entry;
}

void TForm1::Button1Click()
{
    const kickora::TMatchEntry entry{ReadTeam(controls_.Team(1), StarRating1()),
                                     ReadTeam(controls_.Team(2), StarRating2())};
    const kickora::TRequestOutcome outcome =
        kickora::RunComputeRequest(entry, QLocale::system().decimalPoint().toStdString());
    if (const auto* prediction = std::get_if<kickora::TPrediction>(&outcome)) {
        ShowPrediction(*prediction);
    } else if (const auto* error = std::get_if<kickora::TConversionError>(&outcome)) {
        ShowError(this, QString::fromStdString(error->Message()));
    } else {
        ShowMessage(this, QStringLiteral("Внимание! Не все данные введены корректно."));
    }
}

void TForm1::ShowPrediction(const kickora::TPrediction& prediction)
{
    // Each result line keeps as far from the other, and from the result
    // area's right edge, as the first one starts from its left edge.
    QLabel& line1 = *ui->Label19;
    QLabel& line2 = *ui->Label20;
    const int margin = line1.x();
    ShowResultLine(line1, prediction.ResultText1, line2.x() - margin - line1.x());
    ShowResultLine(line2, prediction.ResultText2, ui->GroupBox3->width() - margin - line2.x());
    ShowPanelCaption(*ui->GroupBox1, prediction.PanelCaption1);
    ShowPanelCaption(*ui->GroupBox2, prediction.PanelCaption2);
    // The focus stays on the button, where screen readers would not hear the
    // result lines change: both are announced, team 1's first.
    announcement_->Announce(line1.accessibleName() + u'\n' + line2.accessibleName());
}

void TForm1::N2Click()
{
    // The fields in the order of their numbers, Edit1 first, each name
    // back to its team's start name: emptying Edit3 empties Edit7 too, before
    // Edit7's own turn.
    for (QLineEdit* field : controls_.Edits) {
        const auto named = std::find_if(controls_.Teams.begin(), controls_.Teams.end(),
                                        [field](const TTeamControls& team) { return team.Name == field; });
        if (named == controls_.Teams.end()) {
            field->clear();
        } else {
            field->setText(QStringLiteral("Команда %1").arg(named->Team));
        }
    }

    DrawAllStarsLit();

    for (QComboBox* list : controls_.Lists) list->setCurrentIndex(NoChoice);
}

void TForm1::N4Click() { close(); }

// The menu item returns at once, and the dialog opens right after: a screen
// reader that chose the item gets its answer before the dialog's modal loop.
void TForm1::N6Click()
{
    if (Form2) OpenModalSoon(*Form2);
}

void TForm1::N8Click()
{
    if (Form3) OpenModalSoon(*Form3);
}

void TForm1::DrawAllStarsLit()
{
    for (const TTeamControls& team : controls_.Teams) team.StarRow->LightAll();
}

void TForm1::ComboBox1Change() { MirrorVenue(*ui->ComboBox1, *ui->ComboBox7); }

void TForm1::ComboBox7Change() { MirrorVenue(*ui->ComboBox7, *ui->ComboBox1); }

void TForm1::Edit3Change() { ui->Edit7->setText(ui->Edit3->text()); }
