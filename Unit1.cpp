// The generated form class comes first: its setupUi(Form1) parameter would
// shadow the global Form1 declared in Unit1.h.
#include "ui_Unit1.h"

#include "Unit1.h"

#include <variant>

#include <QApplication>
#include <QLocale>
#include <QStatusBar>

#include "Unit2.h"
#include "Unit3.h"
#include "core/acceptance_check.h"
#include "core/prediction.h"
#include "ui/accessible_controls.h"
#include "ui/announcement.h"
#include "ui/choice_list.h"
#include "ui/dialog_frame.h"
#include "ui/digit_filter.h"
#include "ui/find_control.h"
#include "ui/message_boxes.h"
#include "ui/result_texts.h"
#include "ui/screen_centre.h"
#include "ui/star_box.h"
#include "ui/star_row.h"
#include "ui/team_panels.h"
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

template <class T>
T* FindControl(const QObject& window, const char* kind, int number)
{
    return FindControl<T>(window, ControlName(kind, number));
}

template <class T, std::size_t N>
std::array<T*, N> FindControls(const QObject& window, const char* kind, const std::array<int, N>& numbers)
{
    std::array<T*, N> controls{};
    for (std::size_t i = 0; i < N; ++i) controls[i] = FindControl<T>(window, kind, numbers[i]);
    return controls;
}

void ShowConversionError(QWidget* parent, const kickora::TConversionError& error)
{
    ShowError(parent, QString::fromStdString(error.Message()));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(new Ui::TForm1), digitFilter_(new TDigitFilter(this))
{
    // The controls are born with the window font: setting it once they exist
    // would make every field lay its text out a second time.
    setFont(WindowFont());
    ui->setupUi(this);
    team1_ = FindTeamControls(TeamPanels[0]);
    team2_ = FindTeamControls(TeamPanels[1]);
    for (const TTeamControls* team : {&team1_, &team2_}) team->StarRow->SetStars(team->Stars);
    announcement_ = new TAnnouncement(ui->GroupBox3);

    // The submenus are reached through their menu bar actions.
    ui->N1Submenu->menuAction()->setObjectName(QStringLiteral("N1"));
    ui->N5Submenu->menuAction()->setObjectName(QStringLiteral("N5"));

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

    ui->StatusBar1->setSizeGripEnabled(false);
    ui->StatusBar1->setFixedHeight(StatusBarHeight);
    // The window's layout gives the menu bar its height for the width, which
    // the Windows styles make a pixel taller than its size hint.
    setFixedSize(ClientWidth, menuBar()->heightForWidth(ClientWidth) + ClientHeight);
    CentreOnScreen(*this);

    ConnectHandlers();
    SetAccessibleNames();
    PlaceCarets(*this);
    UseWindowsKeys();
    FormCreate();
}

TForm1::~TForm1() { delete ui; }

TForm1::TTeamControls TForm1::FindTeamControls(const TTeamPanel& panel) const
{
    return {
        .Team = panel.Team,
        .RowLabels = FindControls<QLabel>(*this, "Label", panel.RowLabels),
        .Name = FindControl<QLineEdit>(*this, "Edit", panel.NameEdit),
        .Stars = FindControls<TStarBox>(*this, "PaintBox", panel.StarBoxes),
        .StarRow = FindControl<TStarRow>(*this, "StarRow", panel.StarRow),
        .Venue = FindControl<QComboBox>(*this, "ComboBox", panel.VenueList),
        .Results = FindControls<QComboBox>(*this, "ComboBox", panel.ResultLists),
        .Place = FindControl<QLineEdit>(*this, "Edit", panel.NumericEdits[0]),
        .TableSize = FindControl<QLineEdit>(*this, "Edit", panel.NumericEdits[1]),
        .Absent = FindControl<QLineEdit>(*this, "Edit", panel.NumericEdits[2]),
        .RestDays = FindControl<QLineEdit>(*this, "Edit", panel.NumericEdits[3]),
    };
}

void TForm1::FormCreate()
{
    // Message boxes take their caption from the application's name.
    QApplication::setApplicationName(QStringLiteral("Kickora"));
    SetAutoSizedText(*ui->Label19, {});
    SetAutoSizedText(*ui->Label20, {});
}

void TForm1::ApplyFonts()
{
    // The menu is drawn in the desktop's menu font, not the window's.
    menuBar()->setFont(QApplication::font(menuBar()));

    QFont largeFont = font();
    largeFont.setPixelSize(LargeFontPixels);
    for (QGroupBox* panel : {ui->GroupBox1, ui->GroupBox2})
        for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) label->setFont(largeFont);
    ui->Button1->setFont(largeFont);
}

