// The seven check designs. Each check face is drawn in the work square (1, 1)-(2r, 2r),
// its text printed on it, and the square copied with AND onto the check's cell, where only
// the cell's white disc takes the face.
#include <array>

#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/SpriteSheets.h"

namespace {

constexpr std::int32_t Black = RGB(0, 0, 0);
constexpr std::int32_t White = RGB(255, 255, 255);

struct Text {
    // Each design derives both numbers from the check radius, so the text follows the zoom.
    int MaxWidth, Size;
    std::int32_t Colour;
};

// Prints the check's text and copies the work square to the check's cell.
void FinishCheck(int i, const Text& t)
{
    const int r = Table.CheckRadius;
    PrintCheckDenomination(i, t.MaxWidth, t.Size, t.Colour, r, r);
    // The text must be on the square before this copy. Cells are 2r wide and counted from 0, so
    // with r = 20 check 3 starts at x 121; the designs number their checks 1 to 6 and leave cell 0
    // alone.
    BitBlt(Sheets.picChecks, 2 * r * i + 1, 1, 2 * r, 2 * r, Sheets.WorkSquare, 1, 1, RasterOp::SrcAnd);
}

void FaceBox(std::int32_t colour)
{
    // Covers the whole work square, which still holds the previous check's face, so it has to come
    // before the other shapes of a design.
    const int r = Table.CheckRadius;
    FillBox(Sheets.WorkSquare, 1, 1, 2 * r, 2 * r, colour);
}

// Design 1: four edge spots set like the blades of a pinwheel.
void Pinwheel()
{
    // Each row holds the face, spot and text colours of one check; check i uses row i - 1.
    constexpr std::array<std::array<std::int32_t, 3>, 6> c{{
        {RGB(255, 255, 255), RGB(0, 0, 255), Black},
        {RGB(255, 0, 0), RGB(0, 0, 0), White},
        {RGB(0, 255, 0), RGB(0, 115, 230), Black},
        {RGB(0, 0, 0), RGB(0, 255, 255), White},
        {RGB(255, 255, 0), RGB(255, 0, 0), Black},
        {RGB(255, 0, 255), RGB(0, 0, 0), Black},
    }};
    const int r = Table.CheckRadius;
    // Coordinates run from 1 to 2r, so mirrored positions add up to 2r + 1. With r = 20: k = 10, a
    // = 14, b = 27 and e = 40, where a + b = 41.
    const double k = Nearest(0.5 * r), a = Nearest(0.7 * r), b = Nearest(1.3 * r + 1), e = 2 * r;
    for (int i = 1; i <= 6; ++i) {
        Canvas& w = Sheets.WorkSquare;
        FaceBox(c[i - 1][0]);
        const std::int32_t spot = c[i - 1][1];
        // A thin triangle on the left edge. The second polygon is this one turned by half a turn,
        // and the last two repeat the pair a quarter turn on, which gives the sense of rotation.
        FilledPolygon(w, {{1, a}, {r - k, a}, {1, e}}, spot);
        FilledPolygon(w, {{e, b}, {r + k + 1, b}, {e, 1}}, spot);
        FilledPolygon(w, {{b, 1}, {b, r - k}, {1, 1}}, spot);
        FilledPolygon(w, {{a, e}, {a, r + k + 1}, {e, e}}, spot);
        FinishCheck(i, {Nearest(1.3 * r), Nearest(1.3 * r), c[i - 1][2]});
    }
}

// Design 2: quarters.
void Quarters()
{
    constexpr std::array<std::array<std::int32_t, 2>, 6> c{{
        {RGB(0, 96, 255), RGB(0, 0, 200)},
        {RGB(255, 0, 0), RGB(162, 0, 0)},
        {RGB(0, 230, 0), RGB(0, 162, 0)},
        {RGB(96, 96, 96), RGB(0, 0, 0)},
        {RGB(255, 0, 255), RGB(142, 0, 142)},
        {RGB(255, 255, 0), RGB(192, 192, 0)},
    }};
    const int r = Table.CheckRadius;
    for (int i = 1; i <= 6; ++i) {
        FaceBox(c[i - 1][0]);
        // The face colour stays visible in the upper left and lower right quarters; these boxes
        // cover the other two, for r = 20 columns 21 to 40 of rows 1 to 20 and the reverse.
        FillBox(Sheets.WorkSquare, r + 1, 1, 2 * r, r, c[i - 1][1]);
        FillBox(Sheets.WorkSquare, 1, r + 1, r, 2 * r, c[i - 1][1]);
        // The sixth check has the light yellow face, where white text would hardly show.
        FinishCheck(i, {Nearest(1.6 * r), Nearest(1.2 * r), i == 6 ? Black : White});
    }
}

// Design 3: shaded, lit from the upper left; a stack of circles, largest first.
void Shaded()
{
    struct Row {
        // K is the total rise in brightness over the stack, P0 the strong channels' level on the
        // outermost circle, and Cap the limit for the weak channels. The 'V' row uses K alone of
        // these three.
        int K, P0, Cap;
        char Rule;   // which channels carry P (the rest carry S); 'V' a single grey level
        std::int32_t Text;
    };
    constexpr std::array<Row, 6> rows{{
        {180, 150, 130, 'B', White},
        {255, 180, 160, 'R', Black},
        {295, 100, 200, 'G', Black},
        {75, 0, 100, 'V', White},
        {295, 100, 200, 'Y', Black},
        {295, 100, 200, 'M', Black},
    }};
    const int r = Table.CheckRadius;
    for (int i = 1; i <= 6; ++i) {
        const Row& row = rows[i - 1];
        const int n = Nearest(1.2 * r);
        // Spreads K over the circles: r = 20 gives n = 24, and 180 / 24 = 7.5 rounds to 8. The
        // test avoids dividing by zero when the radius is 0.
        const int step = n > 0 ? Nearest(static_cast<double>(row.K) / n) : row.K;
        // P starts one step low because the loop adds the step before drawing, so the first circle
        // has exactly P0.
        int P = row.P0 - step, S = 0, V = 0;
        // Sizes must fall, since each circle is painted over the one before and leaves just a rim
        // of it visible.
        for (int j = Nearest(1.5 * r); j >= Nearest(0.3 * r); --j) {
            std::int32_t colour;
            if (row.Rule == 'V') {
                V = std::min(V + step, 100);
                colour = RGB(V, V, V);
            } else {
                P += step;
                // Once the strong channels are full, further steps raise the weak ones and the
                // colour pales towards white. For blue with r = 20, P reaches 255 on the 15th of
                // 25 circles and S ends at 88.
                if (P >= 255) {
                    P = 255;
                    S = std::min(S + step, row.Cap);
                }
                switch (row.Rule) {
                case 'B': colour = RGB(S, S, P); break;
                case 'R': colour = RGB(P, S, S); break;
                case 'G': colour = RGB(S, P, S); break;
                case 'Y': colour = RGB(P, P, S); break;
                default: colour = RGB(P, S, P); break;
                }
            }
            // The shared centre, up and left of the middle, makes the highlight. No face box is
            // needed: the far side of the check lies about 1.42r away, within the first radius of
            // 1.5r, and the corners left uncovered fall outside the cell's disc.
            FilledCircle(Sheets.WorkSquare, 0.7 * r, 0.7 * r, j, colour);
        }
        FinishCheck(i, {Nearest(1.6 * r), Nearest(1.3 * r), row.Text});
    }
}

// Design 4: plain.
void Plain()
{
    // Each row holds a face colour and the text colour that contrasts with it.
    constexpr std::array<std::array<std::int32_t, 2>, 6> c{{
        {RGB(255, 255, 255), Black}, {RGB(255, 0, 0), White}, {RGB(0, 255, 0), Black},
        {RGB(0, 0, 0), White},       {RGB(255, 0, 255), Black}, {RGB(255, 255, 0), Black},
    }};
    const int r = Table.CheckRadius;
    for (int i = 1; i <= 6; ++i) {
        FaceBox(c[i - 1][0]);
        FinishCheck(i, {Nearest(1.6 * r), Nearest(1.2 * r), c[i - 1][1]});
    }
}

// Design 5: faceted, five shades of one colour.
void Faceted()
{
    // Shades by column: base face, lighter quarters, darker wedges, the darkest for one diagonal,
    // and the palest for the opposite wedges.
    constexpr std::array<std::array<std::int32_t, 5>, 6> c{{
        {RGB(28, 154, 228), RGB(68, 171, 232), RGB(23, 128, 191), RGB(19, 108, 161), RGB(143, 205, 241)},
        {RGB(228, 28, 28), RGB(232, 68, 68), RGB(191, 23, 23), RGB(161, 19, 19), RGB(241, 143, 143)},
        {RGB(34, 228, 28), RGB(73, 232, 68), RGB(28, 191, 23), RGB(24, 161, 19), RGB(146, 241, 143)},
        {RGB(128, 128, 128), RGB(150, 150, 150), RGB(107, 107, 107), RGB(90, 90, 90), RGB(192, 192, 192)},
        {RGB(228, 227, 28), RGB(255, 255, 0), RGB(191, 190, 23), RGB(161, 160, 19), RGB(241, 240, 143)},
        {RGB(228, 28, 183), RGB(232, 68, 195), RGB(191, 23, 153), RGB(161, 19, 129), RGB(241, 143, 219)},
    }};
    const int r = Table.CheckRadius;
    const double h = Nearest(0.5 * r), g = Nearest(2 * r - 0.5 * r), e = 2 * r;
    for (int i = 1; i <= 6; ++i) {
        const auto& col = c[i - 1];
        Canvas& w = Sheets.WorkSquare;
        FaceBox(col[0]);
        FillBox(w, r + 1, 1, 2 * r, r, col[1]);
        FillBox(w, 1, r + 1, r, 2 * r, col[1]);
        // Each wedge has its base across a corner and its tip just short of the centre. For r = 20
        // the tips are at 18 and 23, which again add up to 2r + 1.
        FilledPolygon(w, {{1, h}, {h, 1}, {r - 2.0, r - 2.0}}, col[2]);
        FilledPolygon(w, {{e, g}, {g, e}, {r + 3.0, r + 3.0}}, col[2]);
        // Drawn after the two dark wedges because it runs through both of them; drawn earlier,
        // they would hide it.
        LineInColour(w, e, e, 1, 1, col[3]);
        FilledPolygon(w, {{g, 1}, {e, h}, {r + 3.0, r - 2.0}}, col[4]);
        FilledPolygon(w, {{h, e}, {1, g}, {r - 2.0, r + 3.0}}, col[4]);
        // Comes last for the same reason: it crosses the pale wedges and, at the centre, the dark
        // diagonal.
        LineInColour(w, 1, e, e, 1, White);
        FinishCheck(i, {Nearest(1.6 * r), Nearest(1.2 * r), Black});
    }
}

// Design 6: an inner disc leaving a ring of the face colour at the rim.
void InnerDisc()
{
    // Columns are the ring, the inner disc and the text colour.
    constexpr std::array<std::array<std::int32_t, 3>, 6> c{{
        {RGB(0, 0, 255), RGB(255, 255, 255), Black},
        {RGB(255, 0, 0), RGB(0, 0, 0), White},
        {RGB(0, 255, 0), RGB(0, 0, 0), White},
        {RGB(0, 0, 0), RGB(96, 96, 96), White},
        {RGB(255, 255, 0), RGB(0, 255, 255), Black},
        {RGB(255, 0, 255), RGB(0, 0, 0), White},
    }};
    const int r = Table.CheckRadius;
    const int k = Nearest(0.2 * r);
    for (int i = 1; i <= 6; ++i) {
        FaceBox(c[i - 1][0]);
        // The inset k is a fifth of the radius: for r = 20 the disc spans 6 to 36 of the 40
        // pixels. The text width of 1.3r stays within that disc, which is about 1.6r across.
        FilledEllipse(Sheets.WorkSquare, k + 2, k + 2, 2 * r - k, 2 * r - k, c[i - 1][1]);
        FinishCheck(i, {Nearest(1.3 * r), Nearest(1.3 * r), c[i - 1][2]});
    }
}

// Design 7: a band across the middle, where the text lies.
void Band()
{
    // Columns are the face above and below the band, the band itself, and the text colour.
    constexpr std::array<std::array<std::int32_t, 3>, 6> c{{
        {RGB(0, 0, 255), RGB(255, 255, 255), Black},
        {RGB(20, 20, 20), RGB(255, 0, 0), White},
        {RGB(255, 255, 255), RGB(0, 230, 0), Black},
        {RGB(0, 255, 255), RGB(0, 0, 0), White},
        {RGB(235, 0, 235), RGB(255, 255, 0), Black},
        {RGB(0, 0, 0), RGB(255, 128, 0), Black},
    }};
    const int r = Table.CheckRadius;
    // The band's edges, r - 0.4r and r + 0.4r + 1, to whole rows.
    const int top = Nearest(r - 0.4 * r), bottom = Nearest(0.4 * r + r + 1);
    for (int i = 1; i <= 6; ++i) {
        FaceBox(c[i - 1][0]);
        FillBox(Sheets.WorkSquare, 1, top, 2 * r, bottom, c[i - 1][1]);
        // The band reaches both sides, so the text may use the full width less 6 pixels.
        FinishCheck(i, {2 * r - 6, Nearest(1.2 * r), c[i - 1][2]});
    }
}

} // namespace

// Expects CheckRadius to be current and the cells to hold their white discs already: the AND copy
// can only clear bits, so drawing a second design over a first would mix the two.
void DrawCheckDesign(int style)
{
    switch (style) {
    case 1: Pinwheel(); break;
    case 2: Quarters(); break;
    case 3: Shaded(); break;
    case 4: Plain(); break;
    case 5: Faceted(); break;
    case 6: InnerDisc(); break;
    case 7: Band(); break;
    default: break;   // no design: the cells stay plain white discs
    }
}
