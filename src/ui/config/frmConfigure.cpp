/*
 * Runs the modal settings dialog: one drawn surface carries ten stacked pages, of which at most
 * one is visible. Configure.ConfigTab is the shared state that decides which; a page change writes
 * it and then calls ShowTab, which hides the pages and menus, shows those that belong to the tab
 * and redraws the strip. Tab presses and Alt keys go through ValidateConfiguration first and stay
 * put unless it returns -1. DrawTabStrip paints into strip_ and stores the tab width and height,
 * which SurfaceMouseDown needs for its hit test, so the two must keep the same geometry. Closing
 * gathers inputs from the pages and can be refused by CloseConfiguration.
 */
#include "ui/config/frmConfigure.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>
#include <cmath>

#include "config/ConfigureState.h"
#include "config/pages/BankrollCompsRules.h"
#include "config/pages/ConfigClosing.h"
#include "config/pages/ConfigValidation.h"
#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/Refresh.h"
#include "platform/Platform.h"
#include "rules/RulesHooks.h"
#include "table/draw/DrawTable.h"
#include "ui/Focus.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"
#include "ui/config/AdvantagePage.h"
#include "ui/config/BankrollPage.h"
#include "ui/config/BetsPage.h"
#include "ui/config/ChecksDicePage.h"
#include "ui/config/ColorsPage.h"
#include "ui/config/CompsPage.h"
#include "ui/config/ConfigPage.h"
#include "ui/config/MiscPage.h"
#include "ui/config/PayoffsPage.h"
#include "ui/config/ProbabilityPage.h"
#include "ui/config/SoundPage.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

namespace {

// The dialog's client area under the menu bar, in pixels (its design size less the frame).
constexpr int SurfaceWidth = 634;
constexpr int SurfaceHeight = 432;
// Where the pages stand.
constexpr int PageLeft = 32, PageTop = 56, ProbabilityLeft = 27, AdvantageHeight = 365;

constexpr CanvasColor Black = 0x000000;
constexpr CanvasColor White = 0xFFFFFF;
constexpr CanvasColor LightGrey = 0xC0C0C0;
constexpr CanvasColor DarkGrey = 0x808080;
constexpr CanvasColor OutsideGrey = 0x666666;   // RGB 102, 102, 102

// Indexed by page number. The strip draws 0 to 4 as one row and 5 to 9 as the other, so moving a
// caption means moving its page number, its access letter and its Alt caption too.
const char* const TabCaptions[10] = {"Checks/Dice", "Colors", "Comps", "Sound", "Misc.",
                                     "Bankroll", "Bets", "Payoffs", "Probability", "Advantage"};
// The access letter's position in each caption (1-based).
constexpr int AccessLetter[10] = {8, 1, 3, 1, 2, 3, 1, 2, 2, 3};
// Button n opens page n, so these stand in page order as well. Each letter must be the one
// AccessLetter underlines: "Checks/Dice" has position 8, which is D.
const char* const AltCaptions[10] = {"&D", "&C", "&M", "&S", "&I", "&N", "&B", "&A", "&R", "&V"};
// The order in which the pages load their controls.
constexpr int LoadOrder[10] = {PageChecksDice, PageSound, PageBankroll, PageBets, PageMisc,
                               PageComps, PageProbability, PagePayoffs, PageAdvantage, PageColors};

// A QPointer turns null by itself when the dialog is destroyed, so the hooks and
// OpenConfigureDialog need no flag of their own.
QPointer<frmConfigure> TheDialog;

// The dialog's pages, one a tab, in the order of ConfigTab.
template <typename Page>
ConfigPage* MakePageOf(frmConfigure* dialog)
{
    return new Page(dialog);
}
// The constructor picks the maker by tab number, so an entry out of place would put the wrong page
// behind a tab.
ConfigPage* (*const PageMakers[ConfigPageCount])(frmConfigure*) = {
    MakePageOf<ChecksDicePage>,    // PageChecksDice
    MakePageOf<ColorsPage>,        // PageColors
    MakePageOf<CompsPage>,         // PageComps
    MakePageOf<SoundPage>,         // PageSound
    MakePageOf<MiscPage>,          // PageMisc
    MakePageOf<BankrollPage>,      // PageBankroll
    MakePageOf<BetsPage>,          // PageBets
    MakePageOf<PayoffsPage>,       // PagePayoffs
    MakePageOf<ProbabilityPage>,   // PageProbability
    MakePageOf<AdvantagePage>,     // PageAdvantage
};
// The numbers are array indexes here and row arithmetic in the strip (0 to 4, 5 to 9). Renumbering
// a page stops the build instead of silently mixing up captions and pages.
static_assert(PageChecksDice == 0 && PageColors == 1 && PageComps == 2 && PageSound == 3 && PageMisc == 4 &&
              PageBankroll == 5 && PageBets == 6 && PagePayoffs == 7 && PageProbability == 8 && PageAdvantage == 9);

// The drawn surface of the dialog: the tab strip and the page frame behind the pages.
class ConfigSurface : public QWidget {
public:
    explicit ConfigSurface(frmConfigure* dialog) : QWidget(dialog), dialog_(dialog) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const Canvas& strip = dialog_->TabStrip();
        // Until DrawTabStrip has run once past its FillingControls test there is no picture, and
        // the surface shows just its background.
        if (!strip.Image.isNull()) painter.drawImage(0, 0, strip.Image);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The strip is drawn at 0, 0 of the surface, so surface pixels and strip pixels are the
        // same and need no conversion.
        const QPoint p = event->position().toPoint();
        dialog_->SurfaceMouseDown(p.x(), p.y());
    }

private:
    frmConfigure* dialog_;
};

