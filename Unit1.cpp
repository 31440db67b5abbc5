// The generated form class comes first: its setupUi(Form1) parameter would
// shadow the global Form1 declared in Unit1.h.
#include "ui_Unit1.h"

#include "Unit1.h"

#include <algorithm>
#include <variant>

#include <QApplication>
#include <QLocale>
#include <QStatusBar>

#include "Unit2.h"
#include "Unit3.h"
#include "core/compute_request.h"
#include "ui/accessible_controls.h"
#include "ui/announcement.h"
#include "ui/choice_list.h"
#include "ui/dialog_frame.h"
#include "ui/digit_filter.h"
#include "ui/focus_selection.h"
#include "ui/message_boxes.h"
#include "ui/result_area.h"
#include "ui/result_texts.h"
#include "ui/screen_centre.h"
#include "ui/star_box.h"
#include "ui/star_row.h"
#include "ui/window_font.h"
#include "ui/windows_keys.h"

TForm1* Form1 = nullptr;

namespace {

using kickora::NoChoice;

// The client area below the menu bar; the status bar takes its lowest 19 rows.
constexpr int ClientWidth = 748;
constexpr int ClientHeight = 309;
constexpr int StatusBarHeight = 19;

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
    // Qt's own line edits take the program's interface only when it is there
    // before they report anything.
    InstallAccessibleControls();
    // The controls are born with the window font: setting it once they exist
    // would make every field lay its text out a second time.
    setFont(WindowFont());
    ui->setupUi(this);
    // The submenus are reached through their menu bar actions.
    ui->N1Submenu->menuAction()->setObjectName(ControlName("N", MainMenu.Program));
    ui->N5Submenu->menuAction()->setObjectName(ControlName("N", MainMenu.Help));
    controls_ = FindMainWindowControls(*this);

    for (const TTeamControls& team : controls_.Teams) team.StarRow->SetStars(team.Stars);
    controls_.Team(1).StarRow->ShowRatingOf(StarRating1);
    controls_.Team(2).StarRow->ShowRatingOf(StarRating2);
    announcement_ = new TAnnouncement(controls_.ResultArea);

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
    ui->GroupBox3->PlaceLines();

    controls_.StatusBar->setSizeGripEnabled(false);
    controls_.StatusBar->setFixedHeight(StatusBarHeight);
    // The window's layout gives the menu bar its height for the width, which
    // the Windows styles make a pixel taller than its size hint.
    setFixedSize(ClientWidth, menuBar()->heightForWidth(ClientWidth) + ClientHeight);
    CentreOnScreen(*this);

    ConnectHandlers();
    SetAccessibleNames();
    SetTabChain();
    PlaceCarets(*this);
    SelectQuietlyAsFocusMoves(*this);
    UseWindowsKeys();
    FormCreate();
}

TForm1::~TForm1() = default;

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
    controls_.Button->setFont(largeFont);
}

