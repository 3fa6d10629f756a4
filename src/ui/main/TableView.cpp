/*
 * Shows the off-screen picture picLayout on a widget and gives the roll cycle, the betting rules
 * and script runs their way to draw on it. The constructor fills the shared hook tables and the
 * destructor empties the same entries, so the hooks belong to one view at a time: a second view
 * would take them over, and its end would clear them for both. Drawing goes into the picture
 * first; update() then has paintEvent copy it to the screen. A resize only starts a timer, and
 * ResizeTable does the work later.
 */
#include "ui/main/TableView.h"

#include <QPaintEvent>
#include <QPainter>

#include "autobet/runtime/AutoBetRun.h"
#include "dice/RollHooks.h"
#include "rules/RulesHooks.h"
#include "table/BetChecks.h"
#include "table/LiveLayerRules.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/DrawTable.h"
#include "table/draw/LiveLayer.h"
#include "table/draw/SpriteSheets.h"
#include "table/draw/TablePictures.h"

TableView::TableView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picLayout"));
    // Qt no longer erases the background before a paint, so paintEvent has to cover every exposed
    // pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    tmrResize.setSingleShot(true);
    tmrResize.setInterval(200);
    connect(&tmrResize, &QTimer::timeout, this, [this] {
        // The timer is one-shot, so a tick dropped here is not made up: the pictures keep their
        // size until the next resize event or a direct ResizeTable call.
        if (window() != nullptr && window()->isMinimized()) return;
        ResizeTable();
    });
    InstallLayoutRefreshHook([this] { update(); });
    tmrCheckRing.setInterval(100);
    connect(&tmrCheckRing, &QTimer::timeout, this, [] { CheckRingTimerTick(); });
    tmrCheckRing.start();
    // The roll cycle and the dice roll files redraw the table through these.
    RollHooks.DrawTable = [] { DrawTable(); };
    RollHooks.RedrawLayout = [] { RedrawLayout(); };
    RollHooks.AnimateDiceRoll = [] { AnimateDiceRoll(); };
    RollHooks.UpdateBetChecks = [](SeatIndex seat, BetSlot slot) { UpdateBetChecks(seat, slot); };
    // Sets only the flag: tmrCheckRing itself goes on ticking.
    RollHooks.SetTableTimersEnabled = [](bool on) { LiveLayer.CheckRingTimerOn = Flag(on); };
    // Bet changes redraw the layer, or draw one dropped check or one lammer at once.
    RulesHooks.RedrawLayout = [] { RedrawLayout(); };
    RulesHooks.DrawDroppedCheck = [](SeatIndex seat, BetSlot slot, std::int32_t x, std::int32_t y) {
        DrawDroppedCheck(seat, slot, x, y);
    };
    RulesHooks.DrawOnOffLammer = [](SeatIndex seat, BetSlot slot) {
        DrawOnOffLammer(seat, slot);
        RefreshLayoutOnScreen();
    };
    RulesHooks.DrawShowerCheck = [](std::int32_t x, std::int32_t y, std::int32_t check) {
        DrawCheck(Pictures.picLayout, x, y, check);
        RefreshLayoutOnScreen();
    };
    // A script run draws its banner and shows the bets it changed as it goes.
    AutoBetRunHooks.DrawBannerText = [](const std::string& text) {
        DrawBannerText(text);
        RefreshLayoutOnScreen();
    };
    AutoBetRunHooks.RedrawLayout = [] { RedrawLayout(); };
    AutoBetRunHooks.DrawTable = [] { DrawTable(); };
    // The copy of picTable wipes whatever stood on picLayout in that area, so the banner appears
    // over the bare table.
    RollHooks.ShowHyperDriveBanner = [this] {
        BitBlt(Pictures.picLayout, 0, 0, CanvasWidth(Pictures.picTable), CanvasHeight(Pictures.picTable),
               Pictures.picTable, 0, 0, RasterOp::SrcCopy);
        DrawBannerText("Hyper-Drive Active");
        update();
    };
}

TableView::~TableView()
{
    // This hook and ShowHyperDriveBanner hold this view's pointer, so they must not outlive it.
    InstallLayoutRefreshHook(nullptr);
    RollHooks.DrawTable = nullptr;
    RollHooks.RedrawLayout = nullptr;
    RollHooks.AnimateDiceRoll = nullptr;
    RollHooks.UpdateBetChecks = nullptr;
    RollHooks.SetTableTimersEnabled = nullptr;
    RulesHooks.RedrawLayout = nullptr;
    RulesHooks.DrawDroppedCheck = nullptr;
    RulesHooks.DrawOnOffLammer = nullptr;
    RulesHooks.DrawShowerCheck = nullptr;
    RollHooks.ShowHyperDriveBanner = nullptr;
    AutoBetRunHooks.DrawBannerText = nullptr;
    AutoBetRunHooks.RedrawLayout = nullptr;
    AutoBetRunHooks.DrawTable = nullptr;
}

void TableView::SetAutoSizeQuery(std::function<bool()> autoSize) { autoSize_ = std::move(autoSize); }
void TableView::SetAfterResize(std::function<void()> afterResize) { afterResize_ = std::move(afterResize); }

void TableView::ResizeTable()
{
    CreateSpriteSheets();
    // A picture is at least 1 x 1: an area 0 wide and 40 high gives a 1 x 40 picture, while
    // Table.WindowWidth below still becomes 0.
    SizeTablePictures(std::max(1, width()), std::max(1, height()));
    Table.WindowWidth = float(width());
    Table.WindowHeight = float(height());
    if (Table.TableSize == 0 || (autoSize_ && autoSize_())) AutoSizeTable();
    DrawTable();
    ArrangeStatusPanels();
    if (afterResize_) afterResize_();
    update();
}

void TableView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& image = Pictures.picLayout.Image;
    // A picture smaller than the area, as while a resize waits for its timer, leaves a strip bare:
    // 800 wide in an area of 900 leaves 100 columns, which would keep stale pixels without the
    // floor colour.
    if (image.isNull() || image.width() < width() || image.height() < height())
        p.fillRect(event->rect(), QColor(ToQRgb(Table.TableColors[ColorFloor])));
    if (!image.isNull()) p.drawImage(QPoint(0, 0), image);
}

void TableView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // start() on a running timer begins its wait anew, so dragging the window's edge redraws the
    // table once the events pause for 200 ms, not at each step.
    tmrResize.start();
}