// The colour stays set in the canvas afterwards, which is why the caption code sets Black again
// before it prints.
void Line(Canvas& c, CanvasColor color, int x1, int y1, int x2, int y2)
{
    c.ForeColor = color;
    DrawLine(c, x1, y1, x2, y2);
}

// Lines through the points, in one colour.
void Poly(Canvas& c, CanvasColor color, std::initializer_list<QPoint> points)
{
    // The first point only starts the run, so n points give n - 1 lines: the six points of a tab's
    // outline make five.
    const QPoint* previous = nullptr;
    for (const QPoint& p : points) {
        if (previous) Line(c, color, previous->x(), previous->y(), p.x(), p.y());
        previous = &p;
    }
}

// A box filled in its line colour, both corners included.
void FilledBox(Canvas& c, CanvasColor color, int x1, int y1, int x2, int y2)
{
    // The corners may come in either order: the caption box passes its bottom first. With y values
    // 29 and 13 the fill runs from 13 up to, but not including, 30.
    FillRectangle(c, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, color);
}

} // namespace

// A menu stands in the bar as its menuAction, so hiding, removing and adding an entry all have to
// act on that action and not on the QMenu.
QAction* frmConfigure::BarEntry(QMenu* menu) { return menu->menuAction(); }

frmConfigure::frmConfigure(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Configure"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateMenus();
    // The layout keeps the bar above the surface, so the surface's y = 0 lies just under the menus
    // and the strip's coordinates need not allow for them.
    layout->setMenuBar(menuBar);
    surface_ = new ConfigSurface(this);
    surface_->setFixedSize(SurfaceWidth, SurfaceHeight);
    layout->addWidget(surface_);

    // The hidden Alt-key buttons, above the surface so they are never seen.
    for (int n = 0; n < 10; ++n) {
        cmdAltKeys[n] = new QPushButton(QString::fromLatin1(AltCaptions[n]), surface_);
        // The bottom edge is at -30 + 17 = -13, outside the surface, so Qt clips the buttons away.
        // They are not hidden with hide(), because a hidden button's Alt key no longer works.
        cmdAltKeys[n]->setGeometry(n * 25, -30, 25, 17);
        // Keeps the Tab key from stopping on a button that cannot be seen.
        cmdAltKeys[n]->setFocusPolicy(Qt::NoFocus);
        connect(cmdAltKeys[n], &QPushButton::clicked, this, [this, n] { AltKeyClicked(n); });
    }

    for (int tab = 0; tab < ConfigPageCount; ++tab) {
        pages_[tab] = PageMakers[tab](this);
        // A page is built with the dialog as its parent and then moved onto the surface. The
        // geometry is set after that, so it counts from the surface's corner.
        pages_[tab]->setParent(surface_);
        pages_[tab]->setGeometry(tab == PageProbability ? ProbabilityLeft : PageLeft, PageTop, ConfigPage::PageWidth,
                                 tab == PageAdvantage ? AdvantageHeight : ConfigPage::PageHeight);
        pages_[tab]->hide();
    }
    // Ctrl+C and Ctrl+V reach the dialog before the box.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);

    TheDialog = this;
    RulesHooks.ConfigureWindowActive = [] { return !TheDialog.isNull(); };
    // These hooks hold this and reach into pages_, so they may only be installed once the pages
    // exist, and the destructor has to replace them.
    InstallConfigValidationHooks({[this] { return pages_[PageChecksDice]->CommitPendingEntry(); },
                                  [this] { pages_[PagePayoffs]->CommitPendingEntry(); },
                                  [this](const ConfigProblem& p) { GoToProblem(p.Page, p); }});

    // Opening.
    Configure.FillingControls = FlagOn;
    adjustSize();
    // Measured after the pages and menus are in place; from here on the dialog cannot be resized,
    // so the strip keeps one size too.
    setFixedSize(sizeHint());
    if (parent) {
        double left = 0, top = 0, width = 0, height = 0;
        FormRectInUnits(this, left, top, width, height);
        TrapErrors("Form Configure Form_Load", [&] { PlaceForm(this, 2, parent->window(), 0, 0, width, height); });
    }
    // FillingControls is on here, so ShowTab's call of DrawTabStrip returns at once. The strip is
    // first drawn at the end, when the flag is off again.
    ShowTab();
    // LoadOrder names each of the ten pages once. A new page left out of it would be shown without
    // LoadControls having run.
    for (int tab : LoadOrder) TrapErrors("Form Configure Form_Load", [&] { pages_[tab]->LoadControls(); });
    Configure.FillingControls = FlagOff;
    FocusShownPage();   // now that the controls stand where they load
    DrawTabStrip();
}

