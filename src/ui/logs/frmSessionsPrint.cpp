// The Sessions window's two printed reports: the raw data (the included sessions' values in
// framed columns, many to a page) and the histogram with its sliders, class table and
// statistics on one page. Both run to their end within the menu command.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "config/ConfigureState.h"
#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "logs/SessionsFigures.h"
#include "logs/SessionsState.h"
#include "ui/QtPlatform.h"
#include "ui/logs/LogWindowSupport.h"
#include "ui/logs/ReportPage.h"
#include "ui/logs/frmSessions.h"

namespace {

std::size_t At(std::int64_t i) { return static_cast<std::size_t>(i); }

constexpr double ColumnWidth = 3000;
constexpr double ColumnGap = 200;
constexpr double BinUnits = 18;
constexpr double PlotHeight = 4460;


// The 16-colour palette of the printed reports.
QColor Palette(std::int32_t index)
{
    static const QColor colors[16] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
                                      {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
                                      {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
                                      {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};
    return colors[index >= 0 && index < 16 ? index : 0];
}

QColor SignColor(double value)
{
    if (value > 0) return Palette(Configure.PrintColors[0]);
    if (value < 0) return Palette(Configure.PrintLossColor);
    return Qt::black;
}


std::string Text(const QLabel* l) { return FromQt(l->text()); }
std::string Text(const QLineEdit* e) { return FromQt(e->text()); }

std::string LogFileName(SeatIndex seat)
{
    const std::string& path = Sessions.SessionsLogPaths[At(seat)];
    return path.empty() ? "untitled" : FileNameOfPath(path);
}

}  // namespace

void frmSessions::mnuPrintRawData_Click()
{
    const SessionsAnalysis& a = Sessions.Analysis;
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (a.IncludedSessionCount < 1 || seat < 1 || seat > PlayerSeatCount) {
        TellUser("There are no sessions selected for printing.", "Sessions Log", 302, 1);
        return;
    }
    for (QLineEdit* box : {txtValueCount[0], txtValueCount[1], txtSDCount[0], txtSDCount[1]})
        if (box->text().isEmpty()) {
            UpdateSessionsLog(false);
            break;
        }
    ReportPage page("Sessions Log");
    page.SetFont(9);
    const double g = std::nearbyint(5 * page.TextHeight());
    const double lineHeight = std::nearbyint(page.TextHeight());
    const auto columns = static_cast<std::int64_t>(std::nearbyint(page.PageWidth() - 100)) / static_cast<std::int64_t>(ColumnWidth);
    const auto rows = static_cast<std::int64_t>(std::nearbyint(page.PageHeight() - g)) / static_cast<std::int64_t>(std::max(1.0, lineHeight));
    if (columns < 1 || rows < 1) {
        TellUser("The paper is too small for one column of sessions.\r\rChoose a larger paper size or another printer.",
             "Print Sessions Log Raw Data", 302, 513);
        return;
    }
    const Money perPage = rows * columns;
    const Money pages = (a.IncludedSessionCount + perPage - 1) / perPage;
    TellUser("Number of sessions to be printed:  " + std::to_string(a.IncludedSessionCount) + "\r\rThis should result in " +
             std::to_string(pages) + (pages <= 1 ? " page." : " pages.") + "\r\rAre you ready to begin printing?",
         "Print Sessions Log Raw Data", 302, 5126);
    if (Messages.MessageAnswer == AnswerNo) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = page.Begin();
    if (ok) {
        page.SetFont(9);
        const double x0 = std::nearbyint(page.TextWidth("B -99,999,999  "));
        const double width = page.PageWidth(), height = page.PageHeight();
        std::int32_t mask = 0;
        for (int i = 0; i < 3; ++i)
            if (chkInclude[At(i)]->isChecked()) mask |= 1 << i;
        const auto statistic = static_cast<std::size_t>(std::max(0, cmbStat->currentIndex()));
        const std::string title = "Kolvarin Sessions Log for " + Game.PlayerNames[At(seat)];
        const std::string fileLine = "Filename:  " + LogFileName(seat);
        double top = page.Y, x = x0;
        int pageNumber = 0;
        const auto closeColumn = [&] {
            page.Box(x, top, x + ColumnWidth, page.Y, Qt::black);
            page.Line(x + 1000, top, x + 1000, page.Y, Qt::black);
        };
        SessionsLogReader log;
        ok = log.Open(ShownLogPath()) == SessionsLogOpen::Ok;
        SessionRecord r{};
        double rowY = page.Y;
        for (std::int32_t s = 1; ok && s <= log.Count(); ++s) {
            if (!log.Read(s, r)) {
                ok = false;
                break;
            }
            if (!SessionIncluded(SessionClassOf(r, Sessions.BreakPointLow, Sessions.BreakPointHigh), mask)) continue;
            if (pageNumber > 0 && rowY + lineHeight > height) {
                page.Y = rowY;
                closeColumn();
                x += ColumnWidth + ColumnGap;
                if (x + ColumnWidth > width) {
                    x = x0;
                    pageNumber = -pageNumber;
                }
                rowY = top;
            }
            if (pageNumber <= 0) {
                pageNumber = 1 - pageNumber;
                if (pageNumber > 1) page.NewPage();
                page.PrintHeader(title, fileLine);
                top = rowY = page.Y;
            }
            page.SetColor(Qt::black);
            if (x == x0 && rowY == top) {
                page.Y = rowY;
                page.PrintCentredOn(x0 + 500, "Game #", false);
                page.PrintCentredOn(x0 + 2000, Text(lblRaw[10]), true);
                rowY = page.Y;
            }
            page.Line(x, rowY, x + ColumnWidth, rowY, Qt::black);
            page.Y = rowY;
            page.SetColor(Qt::black);
            page.PrintCentredOn(x + 500, std::to_string(s), false);
            const Money value = r[statistic];
            page.SetColor(SignColor(static_cast<double>(value)));
            page.PrintCentredOn(x + 2000, PlainMoneyText(value), true);
            rowY = page.Y;
        }
        page.Y = rowY;
        if (pageNumber > 0) closeColumn();
        ok = page.End() && ok;
    }
    QApplication::restoreOverrideCursor();
    if (!ok) RecordError("The raw data could not be printed", ErrDeviceIo, "Print RawData");
}

void frmSessions::mnuPrintHistogram_Click()
{
    const SeatIndex seat = Sessions.SessionsLogPlayer;
    if (Sessions.Analysis.IncludedSessionCount < 1 || seat < 1 || seat > PlayerSeatCount) {
        TellUser("There are no sessions selected for printing.", "Sessions Log", 302, 1);
        return;
    }
    for (QLineEdit* box : {txtValueCount[0], txtValueCount[1], txtSDCount[0], txtSDCount[1]})
        if (box->text().isEmpty()) {
            UpdateSessionsLog(false);
            break;
        }
    TellUser("Confirm ready to print?", "Print", 130, 9222);
    if (Messages.MessageAnswer == AnswerNo) return;

    const SessionsAnalysis& a = Sessions.Analysis;
    ReportPage page("Sessions Log");
    if (!page.Begin()) {
        RecordError("No printer could start", ErrDeviceIo, "Print Histogram");
        return;
    }
    const bool colour = Configure.PrintColors[0] != 0;
    const QColor grey = Palette(8);
    // Header.
    page.SetColor(Qt::black);
    page.SetFont(15);
    page.EmptyLine();
    page.PrintCentredOnPage("Kolvarin Sessions Log for " + Game.PlayerNames[At(seat)]);
    page.SetFont(10);
    page.PrintCentredOnPage(ReportDateTimeText());
    page.SetFont(9);
    const double L = std::nearbyint(page.TextWidth("B -99,999,999  "));
    page.PrintCentredOnPage("Sessions Log File:  " + LogFileName(seat));
    page.EmptyLine();

    // The mean's label and pointer.
    const QColor meanColour = colour ? ColorOfRgb(a.Bins[At(a.MeanBin)].Marker) : QColor(Qt::black);
    const double m = BinUnits * a.MeanBin + L;
    page.SetColor(meanColour);
    page.PrintCentredOn(m, "Mean");
    page.PrintCentredOn(m, Text(lblCurrent[1]));
    page.EmptyLine();
    const double T = std::nearbyint(page.Y);
    for (int i = 0; i <= 160; ++i) page.Line(m + i / 2.0, T - i, m - i / 2.0, T - i, colour ? meanColour : grey);

    // Shading outside the selected range.
    const QColor shade(255, 136, 136);
    const double s0 = a.Sliders[0], s1 = a.Sliders[1];
    if (s0 <= s1) {
        page.FilledBox(L - 1, T, BinUnits * s0 + L - 1, T + PlotHeight, shade);
        page.FilledBox(BinUnits * (s1 + 1) + L, T, L + 9450, T + PlotHeight, shade);
    } else {
        page.FilledBox(BinUnits * s0 + L, T, BinUnits * s1 + L, T + PlotHeight, shade);
    }
    // The slider pointers under the plot.
    const double c0 = BinUnits * s0 + L, c1 = BinUnits * s1 + L + 17;
    for (const double c : {c0, c1})
        for (int j = 0; j <= 160; ++j) page.Line(c + j / 2.0, T + PlotHeight + j, c - j / 2.0, T + PlotHeight + j, Qt::black);
    // The mean and standard-deviation marks.
    if (a.StdDev > 0) {
        for (int k = 0; k < SessionsBinCount; ++k) {
            const std::int32_t marker = a.Bins[At(k)].Marker;
            if (marker <= 0) continue;
            page.Box(BinUnits * k + L, T, BinUnits * k + L, T + PlotHeight, colour ? ColorOfRgb(marker) : grey);
        }
    }
    // The bars, scaled to the modal bar.
    const int w = Sessions.SessionsBarWidth > 0 ? Sessions.SessionsBarWidth : 5;
    const double H = static_cast<double>(std::max<Money>(1, a.ModeCount));
    for (int M = 0; M <= SessionsLastBin; M += w) {
        Money n = 0;
        for (int b = M; b < M + w; ++b) n += a.Bins[At(b)].Count;
        if (n <= 0) continue;
        const double h = std::floor(223.0 - 223.0 * static_cast<double>(n) / H);
        const double x1 = BinUnits * M + L, x2 = BinUnits * (M + w - 1) + L + 17;
        page.FilledBox(x1, T + 20 * h, x2, T + PlotHeight, grey);
        page.Box(x1, T + 20 * h, x2, T + PlotHeight, Qt::black);
    }
    page.Box(L - 1, T - 1, L + 9450, T + PlotHeight, Qt::black);

    // Scale and axis title.
    page.SetColor(Qt::black);
    const std::string top = FormatMoney(a.ModeCount * MoneyScale, "#,#;-#,#;0");
    page.X = L - page.TextWidth(top) - 100;
    page.Y = T - page.TextHeight() / 2;
    page.Print(top);
    page.X = L - page.TextWidth("0") - 100;
    page.Y = T + PlotHeight - page.TextHeight() / 2;
    page.Print("0");
    page.X = 0;
    page.Y = T + 2230 - 3 * page.TextHeight();
    for (const char* letter : {"#", "S", "E", "S", "S", "I", "O", "N", "S"}) page.Print(letter);

    // The two slider rows.
    page.Y = T + 4760;
    const auto row = [&](const std::string& label, const QLineEdit* left, const std::string& name, const QLineEdit* right) {
        const double y = page.Y;
        page.X = 0;
        page.SetColor(Palette(Configure.PrintColors[0]));
        page.Print(label, false);
        page.Box(L + 1500, y, L + 3000, y + 200, Qt::black);
        page.X = L + 1500;
        page.Y = y;
        page.SetColor(SignColor(LeadingNumber(Text(left))));
        page.Print(Text(left) + " ", false);
        page.SetColor(Qt::black);
        page.X = L + 4716 - std::floor(std::nearbyint(page.TextWidth(name)) / 2);
        page.Print(name, false);
        page.Box(L + 6432, y, L + 7932, y + 200, Qt::black);
        page.X = L + 6432;
        page.Y = y;
        page.SetColor(SignColor(LeadingNumber(Text(right))));
        page.Print(Text(right) + " ", true);
    };
    row(Text(lblCurrent[15]), txtValueCount[0], Text(lblRaw[10]), txtValueCount[1]);
    row(Text(lblCurrent[16]), txtSDCount[0], Text(lblRaw[9]), txtSDCount[1]);

    // The class table and the statistics block, side by side.
    const double U = page.Y + 500;
    const double lineH = page.TextHeight();
    page.SetColor(Qt::black);
    const struct {
        QLabel* Header;
        std::array<QLabel*, 4>* Rows;
        double Centre, Left;
    } columns[3] = {{lblRaw[3], &Label1, L + 500, L}, {lblRaw[2], &lblSessions, L + 1500, L + 1000},
                    {lblRaw[5], &lblSessionsPct, L + 2500, L + 2000}};
    for (const auto& col : columns) {
        page.Y = U;
        page.PrintCentredOn(col.Centre, Text(col.Header));
        for (int k = 0; k < 4; ++k) {
            const double y = page.Y;
            page.Box(col.Left, y, col.Left + 1000, y + 200, Qt::black);
            page.Y = y;
            page.PrintCentredOn(col.Centre, Text((*col.Rows)[At(k)]));
        }
    }
    page.Y = U;
    page.PrintCentredOn(L + 3500, Text(lblRaw[4]));
    for (int k = 0; k < 3; ++k) {
        page.X = L + 3500;
        page.Print(chkInclude[At(k)]->isChecked() ? "X" : "");
    }
    page.Y = U;
    for (int i = 0; i < FigureCount; ++i) {
        const double y = page.Y;
        page.Box(L + 6432, y, L + 7932, y + 200, Qt::black);
        page.Box(L + 7932, y, L + 9432, y + 200, Qt::black);
        page.Y = y;
        page.SetColor(Qt::black);
        page.PrintCentredOn(L + 7182, Text(Label8[At(i)]), false);
        std::string value = Text(lblCurrent[At(i)]);
        const std::string signText = i == FigAdvantage && !value.empty() ? value.substr(0, value.size() - 1) : value;
        std::string digits;
        for (char ch : signText)
            if (ch != ',') digits.push_back(ch);
        page.SetColor(SignColor(LeadingNumber(digits)));
        page.PrintCentredOn(L + 8682, value, true);
        page.Y = y + lineH;
    }
    if (!page.End()) RecordError("The histogram could not be printed", ErrDeviceIo, "Print Histogram");
}
