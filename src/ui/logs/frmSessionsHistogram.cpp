// The Histogram view of the Sessions window: the bars of the analysed figure over a mottled
// red ground, the selected range shaded, the mean and whole standard deviations marked, the
// mean's arrow and value above the picture and the two sliders under it; the sliders follow
// the mouse and the Left and Right keys; the break-point command.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <cmath>

#include "core/Amounts.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "logs/SessionsFigures.h"
#include "logs/SessionsState.h"
#include "ui/logs/LogWindowSupport.h"
#include "ui/logs/frmSessions.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

// The light grey mottled tile the ground is combined with.
const QImage& TextureTile()
{
    // Built once on the first call and kept for later ones; the fixed seed gives the same mottling
    // on each run.
    static const QImage tile = [] {
        QImage t(56, 56, QImage::Format_RGB32);
        std::uint32_t seed = 12345;
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 56; ++x) {
                seed = seed * 1103515245u + 12345u;
                // The remainder runs from 0 to 69, so the greys lie between 170 and 239. The high
                // bits are taken because the low bits of such a generator repeat after short
                // cycles.
                const int g = 170 + static_cast<int>((seed >> 16) % 70);
                t.setPixel(x, y, qRgb(g, g, g));
            }
        return t;
    }();
    return tile;
}