frmConfigure::~frmConfigure()
{
    // The installed hooks captured this dialog, so empty ones take their place before it goes.
    InstallConfigValidationHooks({});
    // The hook is left alone if another dialog has been recorded in the meantime, since it then
    // belongs to that one.
    if (TheDialog == this || TheDialog.isNull()) RulesHooks.ConfigureWindowActive = nullptr;
    Configure.FillingControls = FlagOff;
}

void frmConfigure::CreateMenus()
{
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuNew = mnuFile->addAction(QStringLiteral("&New"));
    mnuOpen = mnuFile->addAction(QStringLiteral("&Open ..."));
    mnuSave = mnuFile->addAction(QStringLiteral("&Save"));
    mnuSaveAs = mnuFile->addAction(QStringLiteral("Save &As ..."));
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print"));
    // A command directly in the bar, with no menu below it, so ShowTab shows and hides it itself
    // and not through BarEntry.
    mnuPrintAdvPay = menuBar->addAction(QStringLiteral("&Print"));
    mnuOptionsPayoffs = menuBar->addMenu(QStringLiteral("&Options"));
    mnuRestoreDefaultPayoffs = mnuOptionsPayoffs->addAction(QStringLiteral("&Restore default payoffs"));
    mnuSetFieldPayoffs = mnuOptionsPayoffs->addMenu(QStringLiteral("&Set Field payoffs to"));
    mnuOptions = menuBar->addMenu(QStringLiteral("&Options"));
    mnuAxes = mnuOptions->addAction(QStringLiteral("Compute percentage dice about an a&xis"));
    mnuRestoreDefaultDenoms = mnuOptions->addAction(QStringLiteral("&Restore default denominations"));
    mnuOptionsAdvantage = menuBar->addMenu(QStringLiteral("&Options"));
    mnuCountZeroOutcomes = mnuOptionsAdvantage->addAction(QStringLiteral("Count &zero outcomes as decisions"));
    mnuShowMiscData = mnuOptionsAdvantage->addAction(QStringLiteral("Show misc. roll, dec, and time data"));
    mnuOptionsColors = menuBar->addMenu(QStringLiteral("&Options"));
    mnuHelp = menuBar->addAction(QStringLiteral("&Help"));
    connect(mnuHelp, &QAction::triggered, this, [] { ShowHelpTopic(130); });
    // Each page connects the entries of its own menus.
}

