// Seat scripts and the editor buffer: what moves between a seat and the window.
#include "ScriptTestSupport.h"

namespace {

using SeatScripts = ScriptTest;

// Checks the exchange between the seat tables in AutoBet and the single buffer in AutoBetEditor.
// SwitchEditorSeat stores the buffer into the seat on show before it loads the next one;
// StoreEditorScript does the storing half alone; ClearSeatScript empties a seat and, when that
// seat is on show, the buffer as well. AutoBetEditorPlayer says whose script the buffer holds.
// Seat 0 differs: its lines stay as they are through both a store and a clear, while its view is
// still written.
TEST_F(SeatScripts, AnEmptySeatIsShownAsOneEmptyLineFromItsTop)
{
    AutoBet.AutoBetWindowOpen = -1;
    AutoBet.ScriptViews[4] = {7, 3, 2, 2, 9, 9};       // a view left in a script now gone
    SwitchEditorSeat(4);
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 4);
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{""});
    EXPECT_EQ(EditorLineCount(), 1);
    EXPECT_EQ(AutoBetEditor.EditorView.TopLine, 1);
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartY, 1);
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet");
    EXPECT_EQ(shown, 1);
}

TEST_F(SeatScripts, SwitchingSeatsKeepsEachSeatsEditsAndView)
{
    AutoBet.AutoBetFileNames[2] = " /Bets/Press.BET";
    ShowSeat(2, {"bet 5 on field", "bet 10 on place6"});
    // The caption is built from the stored name with the blank and the folder dropped and the case
    // lowered: " /Bets/Press.BET" gives "press.bet".
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet (press.bet)");
    AutoBetEditor.EditorLines[1].Text = "bet 6 on field";          // typed, not yet stored
    AutoBetEditor.EditorView = {2, 1, 4, 4, 2, 2};
    AutoBet.ScriptLines[5] = ScriptTextOf({"bankroll = 1"});
    SwitchEditorSeat(5);
    // Nothing stored seat 2 by hand, so the typed line can only have reached it through the switch
    // to seat 5.
    EXPECT_EQ(SeatTexts(2), (std::vector<std::string>{"bet 6 on field", "bet 10 on place6"}));
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{"bankroll = 1"});

    SwitchEditorSeat(2);
    EXPECT_EQ(EditorTexts(), (std::vector<std::string>{"bet 6 on field", "bet 10 on place6"}));
    EXPECT_EQ(AutoBetEditor.EditorView, (ScriptViewState{2, 1, 4, 4, 2, 2}));
    // The file name keeps its case (paths here are case-sensitive); the caption shows it tidied.
    EXPECT_EQ(AutoBet.AutoBetFileNames[2], " /Bets/Press.BET");

    // Re-selecting the shown seat stores and reloads it unchanged.
    SwitchEditorSeat(2);
    EXPECT_EQ(EditorTexts(), (std::vector<std::string>{"bet 6 on field", "bet 10 on place6"}));
    EXPECT_EQ(AutoBetEditor.EditorView, (ScriptViewState{2, 1, 4, 4, 2, 2}));
}

TEST_F(SeatScripts, DepthAndBandTravelWithTheirLine)
{
    ShowSeat(3, {"If comps > 1 Then", "bankroll = 2", "EndIf"});
    AutoBetEditor.EditorLines[2].Depth = 1;
    AutoBetEditor.EditorLines[2].Band = 2;
    AutoBetEditor.EditorLines.insert(AutoBetEditor.EditorLines.begin() + 1, ScriptLine("' note"));
    StoreEditorScript();
    const ScriptText& seat = AutoBet.ScriptLines[3];
    ASSERT_EQ(LineCount(seat), 4);
    EXPECT_EQ(seat[3].Text, "bankroll = 2");
    EXPECT_EQ(seat[3].Depth, 1);
    EXPECT_EQ(seat[3].Band, 2);
    // The seat holds a copy: later edits of the buffer do not reach it.
    AutoBetEditor.EditorLines[3].Text = "changed";
    EXPECT_EQ(AutoBet.ScriptLines[3][3].Text, "bankroll = 2");
}