// A slider pointer, 7 x 20: a needle, a tip and a raised knob carrying "[", "]" or a box.
void DrawSliderSprite(QPainter& p, int x, int y, int kind)
{
    // (x, y) is the sprite's top left corner and the needle stands in column x + 3, so a caller
    // has to shift x left to put the needle on a position.
    const QColor face(218, 218, 218), dark(115, 107, 99);
    p.setPen(Qt::black);
    p.drawLine(x + 3, y, x + 3, y + 4);
    p.drawLine(x + 2, y + 5, x + 4, y + 5);
    p.fillRect(x + 1, y + 6, 5, 1, face);
    p.fillRect(x, y + 7, 7, 13, face);
    p.setPen(Qt::white);
    p.drawLine(x, y + 7, x, y + 19);
    p.setPen(dark);
    p.drawLine(x + 6, y + 7, x + 6, y + 19);
    p.drawLine(x, y + 19, x + 6, y + 19);
    p.setPen(Qt::black);
    const int gx = x + 2, gy = y + 8;
    if (kind == 0) {
        p.drawLine(gx, gy, gx, gy + 8);
        p.drawLine(gx, gy, gx + 2, gy);
        p.drawLine(gx, gy + 8, gx + 2, gy + 8);
    } else if (kind == 1) {
        p.drawLine(gx + 2, gy, gx + 2, gy + 8);
        p.drawLine(gx, gy, gx + 2, gy);
        p.drawLine(gx, gy + 8, gx + 2, gy + 8);
    } else {
        p.drawRect(gx, gy, 2, 8);
    }
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int NearestBin(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

int frmSessions::ButtonsOf(Qt::MouseButtons buttons)
{
    return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0);
}

int frmSessions::ShiftOf(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

// Rebuilds the whole off-screen picture from the current analysis, then schedules the repaint. The
// order matters because later layers cover earlier ones: ground, shaded range, deviation lines,
// bars. With no included sessions or no seat chosen the picture is plain black.
void frmSessions::DrawSessionsHistogram()
{
    const SessionsAnalysis& a = Sessions.Analysis;
    const int innerW = picHistobuild.width(), innerH = picHistobuild.height();
    if (a.IncludedSessionCount <= 0 || Sessions.SessionsLogPlayer < 1) {
        picHistobuild.fill(Qt::black);
        picHistogram->update();
        centralWidget()->update();
        return;
    }
    // Picture pixels per bin, usually a fraction. PaintHistogramLayer derives the same scale from
    // the widget's width, so image and widget must be equally wide for the arrow and sliders to
    // line up with the bars.
    const double w = static_cast<double>(innerW) / SessionsBinCount;
    picHistobuild.fill(QColor(187, 0, 0));
    {
        // The ground: each tile combined with the picture by bitwise AND.
        const QImage& tile = TextureTile();
        for (int y = 0; y < innerH; ++y) {
            // The cast needs picHistobuild to have a 32-bit pixel format.
            auto* line = reinterpret_cast<QRgb*>(picHistobuild.scanLine(y));
            const auto* t = reinterpret_cast<const QRgb*>(tile.constScanLine(y % 56));
            // Green and blue are 0 in the ground and stay 0; the red 187 changes with the tile's
            // grey, for example 187 & 200 = 136.
            for (int x = 0; x < innerW; ++x) line[x] &= t[x % 56];
        }
    }
    QPainter p(&picHistobuild);
    // The selected range is shaded black.
    const float s0 = a.Sliders[0], s1 = a.Sliders[1];
    const auto fill = [&](double x0, double x1) {
        p.fillRect(QRectF(QPointF(std::min(x0, x1), 0), QPointF(std::max(x0, x1), innerH)), Qt::black);
    };
    // Sliders in order shade what lies between them. Crossed sliders select the outside instead:
    // with slider 0 at 400 and slider 1 at 100, the shading runs from 400 to the right edge and
    // from 100 to the left edge.
    if (s0 <= s1) {
        fill(s0 * w, s1 * w);
        // s1 * w is the left edge of the last bin, so without this a strip at the right would stay
        // red.
        if (s1 == static_cast<float>(SessionsLastBin)) fill(s1 * w, innerW);
    } else {
        fill(s0 * w, innerW);
        fill(s1 * w, -1);
    }
    // The mean and the whole standard deviations.
    if (a.StdDev > 0) {
        for (int b = 0; b < SessionsBinCount; ++b) {
            // A positive marker is itself the line's colour; zero or less means that the bin has
            // no line.
            const std::int32_t marker = a.Bins[At(b)].Marker;
            if (marker <= 0) continue;
            p.setPen(ColorOfRgb(marker));
            const int x = static_cast<int>(b * w);
            p.drawLine(x, 0, x, innerH);
        }
    }
    // The bars, scaled to the modal bar.
    const int W = Sessions.SessionsBarWidth > 0 ? Sessions.SessionsBarWidth : 5;
    // At least 1, to keep the division below from being by zero.
    const double M = std::max<Money>(1, a.ModeCount);
    p.setPen(QColor(0, 255, 0));
    p.setBrush(QColor(255, 255, 0));
    for (int s = 0; s < SessionsBinCount; s += W) {
        Money n = 0;
        // Reads a full W bins from each start, so W must divide the bin count evenly or the last
        // bar would run past the array. With 525 bins, a width of 5 gives 105 bars.
        for (int b = s; b < s + W; ++b) n += a.Bins[At(b)].Count;
        if (n <= 0) continue;
        // Picture y grows downwards: with a height of 200, a bar of 3 sessions against a mode of
        // 12 is 50 high and starts at y = 150.
        const int top = innerH - static_cast<int>(std::floor(static_cast<double>(n) * innerH / M));
        // The right side is the left edge of the bar's last bin, which leaves a gap before the
        // next bar. At 2 pixels per bin and W = 5, the bar from bin 10 spans 20 to 28 and the next
        // starts at 30. A one-bin bar has no width and becomes a line.
        const int x0 = static_cast<int>(s * w), x1 = static_cast<int>((s + W - 1) * w);
        if (x1 == x0) p.drawLine(x0, top, x0, innerH);
        else p.drawRect(x0, top, x1 - x0, innerH - top);
    }
    p.end();
    picHistogram->update();
    // The positions are written back unchanged; the calls serve to repaint the layer around the
    // picture.
    PlaceSlider(0, a.Sliders[0]);
    PlaceSlider(1, a.Sliders[1]);
}

void frmSessions::PlaceSlider(int slider, float position)
{
    // Stored before the view is checked, so the position is kept even when the histogram is not
    // the view on display.
    Sessions.Analysis.Sliders[At(slider)] = position;
    if (optDisplay[1]->isChecked()) return;
    centralWidget()->update();
}

// The window's layer over and under the picture: the mean's arrow and value, the sliders.
void frmSessions::PaintHistogramLayer(QPainter& p)
{
    const SessionsAnalysis& a = Sessions.Analysis;
    if (a.IncludedSessionCount <= 0 || Sessions.SessionsLogPlayer < 1) return;
    const int L = picHistogram->x(), T = picHistogram->y(), Wd = picHistogram->width(), H = picHistogram->height();
    const double w = static_cast<double>(Wd) / SessionsBinCount;
    // Client coordinates, unlike the picture's own, hence the added left offset.
    const int m = static_cast<int>(a.MeanBin * w) + L;
    const QColor c = ColorOfRgb(a.Bins[At(a.MeanBin)].Marker);
    p.setPen(c);
    // Ten rows going upwards, widening by a pixel on both sides after every third: the lowest runs
    // from m to m + 1, the highest from m - 3 to m + 4.
    for (int i = 0; i <= 9; ++i) p.drawLine(m + i / 3 + 1, T - 3 - i, m - i / 3, T - 3 - i);
    p.drawLine(m + 1, T - 3, m + 1, T - 18);
    const QFontMetrics fm(font());
    // Centres the text on the mean, then pushes it back inside the picture's left or right edge.
    const auto place = [&](const QString& text) {
        int x = static_cast<int>(std::nearbyint(m - fm.horizontalAdvance(text) / 2.0));
        if (x < L) x = L;
        if (x + fm.horizontalAdvance(text) > L + Wd) x = L + Wd - fm.horizontalAdvance(text);
        return x;
    };
    const QString mean = QStringLiteral("Mean");
    p.drawText(place(mean), T - 52 + fm.ascent(), mean);
    // Taken from the label, so the figures must be filled in before this layer is painted.
    const QString value = lblCurrent[1]->text();
    p.drawText(place(value), T - 52 + fm.height() + fm.ascent(), value);
    // The sliders; the one placed last lies on top.
    const auto at = [&](float pos) { return NearestBin(L + pos * w - 2); };
    const int y = T + H + 2;
    // Sliders on the same position would hide one another, so a single box sprite stands for both.
    if (a.Sliders[0] == a.Sliders[1]) {
        DrawSliderSprite(p, at(a.Sliders[0]), y, 2);
    } else {
        const int top = ActiveSlider;
        DrawSliderSprite(p, at(a.Sliders[At(1 - top)]), y, 1 - top);
        DrawSliderSprite(p, at(a.Sliders[At(top)]), y, top);
    }
}

bool frmSessions::HistogramEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // buttons() gives the buttons held down, which a drag needs; button() is empty for move
        // events.
        picHistogram_MouseMove(ButtonsOf(mouse->buttons()), ShiftOf(mouse->modifiers()), mouse->position().x(),
                               mouse->position().y());
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            picHistogram_KeyDown(key->key() == Qt::Key_Left ? 37 : 39, ShiftOf(key->modifiers()));
            return true;
        }
        return false;
    }
    default: return false;
    }
}