void frmConfigure::ShowTab()
{
    // Steps 1 to 3.
    for (QPushButton* key : cmdAltKeys) key->setEnabled(false);
    // Starting from nothing shown, the switch below names only what a page needs. Pages without a
    // case, such as Sound or Bets, are left with Help alone.
    for (QMenu* menu : {mnuFile, mnuOptions, mnuOptionsPayoffs, mnuOptionsAdvantage, mnuOptionsColors})
        BarEntry(menu)->setVisible(false);
    mnuPrintAdvPay->setVisible(false);
    for (ConfigPage* page : pages_) page->hide();
    // A hidden entry keeps its access key in the bar, and four menus are called "&Options": so
    // only the entries shown stay in the bar, in their order, and Alt+O has one menu to drop.
    const std::vector<QAction*> order = {BarEntry(mnuFile),           mnuPrintAdvPay,
                                         BarEntry(mnuOptionsPayoffs), BarEntry(mnuOptions),
                                         BarEntry(mnuOptionsAdvantage), BarEntry(mnuOptionsColors),
                                         mnuHelp};
    // Taking out every entry before adding back the visible ones is what keeps their order. On the
    // Payoffs page this leaves Print, the payoff Options and Help.
    const auto placeShownEntries = [this, &order] {
        for (QAction* entry : order) menuBar->removeAction(entry);
        for (QAction* entry : order)
            if (entry->isVisible()) menuBar->addAction(entry);
    };

    // Step 4.
    const int tab = Configure.ConfigTab;
    // A ConfigTab outside 0 to 9 is tolerated: no page shows, and FocusShownPage gives the keys to
    // the surface.
    if (tab >= 0 && tab < ConfigPageCount) {
        pages_[tab]->show();
        switch (tab) {
        case PageChecksDice:
            BarEntry(mnuOptions)->setVisible(true);
            // Checks/Dice and Probability share mnuOptions, so each case sets both of its entries;
            // otherwise the other page's choice would still stand.
            mnuRestoreDefaultDenoms->setVisible(true);
            mnuAxes->setVisible(false);
            break;
        case PageColors: BarEntry(mnuOptionsColors)->setVisible(true); break;
        case PagePayoffs:
            mnuPrintAdvPay->setVisible(true);
            BarEntry(mnuOptionsPayoffs)->setVisible(true);
            break;
        case PageProbability:
            BarEntry(mnuFile)->setVisible(true);
            BarEntry(mnuOptions)->setVisible(true);
            mnuAxes->setVisible(true);
            mnuRestoreDefaultDenoms->setVisible(false);
            break;
        case PageAdvantage:
            mnuPrintAdvPay->setVisible(true);
            BarEntry(mnuOptionsAdvantage)->setVisible(true);
            break;
        default: break;
        }
        // Runs before the bar is put together, so a bar entry whose visibility a page changes here
        // is still placed correctly.
        pages_[tab]->PageShown();
    }
    placeShownEntries();
    FocusShownPage();

    // Steps 5 and 6.
    for (QPushButton* key : cmdAltKeys) key->setEnabled(true);
    DrawTabStrip();
}

void frmConfigure::FocusShownPage()
{
    // The keys go to the page shown, never to a control of a page just hidden.
    const int tab = Configure.ConfigTab;
    if (tab >= 0 && tab < ConfigPageCount) FocusShownPanel(pages_[tab], pages_[tab]->FocusTarget());
    else surface_->setFocus(Qt::OtherFocusReason);
}

// The leading :: picks the free function of the same name. Without it the method would call itself
// without end.
void frmConfigure::NeedAddPlayer() { ::NeedAddPlayer(); }

