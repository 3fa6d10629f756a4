/*
 * Paints the sheets that table sprites are cut from, in the form a masked copy needs: a mask that
 * is black on white, and pictures on pure black that can be XORed in. DrawChecksNDice creates the
 * canvases on first use, clears them, then builds checks, lammers and dice in turn. Check and
 * lammer faces and ring colours are drawn on the shared WorkSquare and ANDed into white shapes on
 * their sheet, so nothing spills outside the shape. Steps run through BuildStep, so an exception
 * costs the rest of that step only, and later steps work with whatever the sheet then holds.
 */
#include "table/draw/SpriteSheets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/CoreState.h"
#include "core/Errors.h"
#include "core/GameState.h"
#include "table/TableState.h"
#include "table/TableView.h"
#include "table/draw/SpriteRaster.h"
#include "table/draw/TextureTiles.h"
#include "table/draw/ToolsArtwork.h"

SpriteSheets Sheets;

namespace {

constexpr std::int32_t Black = RGB(0, 0, 0);
constexpr std::int32_t White = RGB(255, 255, 255);
constexpr char CentSign[] = "\xC2\xA2";   // the cent sign in UTF-8

const char* const ErrorLabel = "DrawChecksNDice";

// Runs one build step; a failure is recorded and the build goes on.
template <class Step>
void BuildStep(Step&& step)
{
    try {
        step();
    } catch (...) {
        RecordCurrentException(ErrorLabel);
    }
}

std::string LayoutFace() { return Core.LayoutFontName.empty() ? std::string("Arial") : Core.LayoutFontName; }

// A money value in plain number form: no separators, as few decimals as it needs.
std::string PlainNumber(Money value)
{
    const bool negative = value < 0;
    const Money a = negative ? -value : value;
    std::string text = std::to_string(a / MoneyScale);
    Money frac = a % MoneyScale;
    if (frac != 0) {
        char buf[8];
        // Padding to four digits keeps the zeros after the point: a remainder of 500 becomes
        // "0500" and, once trimmed, "05", so 20500 reads "2.05".
        std::snprintf(buf, sizeof buf, "%04lld", static_cast<long long>(frac));
        std::string digits(buf);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    if (negative) text.insert(text.begin(), '-');
    return text;
}

// "#,#.00": thousands separators, two decimals (halves away from zero), no leading zero.
std::string GroupedTwoDecimals(Money value)
{
    const bool negative = value < 0;
    // Amounts count ten-thousandths, so adding 50 before dividing by 100 rounds to the nearest
    // cent. Working on the absolute value rounds negatives away from zero too: 25050 gives 251
    // cents.
    Money cents = ((negative ? -value : value) + 50) / 100;
    const std::string digits = std::to_string(cents / 100);
    std::string whole;
    if (digits != "0")
        for (size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in wherever the digits still to come form whole groups of three:
            // "12345" gets one before its third digit, giving "12,345".
            if (i > 0 && (digits.size() - i) % 3 == 0) whole.push_back(',');
            whole.push_back(digits[i]);
        }
    char buf[8];
    std::snprintf(buf, sizeof buf, ".%02lld", static_cast<long long>(cents % 100));
    std::string text = negative ? "-" : "";
    text.append(whole).append(buf);
    return text;
}

// The ring row of a sheet: mask in cell 0 and the four coloured frames, for a ring of inner
// radius r and outer radius r + 2 drawn on a sheet whose row-1 cell 0 holds the disc mask.
void BuildRingRow(Canvas& sheet, int r)
{
    // R2 is the outer radius, s the side of a ring cell and top the first row below the check
    // cells. With r = 10 they are 12, 24 and 21.
    const int R2 = r + 2;
    const int s = 2 * R2;
    const int top = 2 * r + 1;
    BuildStep([&] {
        FillBox(sheet, 1, top, s, 4 * r + 4, Black);
        FilledEllipse(sheet, 1, top, 2 * r + 5, 4 * r + 5, White);
        // The disc mask, shifted by the ring's 2-pixel width, blacks out the middle of the white
        // disc and leaves a white ring on black. The inversion that follows turns it into the
        // mask, a black ring on white.
        BitBlt(sheet, 3, 2 * r + 3, 2 * r, 2 * r, sheet, 1, 1, RasterOp::SrcAnd);
        BitBlt(sheet, 1, top, s, s, sheet, 1, top, RasterOp::DstInvert);
    });
    BuildStep([&] {
        // These cells are still white from the clearing, so XOR with the mask gives its inverse, a
        // white ring on black, ready to take the colours.
        for (int k = 1; k <= 4; ++k) BitBlt(sheet, s * k + 1, top, s, s, sheet, 1, top, RasterOp::SrcInvert);
    });
    constexpr std::int32_t red = RGB(255, 1, 1), yellow = RGB(255, 255, 0), blue = RGB(1, 1, 255),
                           green = RGB(0, 255, 0);
    // Each row is the one before it moved on by one place, so stepping through the frames carries
    // every colour to the next sector of the ring.
    constexpr std::array<std::array<std::int32_t, 4>, 4> frames{{
        {red, yellow, blue, green},
        {green, red, yellow, blue},
        {blue, green, red, yellow},
        {yellow, blue, green, red},
    }};
    const double h = Nearest(R2 / 2.0);
    const double H = Nearest(3.0 * R2 / 2.0);
    const double e = s, m = R2;
    for (int k = 1; k <= 4; ++k) {
        BuildStep([&] {
            const auto& c = frames[k - 1];
            Canvas& w = Sheets.WorkSquare;
            FillBox(w, 1, 1, s, s, c[0]);
            // The path crosses itself at the centre (m, m), so each polygon fills two opposite
            // sectors. The six polygons leave two more pairs showing the base c[0], which makes
            // sixteen sectors running c[0], c[1], c[2], c[3] four times round.
            FilledPolygon(w, {{1, h}, {e, H}, {e, e}, {1, 1}}, c[1]);
            FilledPolygon(w, {{1, 1}, {e, e}, {H, e}, {h, 1}}, c[2]);
            FilledPolygon(w, {{h, 1}, {H, e}, {m, e}, {m, 1}}, c[3]);
            FilledPolygon(w, {{H, 1}, {h, e}, {1, e}, {e, 1}}, c[1]);
            FilledPolygon(w, {{e, 1}, {1, e}, {1, H}, {e, h}}, c[2]);
            FilledPolygon(w, {{e, h}, {1, H}, {1, m}, {e, m}}, c[3]);
            BitBlt(sheet, s * k + 1, top, s, s, w, 1, 1, RasterOp::SrcAnd);
        });
    }
}

// Steps 1 to 6 of the check sheet.
void BuildCheckSheet()
{
    const int r = Table.CheckRadius;
    Canvas& sheet = Sheets.picChecks;
    Canvas& work = Sheets.WorkSquare;
    BuildStep([&] { FillDisc(sheet, r + 1, r + 1, r, Black); });
    BuildStep([&] {
        // Cells 1 to 7 turn black with a white disc each, centred at r * i + 1. The discs have
        // radius r - 1 against the mask's r, which leaves a black rim round every face.
        FillBox(sheet, 2 * r + 1, 1, 16 * r, 2 * r, Black);
        for (int i = 3; i <= 15; i += 2) FillDisc(sheet, r * i + 1, r + 1, r - 1, White);
    });
    BuildStep([&] { DrawCheckDesign(Table.CheckStyle); });
    BuildStep([&] {
        // The rail-stack tag: grey at the rim, brightening to white towards the centre.
        const int m = Nearest(r + 1 - 0.4 * r);
        // With r = 20, m is 13 and step 12. The circles shrink from radius 21 to 8, each covering
        // the middle of the last, while v climbs 105, 117 and so on until it is capped at 255.
        const int step = m > 0 ? Nearest(150.0 / m) : 150;
        int v = 105 - step;
        for (int j = r + 1; j >= Nearest(0.4 * r); --j) {
            v = std::min(v + step, 255);
            FilledCircle(work, r, r, j, RGB(v, v, v));
        }
        BitBlt(sheet, 14 * r + 1, 1, 2 * r, 2 * r, work, 1, 1, RasterOp::SrcAnd);
    });
    // Must follow the first step, since the ring mask is cut with the disc mask in cell 0.
    BuildRingRow(sheet, r);
}

// The lammer row and ring row of picLammers.
void BuildLammerSheet()
{
    const int r = Table.InnerCheckRadius;
    Canvas& sheet = Sheets.picLammers;
    Canvas& work = Sheets.WorkSquare;
    BuildStep([&] {
        // One lettering size for all four words: the first at which "BUY" is narrower than
        // 1.75 r, stopping at 1 point.
        int size = 1;
        // Tries sizes downwards from 2r, so the first that fits is the largest. With r = 20 the
        // word must measure under 35 pixels.
        for (int n = 2 * r; n >= 1; --n) {
            SetPictureFont(work, "arial", n);
            if (TextWidthIn(work, "BUY") < 1.75 * r) {
                size = n;
                break;
            }
        }
        Sheets.LetteringSize = size;
        SetPictureFont(work, "arial", size);
    });
    BuildStep([&] { FillDisc(sheet, r + 1, r + 1, r, Black); });
    BuildStep([&] {
        FillBox(sheet, 2 * r + 1, 1, 10 * r, 2 * r, Black);
        for (int i = 3; i <= 9; i += 2) FillDisc(sheet, r * i + 1, r + 1, r - 1, White);
    });
    struct Lammer {
        const char* Word;
        // N over the rounded 1.2 r gives the brightness step, S is the main channel's value on the
        // outermost circle, and C caps the other two channels.
        int N, S, C;
        int Main;               // 0 red, 1 green, 2 blue carries g
        std::int32_t Text;      // -1: the text colour stays
    };
    constexpr std::array<Lammer, 4> lammers{{
        {"ON", 295, 100, 200, 1, Black},
        {"OFF", 255, 180, 160, 0, -1},
        {"BUY", 180, 150, 130, 2, White},
        {"LAY", 180, 150, 130, 2, -1},
    }};
    // Lives outside the loop because -1 keeps the previous word's colour: OFF prints in black
    // after ON, and LAY in white after BUY. Reordering the table would change that.
    std::int32_t textColour = Black;
    for (int c = 1; c <= 4; ++c) {
        BuildStep([&] {
            const Lammer& l = lammers[c - 1];
            int a = Nearest(1.2 * r);
            const int b = a > 0 ? Nearest(static_cast<double>(l.N) / a) : l.N;
            a = 0;
            int g = l.S - b;
            // The circles shrink about a point up and left of the centre, which puts the highlight
            // there. For ON with r = 20 the step b is 12: green climbs from 100 to 255, and only
            // then do red and blue rise, whitening the middle.
            for (int i = Nearest(1.5 * r); i >= Nearest(0.3 * r); --i) {
                g += b;
                if (g >= 255) {
                    g = 255;
                    a = std::min(a + b, l.C);
                }
                const std::int32_t colour = l.Main == 0 ? RGB(g, a, a) : l.Main == 1 ? RGB(a, g, a) : RGB(a, a, g);
                FilledCircle(work, 0.7 * r, 0.7 * r, i, colour);
            }
            if (l.Text != -1) textColour = l.Text;
            SetPictureFont(work, "arial", Sheets.LetteringSize);
            const double w = TextWidthIn(work, l.Word), h = TextHeightIn(work, l.Word);
            PrintTextAt(work, r - Nearest(w / 2) + 1, r - Nearest(h / 2) + 1, l.Word, textColour);
            BitBlt(sheet, 2 * r * c + 1, 1, 2 * r, 2 * r, work, 1, 1, RasterOp::SrcAnd);
        });
    }
    BuildRingRow(sheet, r);
}

// The dice rows: the chosen style in the die colours, and every style's preview row.
void BuildDiceSheet()
{
    Canvas& d = Sheets.picDice;
    const std::int32_t style = Table.DiceStyle;
    // Top row of the chosen style's faces. It is used only under the style range checks below; a
    // style outside 1 to 5 leaves both die rows black.
    const int R = 32 * (style - 1);
    const auto& colours = Table.TableColors;
    BuildStep([&] {
        SetBackColor(d, Black);
        BitBlt(d, 0, 0, 224, 320, Sheets.StoredDice, 0, 0, RasterOp::SrcCopy);
    });
    if (style >= 2 && style <= 5) {
        BuildStep([&] {
            // Row of the pips that match the chosen style: styles 2 and 3 share one, 4 and 5 have
            // their own.
            const int P = style <= 3 ? 192 : style == 4 ? 224 : 160;
            FillBox(d, 0, 256, 191, 287, colours[5]);
            FillBox(d, 0, 288, 191, 319, colours[7]);
            // AND tints the white and grey body with the die's colour while the black pips and
            // surroundings stay black.
            BitBlt(d, 0, 256, 192, 32, d, 0, R, RasterOp::SrcAnd);
            BitBlt(d, 0, 288, 192, 32, d, 0, R, RasterOp::SrcAnd);
            for (int die = 0; die < 2; ++die) {
                FillBox(d, 0, 320, 191, 351, colours[die == 0 ? 6 : 8]);
                BitBlt(d, 0, 320, 192, 32, d, 0, P, RasterOp::SrcAnd);
                // Row 320 is scratch space below the stored picture and now holds coloured pips on
                // black. The pips in the die row are pure black, so XOR sets the pip colour there
                // and changes nothing else.
                BitBlt(d, 0, die == 0 ? 256 : 288, 192, 32, d, 0, 320, RasterOp::SrcInvert);
            }
        });
    }
    BuildStep([&] {
        // Preview rows show faces 1 to 3 in the first die's colour and 4 to 6 in the second's. The
        // chosen style is left out because its row is copied from the finished dice at the end.
        FillBox(d, 0, 320, 95, 351, colours[5]);
        FillBox(d, 96, 320, 191, 351, colours[7]);
        for (int n = 2; n <= 5; ++n)
            if (n != style) BitBlt(d, 0, 32 * (n - 1), 192, 32, d, 0, 320, RasterOp::SrcAnd);
    });
    BuildStep([&] {
        FillBox(d, 0, 320, 95, 351, colours[6]);
        FillBox(d, 96, 320, 191, 351, colours[8]);
        // Tints the pip rows in place, so it has to come after the chosen dice are built, which
        // read those rows untinted.
        for (int top : {160, 192, 224}) BitBlt(d, 0, top, 192, 32, d, 0, 320, RasterOp::SrcAnd);
    });
    BuildStep([&] {
        BitBlt(d, 0, 32, 192, 32, d, 0, 192, RasterOp::SrcInvert);
        BitBlt(d, 0, 64, 192, 32, d, 0, 192, RasterOp::SrcInvert);
        BitBlt(d, 0, 96, 192, 32, d, 0, 224, RasterOp::SrcInvert);
        BitBlt(d, 0, 128, 192, 32, d, 0, 160, RasterOp::SrcInvert);
    });
    BuildStep([&] {
        for (int j = 0; j < 6; ++j) {
            SetPixelColor(d, 3 + 32 * j, 99, White);
            if (style == 4) {
                SetPixelColor(d, 3 + 32 * j, 259, White);
                SetPixelColor(d, 3 + 32 * j, 291, White);
            }
        }
    });
    if (style == 1) {
        BuildStep([&] {
            // Style 1 takes no die colours: both dice get its stored faces as they are.
            BitBlt(d, 0, 256, 192, 32, d, 0, 0, RasterOp::SrcCopy);
            BitBlt(d, 0, 288, 192, 32, d, 0, 0, RasterOp::SrcCopy);
        });
    }
    if (style >= 1 && style <= 5) {
        BuildStep([&] {
            // Faces 1 to 3 come from die 1 and 4 to 6 from die 2, matching the split of the other
            // preview rows.
            BitBlt(d, 0, R, 96, 32, d, 0, 256, RasterOp::SrcCopy);
            BitBlt(d, 96, R, 96, 32, d, 96, 288, RasterOp::SrcCopy);
        });
    }
}

} // namespace

void ResetSpriteSheets() { Sheets = SpriteSheets{}; }

void CreateSpriteSheets()
{
    // Created is set only at the very end, so a call cut short by an exception is started afresh
    // by the next one.
    if (Sheets.Created) return;
    CreateCanvas(Sheets.picChecks, 801, 210);
    CreateCanvas(Sheets.picLammers, 400, 170);
    CreateCanvas(Sheets.StoredDice, 224, 320);
    MakeStoredDicePicture(Sheets.StoredDice);
    // Taller than the stored 320 rows because BuildDiceSheet mixes its colours in rows 320 to 351.
    CreateCanvas(Sheets.picDice, 233, 369);
    SetBackColor(Sheets.picDice, Black);
    BitBlt(Sheets.picDice, 0, 0, 224, 320, Sheets.StoredDice, 0, 0, RasterOp::SrcCopy);
    CreateCanvas(Sheets.StoredTools, 528, 458);
    MakeStoredToolsPicture(Sheets.StoredTools);
    CreateCanvas(Sheets.picTools, 537, 465);
    SetBackColor(Sheets.picTools, Black);
    BitBlt(Sheets.picTools, 0, 0, 528, 458, Sheets.StoredTools, 0, 0, RasterOp::SrcCopy);
    CreateCanvas(Sheets.picTexture, 56, 504, 0);
    PaintTextureTiles(Sheets.picTexture);
    CreateCanvas(Sheets.picRotatingDice, 752, 41);
    MakeRotatingDicePicture(Sheets.picRotatingDice);
    CreateCanvas(Sheets.picDiceBuild, 60, 60);
    SetBackColor(Sheets.picDiceBuild, Black);
    CreateCanvas(Sheets.picDiceRotate, 86, 86);
    SetBackColor(Sheets.picDiceRotate, Black);
    Sheets.picDiceRotate.Font = CanvasFont{"Arial", 9.0, true, false};   // measures the table's labels
    CreateCanvas(Sheets.picDiceMask, 86, 86);
    CreateCanvas(Sheets.WorkSquare, 110, 110);
    CreateCanvas(Sheets.DiceSave1, 32, 32);
    CreateCanvas(Sheets.DiceSave2, 32, 32);
    SetBackColor(Sheets.DiceSave1, Black);
    SetBackColor(Sheets.DiceSave2, Black);
    Sheets.Created = true;
}

void DrawChecksNDice()
{
    CreateSpriteSheets();
    // Step 1. Every sheet starts again: the tools from their stored picture, the check and
    // lammer sheets white.
    BuildStep([] {
        SetBackColor(Sheets.picTools, Black);
        BitBlt(Sheets.picTools, 0, 0, 528, 458, Sheets.StoredTools, 0, 0, RasterOp::SrcCopy);
        // White matters here: the area round the disc mask keeps it, and the ring frames are made
        // by XOR against it.
        SetBackColor(Sheets.picChecks, White);
        SetBackColor(Sheets.picLammers, White);
        SetBackColor(Sheets.WorkSquare, Black);
    });
    // Steps 2 to 6. The check sheet.
    BuildCheckSheet();
    // Step 7. The lammer sheet and the dice sheet.
    BuildLammerSheet();
    BuildDiceSheet();
    // The tools sheet keeps the lettering's face and size and white text: text measured on
    // it later is measured in that face.
    Sheets.picTools.Font = CanvasFont{"arial", static_cast<double>(std::max(1, Sheets.LetteringSize)), false, false};
    Sheets.picTools.ForeColor = White;
}

std::string CheckDenominationText(int index)
{
    if (index >= 6 || index < 1) return "$";
    const Money v = Game.CheckDenominations[index];
    // Whole amounts print without separators and others with two decimals. With the cents option,
    // 0.50 is multiplied by 100 and shown as "50" plus the sign.
    std::string text = v % MoneyScale != 0 ? GroupedTwoDecimals(v) : PlainNumber(v);
    if (Table.UseCentsSymbol != 0 && v < Dollars(1)) text = PlainNumber(v * 100) + CentSign;
    return text;
}

void PrintCheckDenomination(int index, int maxWidth, int size, std::int32_t colour, int centreX, int centreY)
{
    const std::string text = CheckDenominationText(index);
    std::string face = LayoutFace();
    int points = std::max(1, size);
    Canvas& work = Sheets.WorkSquare;
    // Sets the font on the work square as a side effect, and reads face and points by reference,
    // so fit can be run again after either changes.
    auto measure = [&](bool height) {
        SetPictureFont(work, face, points);
        return height ? TextHeightIn(work, text) : TextWidthIn(work, text);
    };
    // Both loops stop at 1 point, the smallest size the text facility takes.
    auto fit = [&] {
        while (points > 1 && measure(false) > maxWidth) --points;
        while (points > 1 && measure(true) > size) --points;
    };
    fit();
    // When the layout face fits only below 6 points, Arial is tried from the full size again, and
    // its result stands even if it is smaller still.
    if (points < 6) {
        face = "Arial";
        points = std::max(1, size);
        fit();
    }
    SetPictureFont(work, face, points);
    const double w = TextWidthIn(work, text), h = TextHeightIn(work, text);
    PrintTextAt(work, centreX + 1 - w / 2, centreY + 1 - h / 2, text, colour);
}
