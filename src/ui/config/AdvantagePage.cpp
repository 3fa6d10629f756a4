/*
 * Keeps a row of title labels and a scroll bar over an off-screen picture that is redrawn whole on
 * every paint. LoadControls measures the row height and places the bar and titles; the drawing
 * then takes its coordinates from those widgets, so moving a title moves its column. The scroll
 * value, shared through Configure.AdvantageScroll, is the slot of the top row, and the 20 slots
 * after it fill the other rows. The two flags in Rules.AdvantageOptions are flipped from menu
 * actions, and each flip asks for a repaint.
 */
#include "ui/config/AdvantagePage.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "config/ConfigureState.h"
#include "config/pages/ConfigValidation.h"
#include "core/Errors.h"
#include "core/MessageBox.h"
#include "platform/Printer.h"
#include "rules/RulesState.h"
#include "ui/FormPlacement.h"
#include "ui/config/PayoffsPage.h"
#include "ui/config/frmConfigure.h"

namespace {

// Red sits in the lowest byte: Rgb(15, 68, 255) gives 0xFF440F. Nothing is masked, so each part
// must stay within 0 to 255.
constexpr CanvasColor Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr CanvasColor PageGrey = Rgb(192, 192, 192);
constexpr CanvasColor Black = 0;
constexpr CanvasColor NameBlue = Rgb(15, 68, 255);
constexpr CanvasColor CellCyan = Rgb(128, 255, 255);
constexpr CanvasColor Positive = Rgb(0, 0, 255);
constexpr CanvasColor Negative = Rgb(192, 0, 0);
// The highest slot for the top row; the 21 rows then show slots 71 to 91.
constexpr int ScrollMax = 71;

const CanvasFont PageFont{"Arial", 8.4, false, false};

const char* const StandardTitles[5] = {"EV/Roll", "StDev/Roll", "EV/Dec", "StDev/Dec", "EV/Hour"};
const char* const MiscTitles[5] = {"Rolls/Dec", "Decs/Roll", "Decs/Hour", "Decs/Min", "Time/Dec"};

// Both corners are filled too, hence the + 1, so equal edges draw a line one pixel thick. Reversed
// edges draw nothing.
void Fill(Canvas& c, int left, int top, int right, int bottom, CanvasColor color)
{
    if (right >= left && bottom >= top) FillRectangle(c, left, top, right + 1, bottom + 1, color);
}

CanvasColor ColorOf(FigureSign sign)
{
    return sign == FigureSign::Positive ? Positive : sign == FigureSign::Negative ? Negative : Black;
}

}  // namespace

AdvantagePage::AdvantagePage(frmConfigure* dialog) : ConfigPage(dialog, PageAdvantage)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(PageFont.Size);
    setFont(font);
    struct Title { const char* caption; int left, top, width; };
    // Positions and widths are in fifteenths of a pixel: 2115 becomes x = 141 and 1215 a width of
    // 81. The tops of the first six are provisional, since LoadControls moves them.
    static constexpr Title titles[7] = {{"Bet", 135, 90, 1995},       {"EV/Roll", 2115, 90, 1215},
                                        {"StDev/Roll", 3315, 90, 1215}, {"EV/Dec", 4515, 90, 1215},
                                        {"StDev/Dec", 5715, 90, 1215},  {"EV/Hour", 6915, 90, 1215},
                                        {"All figures shown in percentage", 2400, 5220, 3975}};
    for (int k = 0; k < 7; ++k) {
        lblAdvTitle[k] = new QLabel(QString::fromLatin1(titles[k].caption), this);
        lblAdvTitle[k]->setGeometry(titles[k].left / 15, titles[k].top / 15, titles[k].width / 15, 17);
        lblAdvTitle[k]->setAlignment(Qt::AlignCenter);
    }
    vsbAdvantage = new QScrollBar(Qt::Vertical, this);
    vsbAdvantage->setGeometry(8115 / 15, 375 / 15, 255 / 15, 4710 / 15);
    vsbAdvantage->setRange(1, ScrollMax);
    vsbAdvantage->setPageStep(20);
    vsbAdvantage->setSingleStep(1);
    vsbAdvantage->setTracking(true);      // the grid follows the thumb while it is dragged
    connect(vsbAdvantage, &QScrollBar::valueChanged, this, [this](int value) {
        Configure.AdvantageScroll = value;
        update();
    });
    CreateCanvas(picture_, PageWidth, Height, PageGrey);

    frmConfigure* d = Dialog();
    if (d && d->mnuCountZeroOutcomes) {
        d->mnuCountZeroOutcomes->setCheckable(true);
        d->mnuShowMiscData->setCheckable(true);
        // triggered comes from a user's choice and not from setChecked, so LoadControls can set
        // the marks without flipping the flags.
        connect(d->mnuCountZeroOutcomes, &QAction::triggered, this, &AdvantagePage::ToggleZeroOutcomes);
        connect(d->mnuShowMiscData, &QAction::triggered, this, &AdvantagePage::ToggleMiscData);
    }
}

void AdvantagePage::LoadControls()
{
    rowHeight_ = MeasurePayoffRowHeight();
    const int h = rowHeight_;
    // Centres the 21 rows: height 15 gives (365 - 315) / 2 = 25, while 16 gives 14.5, rounded to
    // the even 14.
    const int top = static_cast<int>(RoundHalfEven((Height - 21.0 * h) / 2.0));
    vsbAdvantage->setGeometry(vsbAdvantage->x(), top, vsbAdvantage->width(), 21 * h - 1);
    for (int k = 0; k <= 5; ++k) lblAdvTitle[k]->move(lblAdvTitle[k]->x(), top - lblAdvTitle[k]->height() - 3);
    {
        // With signals blocked the valueChanged handler does not run, so the clamped value is
        // stored by hand below.
        const QSignalBlocker quiet(vsbAdvantage);
        // Brings a stored position into range: 0 becomes 1 and 90 becomes 71.
        vsbAdvantage->setValue(Configure.AdvantageScroll > 0 ? std::min(Configure.AdvantageScroll, ScrollMax) : 1);
    }
    Configure.AdvantageScroll = vsbAdvantage->value();
    if (frmConfigure* d = Dialog(); d && d->mnuCountZeroOutcomes) {
        d->mnuCountZeroOutcomes->setChecked(Rules.AdvantageOptions[0] != 0);
        d->mnuShowMiscData->setChecked(Rules.AdvantageOptions[1] != 0);
    }
    ShowTitles();
}