void frmConfigure::AltKeyClicked(int page)
{
    // Checked even when the key names the page already shown. Any result but -1 is a problem, and
    // the page stays as it is.
    if (ValidateConfiguration() != -1) return;
    if (page == Configure.ConfigTab) return;
    Configure.ConfigTab = page;
    ShowTab();
}

void frmConfigure::SurfaceMouseDown(int x, int y)
{
    TrapErrors("FormConfigMouseDown", [&] {
        // Step 1. An open list of the Bets page closes first.
        pages_[PageBets]->DialogSurfacePressed();
        // Step 2.
        if (ValidateConfiguration() != -1) return;
        // Step 3.
        const int w = tabWidth_, h = tabHeight_;
        // With tabs 120 wide and 20 high, y from 10 to 29 is the back row and 30 to 50 the front
        // row.
        if (y < 10 || y > 10 + 2 * h) return;
        const bool backRow = y < 10 + h;
        // The back row is drawn 8 pixels further right (19 against 11), so taking 8 off lets both
        // rows share one column test.
        if (backRow) x -= 8;
        if (x < 11 || x > 11 + 5 * w) return;
        int column = -1;
        for (int k = 0; k < 5; ++k)
            if (10 + k * w < x && x < 11 + (k + 1) * w) column = k;
        // The far edge, x = 11 + 5 * 120 = 611, passes the range test but lies in no column, since
        // the last one ends at 610.
        if (column < 0) return;
        // Step 4.
        const int tab = Configure.ConfigTab;
        int page = column;
        // The row with the current tab is in front, so the back row holds the other five. From tab
        // 3, a press on the back row at x = 140 becomes 132, column 1, page 6.
        if ((backRow && tab >= 0 && tab <= 4) || (!backRow && tab >= 5 && tab <= 9)) page += 5;
        // Step 5.
        if (page != tab) {
            Configure.ConfigTab = page;
            ShowTab();
        }
    });
}

void frmConfigure::GoToProblem(int page, const ConfigProblem& problem)
{
    (void)page;
    // The page comes from Configure.ConfigTab, which must already name the problem's page when
    // this hook runs. It is shown before FocusField, as a hidden control cannot take the focus.
    ShowTab();
    const int tab = Configure.ConfigTab;
    if (tab >= 0 && tab < ConfigPageCount) pages_[tab]->FocusField(problem);
}

