/*
 * Draws the list of file locations as one image and lets a child widget copy that image to the
 * screen. Opening, resizing and scrolling all lead to DrawPicPath, which rebuilds the image from
 * the global state and the two scroll bar values, so painting itself computes nothing. resizeEvent
 * lays out the picture box and its bars before it asks for the redraw, because the image takes its
 * size from the box.
 */
#include "ui/main/frmPath.h"

#include <cmath>
#include <functional>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include "autobet/AutoBetState.h"
#include "core/CoreState.h"
#include "game/GameFile.h"
#include "core/GameState.h"
#include "core/Sounds.h"
#include "dice/DiceState.h"
#include "dicefiles/DiceFilesState.h"
#include "logs/SessionsState.h"
#include "ui/FormPlacement.h"
#include "ui/ModalWait.h"

namespace {

// Integer division drops the fraction: the window width of 9408 units becomes 627 pixels, not
// 627.2.
constexpr int Px(int units) { return units / 15; }

// Nearest whole pixel, a half to the even neighbour.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The picture box: it shows the image DrawPicPath drew.
class PathPicture : public QWidget {
public:
    using QWidget::QWidget;
    QImage Image;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, Image);
    }
};

}  // namespace

frmPath::frmPath(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPath"));
    setWindowTitle(QStringLiteral("Path"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    resize(Px(9408), Px(6732));

    picpath = new PathPicture(this);
    picpath->setGeometry(Px(240), Px(240), Px(8895), Px(5895));
    vsbPath = new QScrollBar(Qt::Vertical, picpath);
    vsbPath->setGeometry(Px(8640), 0, Px(255), Px(5640));
    vsbPath->setRange(0, 50);
    vsbPath->setSingleStep(1);
    vsbPath->setPageStep(17);
    hsbPath = new QScrollBar(Qt::Horizontal, picpath);
    hsbPath->setGeometry(0, Px(5625), Px(8655), Px(255));
    hsbPath->setRange(0, 50);
    hsbPath->setSingleStep(1);
    hsbPath->setPageStep(10);
    connect(vsbPath, &QScrollBar::valueChanged, this, [this] { DrawPicPath(); });
    connect(hsbPath, &QScrollBar::valueChanged, this, [this] { DrawPicPath(); });
}

const QImage& frmPath::Picture() const { return static_cast<PathPicture*>(picpath)->Image; }

// Works downwards with a running y that each drawn row advances, so the order of the section calls
// is the order on screen. The horizontal bar shifts only the path texts, by one "W" width a step;
// titles and player names keep their fixed left edge.
void frmPath::DrawPicPath()
{
    auto* picture = static_cast<PathPicture*>(picpath);
    // Step 1.
    QImage& image = picture->Image;
    // A new image each time follows the current box size. The minimum of 1 avoids a null image, on
    // which a painter cannot work.
    image = QImage(std::max(1, picpath->width()), std::max(1, picpath->height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    const QFont regular(QStringLiteral("Arial"), 9);
    QFont bold9 = regular;
    bold9.setBold(true);
    QFont title(QStringLiteral("Arial"), 10);
    title.setBold(true);

    // Step 2.
    const int x = Round(30 - hsbPath->value() * QFontMetricsF(regular).horizontalAdvance(QLatin1Char('W')));
    // The height of the size 10 font serves as the row pitch for the size 9 texts too, so one step
    // of the vertical bar moves exactly one row.
    const int h = Round(QFontMetricsF(QFont(QStringLiteral("Arial"), 10)).height());
    int y = 4 - h * vsbPath->value();

    auto line = [&](const QFont& font, const QColor& color, int left, const std::string& text) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRect(left, y, 100000, h), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text));
        y += h;
    };
    auto section = [&](const char* name, const std::function<void()>& body) {
        // a. The title on its blue band.
        const QString t = QString::fromLatin1(name);
        const int w = Round(QFontMetricsF(title).horizontalAdvance(t));
        // A QRect built from two points includes both corners, so the band covers h + 1 pixel
        // rows. It is filled before line() runs, since that call draws over it and moves y on.
        p.fillRect(QRect(QPoint(4, y), QPoint(w + 7, y + h)), QColor(0, 0, 255));
        line(title, Qt::white, 6, name);
        // b.
        body();
        // c.
        p.setPen(Qt::black);
        p.drawLine(0, y + 4, image.width(), y + 4);
        // Each section overwrites this, so the last one drawn decides the value. It shifts with
        // the vertical bar, because y started from the scrolled position.
        contentBottom_ = y + 4;
        y += 5;
    };
    // Draws nothing yet: it returns a closure that section() runs after the title, which is why
    // the text is copied into it.
    auto value = [&](const std::string& text) { return [&, text] { line(regular, Qt::black, x, text); }; };
    auto players = [&](const std::array<std::string, SeatCount>& paths) {
        return [&, paths] {
            for (SeatIndex seat = 1; seat <= PlayerSeatCount; ++seat) {
                // A seat needs both a path and a name to be listed; if none has both, the section
                // shows its title alone.
                if (paths[seat].empty() || Game.PlayerNames[seat].empty()) continue;
                line(bold9, Qt::black, 6, Game.PlayerNames[seat] + ":");
                line(regular, Qt::black, x, paths[seat]);
            }
        };
    };

    // Step 3.
    section("Kolvarin location:", value(Core.ProgramFolder));
    section("Game File:", value(GameFiles.GameFilePath));
    section("Events Log File:", value(Core.EventsLogPath));
    section("Dice Roll File:", value(DiceFiles.DiceRollFilePath));
    section("Probability File:", value(Dice.ProbabilityFilePath));
    // Step 4.
    if (SeatedPlayerCount() >= 1) {
        section("Auto-Bet Files:", players(AutoBet.AutoBetFileNames));
        section("Sessions Log Files:", players(Sessions.SessionsLogPaths));
    }
    p.end();
    picpath->update();
}

void frmPath::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!picpath) return;
    // Step 1. The picture fills the window less its margins, but never below four margins.
    const int m = picpath->x(), t = picpath->y();
    // With the 16 pixel margin a 627 pixel window gives 595; one of 90 pixels gives the minimum of
    // 64.
    const int w = 6 * m >= width() ? 4 * m : width() - 2 * m;
    const int hgt = 6 * t >= height() ? 4 * t : height() - 2 * t;
    picpath->resize(w, hgt);
    // Step 2. The scroll bars along the inner edges.
    vsbPath->move(w - vsbPath->width(), 0);
    // The order matters: the horizontal bar ends at the vertical bar's new x, then the vertical
    // bar ends at the horizontal bar's new y, which leaves the corner free.
    hsbPath->resize(vsbPath->x(), hsbPath->height());
    hsbPath->move(0, hgt - hsbPath->height());
    vsbPath->resize(vsbPath->width(), hsbPath->y());
    // Step 3.
    DrawPicPath();
    update();
}

void frmPath::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    DrawFormBevel(painter, false, 2, picpath->x(), picpath->width(), picpath->y(), picpath->height());
    DrawFormFrame(painter, width(), height());
}

// The window lives on the stack, so it exists just for the modal call and is built afresh at each
// opening.
void ShowPathWindow(QWidget* parent)
{
    frmPath window(parent);
    double left = 0, top = 0, width = 0, height = 0;
    FormRectInUnits(&window, left, top, width, height);
    PlaceForm(&window, 2, parent, 0, 0, width, height);
    ExecAfterWriteBeforeWaiting(window);
}