void AdvantagePage::ToggleZeroOutcomes()
{
    frmConfigure* d = Dialog();
    // Qt has already flipped the check mark when triggered arrives, so it is read as the new
    // state. Without a menu action the stored flag is inverted instead.
    const bool on = d && d->mnuCountZeroOutcomes ? d->mnuCountZeroOutcomes->isChecked() : Rules.AdvantageOptions[0] == 0;
    Rules.AdvantageOptions[0] = on ? -1 : 0;
    update();
}

void AdvantagePage::ToggleMiscData()
{
    frmConfigure* d = Dialog();
    const bool on = d && d->mnuShowMiscData ? d->mnuShowMiscData->isChecked() : Rules.AdvantageOptions[1] == 0;
    Rules.AdvantageOptions[1] = on ? -1 : 0;
    // The drawing does not touch the titles' text, so they must change here to match the cells of
    // the next repaint.
    ShowTitles();
    update();
}

void AdvantagePage::ShowTitles()
{
    const bool misc = Rules.AdvantageOptions[1] != 0;
    // Title 0 heads the bet names in both modes, so only titles 1 to 5 change.
    for (int k = 1; k <= 5; ++k) lblAdvTitle[k]->setText(QString::fromLatin1(misc ? MiscTitles[k - 1] : StandardTitles[k - 1]));
    lblAdvTitle[6]->setVisible(!misc);
}

void AdvantagePage::DrawAdvantageGrid()
{
    Canvas& c = picture_;
    ClearCanvas(c);
    c.Font = PageFont;
    const int H = rowHeight_, T = vsbAdvantage->y(), S = vsbAdvantage->x(), V = vsbAdvantage->width();
    const int first = vsbAdvantage->value();
    const auto L = [this](int k) { return lblAdvTitle[k]->x(); };

    // The outline, the row and column separators.
    const int outlineRight = S + V, outlineBottom = T + 21 * H - 1;
    Fill(c, L(0), T - 1, outlineRight, T - 1, Black);
    Fill(c, L(0), outlineBottom, outlineRight, outlineBottom, Black);
    Fill(c, L(0), T - 1, L(0), outlineBottom, Black);
    Fill(c, outlineRight, T - 1, outlineRight, outlineBottom, Black);
    // Row k ends on its separator: with T = 25 and H = 15 the first line is at y = 39, and row 0
    // fills 25 to 38.
    for (int k = 1; k <= 20; ++k) Fill(c, L(0) + 1, T + k * H - 1, S - 1, T + k * H - 1, Black);
    for (int k = 1; k <= 5; ++k) Fill(c, L(k), T - 1, L(k), T + 21 * H - 2, Black);

    const bool misc = Rules.AdvantageOptions[1] != 0;
    for (int j = 0; j < 21; ++j) {
        const BetSlot slot = first + j;
        const int y = T + j * H;
        Fill(c, L(0) + 1, y, L(1) - 1, y + H - 2, NameBlue);
        labels_[static_cast<std::size_t>(j)] = AdvantageRowLabel(slot);
        c.ForeColor = 0xFFFFFF;
        c.CurrentX = L(0) + 6;
        c.CurrentY = y;
        PrintText(c, QString::fromStdString(labels_[static_cast<std::size_t>(j)]));

        // Declared inside the loop, so a row whose figuring throws keeps default figures instead
        // of showing those of the row above.
        AdvantageFigures f;
        TrapErrors("Form Configure picAdvantage_Paint", [&] { f = FigureAdvantageOf(slot); });
        cells_[static_cast<std::size_t>(j)] =
            misc ? MiscFigureTexts(f, Rules.RollsPerHour) : StandardFigureTexts(f, Rules.RollsPerHour);
        for (int k = 1; k <= 5; ++k) {
            const int right = k < 5 ? L(k + 1) : S;
            Fill(c, L(k) + 1, y, right - 1, y + H - 2, CellCyan);
            const FigureText& cell = cells_[static_cast<std::size_t>(j)][static_cast<std::size_t>(k - 1)];
            const QString text = QString::fromStdString(cell.Text);
            c.ForeColor = ColorOf(cell.Sign);
            // Centres on the title's width: a title at 141, 81 wide, puts a text 31 wide at 181.5
            // - 15.5 = 166.
            c.CurrentX = L(k) + lblAdvTitle[k]->width() / 2.0 - TextWidth(c, text) / 2.0;
            c.CurrentY = y;
            PrintText(c, text);
        }
    }
    c.ForeColor = Black;
}

void AdvantagePage::paintEvent(QPaintEvent* event)
{
    ConfigPage::paintEvent(event);
    DrawAdvantageGrid();
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.Image);
    const int L0 = lblAdvTitle[0]->x();
    // The extra pixels make the bevel's rectangle match the grid's outline, which starts one pixel
    // above the bar and ends one pixel below it.
    DrawFormBevel(painter, false, 2, L0, vsbAdvantage->x() + vsbAdvantage->width() - L0 + 1, vsbAdvantage->y() - 1,
                  vsbAdvantage->height() + 2);
}