void frmConfigure::DrawTabStrip()
{
    // While the controls are being filled a redraw would be wasted; the constructor draws the
    // strip once when it is done.
    if (Configure.FillingControls != 0) return;
    Canvas& c = strip_;
    const int cw = surface_->width(), ch = surface_->height();
    if (CanvasWidth(c) != cw || CanvasHeight(c) != ch) CreateCanvas(c, cw, ch, LightGrey);
    else SetBackColor(c, LightGrey);

    // Step 1. The raised frame round the client area.
    Line(c, White, 0, 0, cw - 1, 0);
    Line(c, White, 0, 0, 0, ch - 1);
    Line(c, DarkGrey, cw - 1, 0, cw - 1, ch - 1);
    Line(c, DarkGrey, 0, ch - 1, cw - 1, ch - 1);

    // Step 2.
    const CanvasColor outside = GetPixelColor(c, 3, 3);

    // Step 3.
    tabWidth_ = std::max(108, static_cast<int>(std::lround(cw - 30.0)) / 5);
    // Falls back to 15 units a pixel when none are known yet, which also avoids a division by
    // zero; 300 / 15 gives tabs 20 pixels high.
    const int unitsY = Core.UnitsPerPixelY > 0 ? Core.UnitsPerPixelY : 15;
    tabHeight_ = static_cast<int>(std::lround(300.0 / unitsY));
    const int W = tabWidth_, H = tabHeight_;
    const int tab = Configure.ConfigTab;
    // Tab 7 gives 5, so 5 to 9 are drawn in front and the back row starts at 5 - 5 = 0.
    const int frontFirst = tab >= 5 && tab <= 9 ? 5 : 0;

    // Step 4. The back row, then the front row.
    for (int row = 0; row < 2; ++row) {
        // The back row is drawn first so that the front row covers its lower edge. Changing these
        // offsets means changing SurfaceMouseDown too.
        const int d = row == 0 ? 19 : 11;
        const int t = row == 0 ? 10 : 10 + H;
        const int first = row == 0 ? 5 - frontFirst : frontFirst;
        for (int k = 0; k < 5; ++k) {
            const int index = first + k;
            const int x0 = d + k * W, x1 = d + (k + 1) * W, b = t + H;
            const bool chosen = index == tab;
            Poly(c, Black, {{x0, b}, {x0, t + 5}, {x0 + 5, t}, {x1 - 5, t}, {x1, t + 5}, {x1, b}});
            Poly(c, White, {{x0 + 1, b + 1}, {x0 + 1, t + 6}, {x0 + 6, t + 1}, {x1 - 5, t + 1}});
            Poly(c, DarkGrey, {{x1 - 5, t + 1}, {x1 - 1, t + 5}, {x1 - 1, b + 1}});
            // Wipes the rows b to b + 2 below the chosen tab, so that it opens into the page
            // without a line between.
            if (chosen) FilledBox(c, LightGrey, x0 + 3, b, x1 - 3, b + 2);
            // Set before any measuring: the chosen caption is bold and therefore wider, and the
            // centring has to use that width.
            c.Font = CanvasFont{"Arial", 9.0, chosen, false};
            FilledBox(c, LightGrey, x0 + 5, b - 1, x1 - 5, t + 3);

            const QString caption = QString::fromLatin1(TabCaptions[index]);
            // Position 8 in "Checks/Dice" becomes index 7, which splits it into "Checks/", "D" and
            // "ice".
            const int letter = AccessLetter[index] - 1;
            const QString before = caption.left(letter), key = caption.mid(letter, 1), after = caption.mid(letter + 1);
            c.ForeColor = Black;
            double x = d + k * W + W / 2.0 - TextWidth(c, caption) / 2.0;
            // Prints a part at x and moves x past it. The part before the key is empty for a
            // caption such as "Colors", whose first letter is the key.
            auto print = [&](const QString& part) {
                if (part.isEmpty()) return;
                c.CurrentX = x;
                c.CurrentY = t + 3;
                PrintText(c, part);
                x += TextWidth(c, part);
            };
            print(before);
            // One free pixel on either side of the access letter keeps its underline from touching
            // the neighbours.
            x += 1;
            const double keyLeft = x;
            print(key);
            const int underline = t + 3 + static_cast<int>(std::lround(TextHeight(c, key) * 0.8));
            Line(c, Black, static_cast<int>(keyLeft), underline, static_cast<int>(x) - 1, underline);
            x += 1;
            print(after);

            // On the other tabs the inner edge takes the face colour and so disappears; only the
            // chosen tab gets the thicker raised edge.
            const CanvasColor light = chosen ? White : LightGrey;
            const CanvasColor dark = chosen ? DarkGrey : LightGrey;
            Poly(c, light, {{x0 + 2, b + 1}, {x0 + 2, t + 6}, {x0 + 6, t + 2}, {x1 - 5, t + 2}});
            Poly(c, dark, {{x1 - 5, t + 2}, {x1 - 2, t + 5}, {x1 - 2, b + 2}});
        }
    }

    // Step 5. The page frame.
    const int P = 10 + 2 * H, B = static_cast<int>(std::lround(ch - 10.0)), R = 11 + 5 * W;
    // At 634 x 432 the frame runs from x = 11 to 611 and y = 50 to 422. The top is left open here
    // and closed below, except under the chosen tab.
    Poly(c, Black, {{11, P}, {11, B}, {R, B}, {R, P - 1}});
    Line(c, White, 12, P + 1, 12, B - 1);
    Poly(c, DarkGrey, {{12, B - 1}, {R - 1, B - 1}, {R - 1, P - 1}});
    Line(c, White, 13, P + 1, 13, B - 2);
    Poly(c, DarkGrey, {{13, B - 2}, {R - 2, B - 2}, {R - 2, P - 1}});
    // R + 8 = 619 is the right edge of the back row, 19 + 5 * 120, so these lines look like a
    // second page standing behind the first.
    Poly(c, Black, {{R + 1, B - H}, {R + 8, B - H}, {R + 8, H + 9}});
    Poly(c, DarkGrey, {{R + 1, B - H - 1}, {R + 7, B - H - 1}, {R + 7, H + 9}});
    // Adding 5 before the second remainder keeps a negative tab in range: -1 gives column 4.
    const int col = ((tab % 5) + 5) % 5;
    // The top edge is broken under the chosen tab. For tab 7, column 2, the pieces are 11 to 252
    // and 371 to 611.
    Line(c, Black, 11, P, 11 + col * W + 1, P);
    Line(c, Black, 11 + (col + 1) * W, P, R, P);
    Line(c, White, 12, P + 1, 11 + col * W + 3, P + 1);
    Line(c, White, 12, P + 2, 11 + col * W + 3, P + 2);
    // In the last column there is nothing to the right of the tab: the line would start at 611 and
    // run back to 610.
    if (tab != 4 && tab != 9) {
        Line(c, White, 11 + (col + 1) * W, P + 1, R - 1, P + 1);
        Line(c, White, 11 + (col + 1) * W - 1, P + 2, R - 2, P + 2);
    }

    // Step 6. The background outside the tabs and the page turns dark.
    SelectBrush(c, CanvasBrush{OutsideGrey, false});
    // The fill spreads from 3, 3 over pixels that still have the colour read there at the start,
    // and stops at the black outlines. It has to come last, when tabs and page form a closed
    // border.
    ExtFloodFill(c, 3, 3, outside, FloodMode::Surface);
    surface_->update();
}