// Both mouse and keys end up here. The pointer becomes a bin position, one or both sliders move,
// and then the boxes, the count and the picture follow.
void frmSessions::picHistogram_MouseMove(int button, int shift, double x, double y)
{
    // Plain or Ctrl hovering does nothing; with Shift held, moving the pointer is enough to
    // select.
    if (button == 0 && (shift == 0 || shift == 2)) return;
    if (Sessions.Analysis.IncludedSessionCount == 0) return;
    const int W = Sessions.SessionsBarWidth > 0 ? Sessions.SessionsBarWidth : 5;
    const double innerW = std::max(1, picHistogram->width());
    double p;
    if (y == -999) {
        p = std::clamp(x, 0.0, static_cast<double>(SessionsLastBin));
    } else {
        // Pixel 0 gives bin 0 and the full width gives exactly the last bin.
        p = std::floor(std::clamp(x, 0.0, innerW) * SessionsLastBin / innerW);
    }
    if (button & 1) ActiveSlider = 0;
    // Shift, alone or with Ctrl, moves both sliders whatever button is down. With W = 5 and the
    // pointer on bin 13, Shift sets them to 10 and 14, which selects that bar. Shift+Ctrl sets
    // slider 0 to 15 and slider 1 to 9: crossed, so the bar is left out and the rest selected.
    if (shift == 1 || shift == 3 || (button & 1)) {
        double b = p;
        if (shift > 0) b = std::floor(b / W) * W;
        if (shift == 3) b = std::min<double>(b + W, SessionsLastBin);
        Sessions.Analysis.Sliders[0] = static_cast<float>(b);
        UpdateBoxesOfSlider(0, static_cast<float>(b));
    }
    if (button & 2) ActiveSlider = 1;
    if (shift == 1 || shift == 3 || (button & 2)) {
        double a = p;
        if (shift > 0) a = std::floor(a / W) * W + W - 1;
        if (shift == 3) a = std::max<double>(a - W, 0);
        Sessions.Analysis.Sliders[1] = static_cast<float>(a);
        UpdateBoxesOfSlider(1, static_cast<float>(a));
    }
    // Has to come after both slider blocks, as it counts from the stored positions.
    ShowRangeCount();
    DrawSessionsHistogram();
}