TEST_F(SeatScripts, StoringWithNoSeatShownWritesOnlySeatZerosView)
{
    AutoBet.ScriptLines[0] = ScriptTextOf({"hot key"});
    AutoBet.AutoBetEditorPlayer = 0;
    // These lines differ from seat 0's own, so a store that copied the buffer would show up as
    // "editor text" below.
    AutoBetEditor.EditorLines = ScriptTextOf({"editor text"});
    AutoBetEditor.EditorView = {3, 0, 1, 1, 3, 3};
    StoreEditorScript();
    EXPECT_EQ(SeatTexts(0), std::vector<std::string>{"hot key"});
    EXPECT_EQ(AutoBet.ScriptViews[0], (ScriptViewState{3, 0, 1, 1, 3, 3}));
}

TEST_F(SeatScripts, ClearingTheShownSeatWhileTheWindowIsClosedResetsOnlyTheBuffer)
{
    ShowSeat(6, {"bet 5 on field"});
    AutoBet.AutoBetWindowOpen = 0;
    AutoBet.AutoBetFileNames[6] = "/b/x.bet";
    AutoBetEditor.AutoBetOutputFile[6] = "/b/out.txt";
    AutoBet.ScriptModified[6] = -1;
    AutoBet.AutoBetActive[6] = -1;
    AutoBetEditor.EditorView = {1, 0, 5, 5, 1, 1};
    // Taken after ShowSeat, so that only a showing caused by the clear itself would change the
    // count.
    const int before = shown;
    ClearSeatScript(6);
    EXPECT_EQ(LineCount(AutoBet.ScriptLines[6]), 0);
    EXPECT_EQ(AutoBet.AutoBetFileNames[6], "");
    EXPECT_EQ(AutoBetEditor.AutoBetOutputFile[6], "");
    EXPECT_EQ(AutoBet.ScriptModified[6], 0);
    EXPECT_EQ(AutoBet.AutoBetActive[6], -1);                      // its callers clear it
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{""});
    EXPECT_EQ(AutoBetEditor.EditorView.SelStartX, 5);             // no window to reset
    EXPECT_EQ(shown, before);
}

TEST_F(SeatScripts, ClearingTheShownSeatInTheOpenWindowStartsItAfresh)
{
    // Named before the seat is shown, so that the plain caption expected below proves the clear
    // rebuilt it.
    AutoBet.AutoBetFileNames[6] = "/b/x.bet";
    ShowSeat(6, {"bet 5 on field", "bet 5 on place8"});
    AutoBetEditor.EditorView = {2, 3, 5, 5, 2, 2};
    ClearSeatScript(6);
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{""});
    EXPECT_EQ(AutoBetEditor.EditorView, ScriptViewState{});
    EXPECT_EQ(AutoBetEditor.EditorCaption, "Auto-Bet");
    // The total for the whole test, ShowSeat included: with the window open the clear shows the
    // seat again, unlike the closed case above.
    EXPECT_EQ(shown, 2);
}

TEST_F(SeatScripts, ClearingSeatZeroKeepsItsLines)
{
    AutoBet.ScriptLines[0] = ScriptTextOf({"hot key"});
    AutoBet.AutoBetFileNames[0] = "/hk.bet";
    AutoBet.ScriptViews[0] = {4, 4, 4, 4, 4, 4};
    // Another seat is on show, so the clear has to work on seat 0's own entries and not by way of
    // the buffer.
    AutoBet.AutoBetEditorPlayer = 2;
    ClearSeatScript(0);
    EXPECT_EQ(SeatTexts(0), std::vector<std::string>{"hot key"});
    EXPECT_EQ(AutoBet.AutoBetFileNames[0], "");
    EXPECT_EQ(AutoBet.ScriptViews[0], ScriptViewState{});
}

TEST_F(SeatScripts, ASeatNumberOutsideTheTableChangesNothing)
{
    ShowSeat(2, {"bet 5 on field"});
    // Both ends are tried, 9 above the table and -1 below it. A refused switch must leave the seat
    // on show as well as the buffer, or a later store would write to the wrong place.
    SwitchEditorSeat(9);
    SwitchEditorSeat(-1);
    ClearSeatScript(9);
    EXPECT_EQ(AutoBet.AutoBetEditorPlayer, 2);
    EXPECT_EQ(EditorTexts(), std::vector<std::string>{"bet 5 on field"});
}

}  // namespace