void TForm1::ConnectHandlers()
{
    connect(controls_.Button, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(controls_.Reset, &QAction::triggered, this, &TForm1::N2Click);
    connect(controls_.Exit, &QAction::triggered, this, &TForm1::N4Click);
    connect(controls_.Help, &QAction::triggered, this, &TForm1::N6Click);
    connect(controls_.About, &QAction::triggered, this, &TForm1::N8Click);

    const std::array<void (TForm1::*)(), 10> starClicks{
        &TForm1::PaintBox1Click, &TForm1::PaintBox2Click, &TForm1::PaintBox3Click, &TForm1::PaintBox4Click,
        &TForm1::PaintBox5Click, &TForm1::PaintBox6Click, &TForm1::PaintBox7Click, &TForm1::PaintBox8Click,
        &TForm1::PaintBox9Click, &TForm1::PaintBox10Click};
    const std::vector<TStarBox*> stars = controls_.StarBoxes();
    for (std::size_t i = 0; i < stars.size(); ++i) connect(stars[i], &TStarBox::Click, this, starClicks[i]);

    // `activated` is the user's choice: a click or key in the list, or typed
    // text committed by Return or by leaving the field. Choices set from code
    // do not emit it, so the mirror never bounces back.
    connect(controls_.Team(1).Venue, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(controls_.Team(2).Venue, &QComboBox::activated, this, &TForm1::ComboBox7Change);
    connect(controls_.Team(1).TableSize(), &QLineEdit::textChanged, this, &TForm1::Edit3Change);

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
    PressOnEnter(*controls_.Button);
    TakeMenuBarOnF10(*this);
}

kickora::TTeamEntry TForm1::ReadTeam(const TTeamControls& team, int stars) const
{
    kickora::TTeamEntry entry;
    entry.Name = team.Name->text().toStdString();
    entry.Stars = stars;
    entry.Venue = ChoiceIndex(*team.Venue);
    for (std::size_t i = 0; i < team.Results.size(); ++i) entry.Results[i] = ChoiceIndex(*team.Results[i]);
    for (std::size_t i = 0; i < NumericRows; ++i) *entry.NumericTexts()[i] = team.Numeric[i]->text().toStdString();
    return entry;
}

void TForm1::Button1Click()
{
    const kickora::TMatchEntry entry{ReadTeam(controls_.Team(1), StarRating1),
                                     ReadTeam(controls_.Team(2), StarRating2)};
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
    QLabel& line1 = *controls_.ResultLines[0];
    QLabel& line2 = *controls_.ResultLines[1];
    const int margin = line1.x();
    ShowResultLine(line1, prediction.ResultText1, line2.x() - margin - line1.x());
    ShowResultLine(line2, prediction.ResultText2, controls_.ResultArea->width() - margin - line2.x());
    ShowPanelCaption(*controls_.Team(1).Panel, prediction.PanelCaption1);
    ShowPanelCaption(*controls_.Team(2).Panel, prediction.PanelCaption2);
    // The focus stays on the button, where screen readers would not hear the
    // result lines change: both are announced, team 1's first.
    announcement_->Announce(line1.accessibleName() + u'\n' + line2.accessibleName());
}

void TForm1::N2Click()
{
    // The fields in the order of their numbers, Edit1 to Edit10, each name
    // back to its team's start name: emptying Edit3 empties Edit7 too, before
    // Edit7's own turn.
    for (QLineEdit* field : controls_.Edits()) {
        const auto named = std::find_if(controls_.Teams.begin(), controls_.Teams.end(),
                                        [field](const TTeamControls& team) { return team.Name == field; });
        if (named == controls_.Teams.end()) {
            field->clear();
        } else {
            field->setText(QStringLiteral("Команда %1").arg(named->Team));
        }
    }

    DrawAllStarsLit();

    for (QComboBox* list : controls_.Lists()) list->setCurrentIndex(NoChoice);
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

// A chosen star gives its row the focus, as a click on any control gives it
// the focus, once the row shows the new rating: a screen reader then reads
// the row with that rating, and not also the change of a row it was not on.
void TForm1::StarClick(const TTeamControls& team, unsigned char& rating, int star)
{
    team.StarRow->LightStars(star);
    if (rating != star) {
        rating = static_cast<unsigned char>(star);
        team.StarRow->RatingChanged();
    }
    team.StarRow->setFocus();
}

void TForm1::PaintBox1Click() { StarClick(controls_.Team(1), StarRating1, 1); }
void TForm1::PaintBox2Click() { StarClick(controls_.Team(1), StarRating1, 2); }
void TForm1::PaintBox3Click() { StarClick(controls_.Team(1), StarRating1, 3); }
void TForm1::PaintBox4Click() { StarClick(controls_.Team(1), StarRating1, 4); }
void TForm1::PaintBox5Click() { StarClick(controls_.Team(1), StarRating1, 5); }
void TForm1::PaintBox6Click() { StarClick(controls_.Team(2), StarRating2, 1); }
void TForm1::PaintBox7Click() { StarClick(controls_.Team(2), StarRating2, 2); }
void TForm1::PaintBox8Click() { StarClick(controls_.Team(2), StarRating2, 3); }
void TForm1::PaintBox9Click() { StarClick(controls_.Team(2), StarRating2, 4); }
void TForm1::PaintBox10Click() { StarClick(controls_.Team(2), StarRating2, 5); }

void TForm1::DrawAllStarsLit()
{
    for (const TTeamControls& team : controls_.Teams) team.StarRow->LightStars(TStarRow::HighestRating);
}

void TForm1::ComboBox1Change() { MirrorVenue(*controls_.Team(1).Venue, *controls_.Team(2).Venue); }

void TForm1::ComboBox7Change() { MirrorVenue(*controls_.Team(2).Venue, *controls_.Team(1).Venue); }

void TForm1::Edit3Change() { controls_.Team(2).TableSize()->setText(controls_.Team(1).TableSize()->text()); }