void frmSessions::picHistogram_KeyDown(int key, int shift)
{
    if (key != 37 && key != 39) return;
    // One bin without a modifier, a whole bar with one.
    const double step = shift == 0 ? 1 : (Sessions.SessionsBarWidth > 0 ? Sessions.SessionsBarWidth : 5);
    const auto& s = Sessions.Analysis.Sliders;
    if (shift == 3) {
        // Moves the left-out bar by one. With sliders at 15 and 9 and W = 5, Left passes 9 and
        // leaves out bins 5 to 9; Right passes 15 and leaves out 15 to 19.
        picHistogram_MouseMove(0, 3, key == 37 ? s[1] : s[0], -999);
        return;
    }
    const double from = s[At(ActiveSlider)];
    // Poses as a drag with the active slider's button. The handler limits the position at both
    // ends, so none is needed here.
    picHistogram_MouseMove(ActiveSlider == 0 ? 1 : 2, shift, key == 37 ? from - step : from + step, -999);
}

void frmSessions::UpdateBoxesOfSlider(int k, float position)
{
    const SessionsAnalysis& a = Sessions.Analysis;
    // Linear between Low and Low + Range: with Low -100 and Range 400, a slider halfway gives 100.
    Money value = a.Low + static_cast<Money>(std::nearbyint(static_cast<double>(a.Range) * position / SessionsLastBin));
    const int bin = std::clamp(NearestBin(position), 0, SessionsLastBin);
    const SessionsBin& b = a.Bins[At(bin)];
    // A bin that holds sessions gives a real value instead of the estimate, its lowest for slider
    // 0 and its highest for slider 1, so that the boxes take in the bin's sessions.
    if (b.Count > 0) value = k == 0 ? b.Low : b.High;
    txtValueCount[At(k)]->setText(QString::fromStdString(PlainMoneyText(value)));
    txtSDCount[At(k)]->setText(QString::fromStdString(SessionsDeviationText(value, a.Mean, a.StdDev)));
}

void frmSessions::ShowRangeCount()
{
    const SessionsAnalysis& a = Sessions.Analysis;
    const Money count = CountSessionsBetweenSliders(a.Bins, a.Sliders[0], a.Sliders[1]);
    lblCurrent[15]->setText(QString::fromStdString(SessionsBetweenText(count)));
    lblCurrent[16]->setText(QString::fromStdString(SessionsBetweenShareText(count, a.IncludedSessionCount)));
}

void frmSessions::mnuSetBreakPoint_Click()
{
    Messages.PresetText1 = PlainMoneyText(Sessions.BreakPointLow);
    Messages.PresetText2 = PlainMoneyText(Sessions.BreakPointHigh);
    if (AskUser("Enter the break-point or range that you'd \rlike to use to sort this data:\r",
                "Set Break-point", 302, 233) == AnswerCancel) return;
    const Money first = Game.AmountArg, second = Messages.MessageInputAmount2;
    // The two amounts may be entered in either order: 50 and -20 are stored as -20 to 50, and the
    // classes then read "> 50", "-20 - 50" and "< -20".
    Sessions.BreakPointLow = std::min(first, second);
    Sessions.BreakPointHigh = std::max(first, second);
    const Money lo = Sessions.BreakPointLow, hi = Sessions.BreakPointHigh;
    if (lo == 0 && hi == 0) {
        Label1[0]->setText(QStringLiteral("Won"));
        Label1[1]->setText(QStringLiteral("Broke-even"));
        Label1[2]->setText(QStringLiteral("Lost"));
    } else {
        Label1[0]->setText(QString::fromStdString("> " + PlainMoneyText(hi)));
        Label1[2]->setText(QString::fromStdString("< " + PlainMoneyText(lo)));
        Label1[1]->setText(QString::fromStdString(lo == hi ? PlainMoneyText(lo) : PlainMoneyText(lo) + " - " + PlainMoneyText(hi)));
    }
    UpdateSessionsLog(false);
}