bool frmConfigure::ClipboardKey(QLineEdit* box, int key)
{
    if (key == Qt::Key_C) {
        // With nothing selected the clipboard ends up empty, whereas a QLineEdit's own copy would
        // leave the old contents in place.
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(box->selectedText());
        return true;
    }
    if (key == Qt::Key_V) {
        // The clipboard's text replaces the selection whole, through the box's filter: a text
        // the filter refuses changes nothing.
        box->paste();
        return true;
    }
    return false;
}

bool frmConfigure::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys on the number pad carry an extra modifier, which is dropped here. The comparison is
        // then exact, so Ctrl+Shift+V goes on to the box.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (box && mods == Qt::ControlModifier && (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
            // True swallows the key, so the box does not copy or paste a second time. It stays
            // false if ClipboardKey does not finish, and the box then gets the key.
            bool handled = false;
            TrapErrors("Form Config Key Down", [&] { handled = ClipboardKey(box, key->key()); });
            return handled;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmConfigure::closeEvent(QCloseEvent* event)
{
    ConfigClosingInputs inputs;
    for (ConfigPage* page : pages_) page->GatherClosingInputs(inputs);
    inputs.DrawTable = [] { RedrawTable(); };
    // A refusal leaves the dialog open with its pages as they are.
    if (!CloseConfiguration(inputs)) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends the modal loop. QDialog::closeEvent is not called, because it calls reject(), which
    // here leads back to close().
    done(QDialog::Accepted);
}

// Escape arrives here; passing it to close() makes it go through closeEvent and the same checks as
// the title bar's button.
void frmConfigure::reject() { close(); }

void frmConfigure::RedrawTable()
{
    DrawTable();
    // DrawTable rebuilds the picture, while the window shows it only at its next paint. The table
    // window may not exist, hence the test.
    if (MainTableWindowExists() && MainTableWindow()->picLayout) MainTableWindow()->picLayout->update();
}

void ShowConfigureDialog(QWidget* parent)
{
    {
        // The inner block destroys the dialog, and with it its hooks, before the windows refresh,
        // so they no longer find a configure window active.
        frmConfigure dialog(parent);
        ExecAfterWriteBeforeWaiting(dialog);
    }
    RefreshAllWindows();
}

frmConfigure* OpenConfigureDialog() { return TheDialog.data(); }