void TForm1::ConnectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(ui->N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(ui->N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(ui->N8, &QAction::triggered, this, &TForm1::N8Click);

    const std::array<void (TForm1::*)(), 10> starClicks{
        &TForm1::PaintBox1Click, &TForm1::PaintBox2Click, &TForm1::PaintBox3Click, &TForm1::PaintBox4Click,
        &TForm1::PaintBox5Click, &TForm1::PaintBox6Click, &TForm1::PaintBox7Click, &TForm1::PaintBox8Click,
        &TForm1::PaintBox9Click, &TForm1::PaintBox10Click};
    for (int i = 0; i < 5; ++i) {
        connect(team1_.Stars[i], &TStarBox::Click, this, starClicks[i]);
        connect(team2_.Stars[i], &TStarBox::Click, this, starClicks[i + 5]);
    }

    // `activated` is the user's choice: a click or key in the list, or typed
    // text committed by Return or by leaving the field. Choices set from code
    // do not emit it, so the mirror never bounces back.
    connect(ui->ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(ui->ComboBox7, &QComboBox::activated, this, &TForm1::ComboBox7Change);
    connect(ui->Edit3, &QLineEdit::textChanged, this, &TForm1::Edit3Change);

    for (const TTeamControls* team : {&team1_, &team2_})
        for (QLineEdit* field : {team->Place, team->TableSize, team->Absent, team->RestDays})
            field->installEventFilter(digitFilter_);
}

void TForm1::SetAccessibleNames()
{
    for (const TTeamControls* team : {&team1_, &team2_}) {
        const auto rowName = [team](TTeamRow row) {
            return QStringLiteral("Команда %1: %2")
                .arg(QString::number(team->Team), team->RowLabels[static_cast<std::size_t>(row)]->text());
        };
        team->Name->setAccessibleName(rowName(TTeamRow::Name));
        team->StarRow->setAccessibleName(rowName(TTeamRow::Class));
        for (int i = 0; i < 5; ++i) {
            team->Stars[i]->setAccessibleName(rowName(TTeamRow::Class) + QStringLiteral(", звезда %1").arg(i + 1));
            team->Results[i]->setAccessibleName(rowName(TTeamRow::LastFive) + QStringLiteral(", матч %1").arg(i + 1));
        }
        team->Venue->setAccessibleName(rowName(TTeamRow::Venue));
        team->Place->setAccessibleName(rowName(TTeamRow::Place));
        team->TableSize->setAccessibleName(rowName(TTeamRow::TableSize));
        team->Absent->setAccessibleName(rowName(TTeamRow::Absent));
        team->RestDays->setAccessibleName(rowName(TTeamRow::RestDays));
    }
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
    entry.PlaceText = team.Place->text().toStdString();
    entry.TableSizeText = team.TableSize->text().toStdString();
    entry.AbsentText = team.Absent->text().toStdString();
    entry.RestDaysText = team.RestDays->text().toStdString();
    return entry;
}

void TForm1::Button1Click()
{
    const kickora::TMatchEntry entry{ReadTeam(team1_, StarRating1), ReadTeam(team2_, StarRating2)};
    const kickora::TCheckResult check = kickora::CheckEntry(entry);
    if (std::holds_alternative<kickora::TRejected>(check)) {
        ShowMessage(this, QStringLiteral("Внимание! Не все данные введены корректно."));
        return;
    }
    if (const auto* error = std::get_if<kickora::TConversionError>(&check)) {
        ShowConversionError(this, *error);
        return;
    }

    const kickora::TPredictionResult result = kickora::ComputePrediction(
        std::get<kickora::TAcceptedEntry>(check), QLocale::system().decimalPoint().toStdString());
    if (const auto* error = std::get_if<kickora::TConversionError>(&result)) {
        ShowConversionError(this, *error);
        return;
    }
    ShowPrediction(std::get<kickora::TPrediction>(result));
}

void TForm1::ShowPrediction(const kickora::TPrediction& prediction)
{
    // Each result line keeps as far from the other, and from the result
    // area's right edge, as the first one starts from its left edge.
    const int margin = ui->Label19->x();
    ShowResultLine(*ui->Label19, prediction.ResultText1, ui->Label20->x() - margin - ui->Label19->x());
    ShowResultLine(*ui->Label20, prediction.ResultText2, ui->GroupBox3->width() - margin - ui->Label20->x());
    ShowPanelCaption(*ui->GroupBox1, prediction.PanelCaption1);
    ShowPanelCaption(*ui->GroupBox2, prediction.PanelCaption2);
    // The focus stays on the button, where screen readers would not hear the
    // result lines change: both are announced, team 1's first.
    announcement_->Announce(ui->Label19->accessibleName() + u'\n' + ui->Label20->accessibleName());
}

void TForm1::N2Click()
{
    // Emptying Edit3 empties Edit7 too, before Edit7's own turn.
    ui->Edit1->setText(QStringLiteral("Команда 1"));
    for (QLineEdit* field : {ui->Edit2, ui->Edit3, ui->Edit4}) field->clear();
    ui->Edit5->setText(QStringLiteral("Команда 2"));
    for (QLineEdit* field : {ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10}) field->clear();

    DrawAllStarsLit();

    for (const TTeamControls* team : {&team1_, &team2_}) {
        team->Venue->setCurrentIndex(NoChoice);
        for (QComboBox* list : team->Results) list->setCurrentIndex(NoChoice);
    }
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

void TForm1::StarClick(const TTeamControls& team, unsigned char& rating, int star)
{
    ShowStarRating(team, star);
    rating = static_cast<unsigned char>(star);
    team.StarRow->ShowRating(star);
}

void TForm1::PaintBox1Click() { StarClick(team1_, StarRating1, 1); }
void TForm1::PaintBox2Click() { StarClick(team1_, StarRating1, 2); }
void TForm1::PaintBox3Click() { StarClick(team1_, StarRating1, 3); }
void TForm1::PaintBox4Click() { StarClick(team1_, StarRating1, 4); }
void TForm1::PaintBox5Click() { StarClick(team1_, StarRating1, 5); }
void TForm1::PaintBox6Click() { StarClick(team2_, StarRating2, 1); }
void TForm1::PaintBox7Click() { StarClick(team2_, StarRating2, 2); }
void TForm1::PaintBox8Click() { StarClick(team2_, StarRating2, 3); }
void TForm1::PaintBox9Click() { StarClick(team2_, StarRating2, 4); }
void TForm1::PaintBox10Click() { StarClick(team2_, StarRating2, 5); }

void TForm1::ShowStarRating(const TTeamControls& team, int rating)
{
    for (int i = 0; i < 5; ++i) team.Stars[i]->Draw(i < rating ? TStarKind::Lit : TStarKind::Unlit);
}

void TForm1::DrawAllStarsLit()
{
    ShowStarRating(team1_, 5);
    ShowStarRating(team2_, 5);
}

void TForm1::ComboBox1Change() { MirrorVenue(*ui->ComboBox1, *ui->ComboBox7); }

void TForm1::ComboBox7Change() { MirrorVenue(*ui->ComboBox7, *ui->ComboBox1); }

void TForm1::Edit3Change() { ui->Edit7->setText(ui->Edit3->text()); }
