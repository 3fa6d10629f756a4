// The filtered text boxes: one filter on every road into a box (typing, Ctrl+V, Shift+Insert,
// the middle-click paste, the context menu's Paste, a drop; keys with Alt held), on the whole
// text the road would make, for a table of every filtered box of the program. A text that does
// not fit or does not pass whole goes in nowhere, and the program holds what the box shows.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "autoplay/HotKeys.h"
#include "config/ConfigureState.h"
#include "config/pages/RollRate.h"
#include "config/pages/BetsPageRules.h"
#include "core/Amounts.h"
#include "core/CodePage.h"
#include "core/GameState.h"
#include "core/MessageBox.h"
#include "core/CoreState.h"
#include "dicefiles/DiceFilesState.h"
#include "dicefiles/DiceRollFile.h"
#include "dicefiles/DiceRollWindowState.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "platform/Platform.h"
#include "support/LongNames.h"
#include "support/ProcessLocale.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempFolder.h"
#include "support/UserNames.h"
#include "ui/TextBoxes.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/autoplay/frmHotKeys.h"
#include "ui/config/BankrollPage.h"
#include "ui/config/BetsPage.h"
#include "ui/config/ChecksDicePage.h"
#include "ui/config/CompsPage.h"
#include "ui/config/DropPanel.h"
#include "ui/config/PayoffsPage.h"
#include "ui/config/ProbabilityPage.h"
#include "ui/config/frmConfigure.h"
#include "ui/dicefiles/frmDiceRollFiles.h"
#include "ui/logs/frmSessions.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"
#include "ui/main/frmFile.h"
#include "ui/main/frmMessageBox.h"
#include "ui/main/frmSettleBet.h"
#include "ui/stats/frmCheckStacks.h"
#include "ui/TypeKeys.h"

namespace {

void Type(QLineEdit& box, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &press);
    }
}

enum class Road { Typing, CtrlV, ShiftInsert, MiddleClick, ContextMenu, Drop, AltKeys };
const char* const RoadNames[] = {"typing", "Ctrl+V", "Shift+Insert", "middle click", "context menu", "drop", "Alt keys"};
constexpr Road AllRoads[] = {Road::Typing, Road::CtrlV, Road::ShiftInsert, Road::MiddleClick, Road::ContextMenu, Road::Drop,
                             Road::AltKeys};

// Puts the text into the box by the road, as the user does.
void Deliver(QLineEdit* box, Road road, const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    switch (road) {
    case Road::Typing:
        TypeKeys(box, text);
        break;
    case Road::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Road::MiddleClick:
        if (clipboard->supportsSelection()) {
            clipboard->setText(text, QClipboard::Selection);
            QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(box->width() - 2, box->height() / 2));
        } else {
            // No selection clipboard here: what the box does at the release of a middle click
            // (the selection's text put in at the caret).
            box->deselect();
            box->insert(text);
        }
        break;
    case Road::ContextMenu: {
        clipboard->setText(text);
        QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(box, &press);
        QApplication::processEvents();
        // The box's menu, when it has one: its Paste.
        for (QMenu* menu : box->findChildren<QMenu*>()) {
            if (!menu->isVisible()) continue;
            for (QAction* entry : menu->actions())
                if (entry->text().startsWith(QLatin1String("&Paste"))) entry->trigger();
            menu->close();
        }
        break;
    }
    case Road::Drop: {
        if (!box->acceptDrops()) break;
        QMimeData data;
        data.setText(text);
        const QPointF at(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        if (!move.isAccepted()) break;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        break;
    }
    case Road::AltKeys:
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::AltModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
        break;
    }
    QApplication::processEvents();
}

// A text a box refuses whole: put by the road after the box's own Start text (the caret at its
// end), and what typing it key by key leaves there (the keys that pass).
struct Refusal {
    std::string Text;
    std::string Typed;
    std::string Start = "";
};

// One filtered box of the program, reached as the user reaches it.
struct BoxCase {
    const char* Name;
    std::function<QLineEdit*()> Open;   // opens its window and gives the box
    std::string Good;                   // a text the box takes
    std::vector<Refusal> Refused = {};
    // Whether the program holds what the box shows (after what the box does to store it);
    // empty for a box whose text is read only when it is used.
    std::function<bool(const QString& shown)> Holds = {};
    bool ContextMenu = true;    // the box has the context menu road
    bool KeysOfItsOwn = true;   // Ctrl+V and Shift+Insert paste (the key-in box hands them to the table)
    std::string Start = "";     // the box's text before each road, where a refusal names none
    bool HoldsANumber = true;   // a number box (the file dialog's name box and the Hot-Keys boxes are not)
};

// Whether the road puts a text into the box at all: Alt held types nothing, and a box without
// the context menu or its own paste keys is not reached by them.
bool RoadReaches(const BoxCase& row, Road road)
{
    return road != Road::AltKeys && (road != Road::ContextMenu || row.ContextMenu) &&
           (row.KeysOfItsOwn || (road != Road::CtrlV && road != Road::ShiftInsert));
}

// The box focused and given the program's own text, then the put, as the user's road with the
// caret at its end: what the box then shows.
std::string PutAfter(QLineEdit* box, const std::string& start, const std::function<void(QLineEdit*)>& put)
{
    box->setFocus();
    QApplication::processEvents();
    box->setText(QString::fromStdString(start));
    put(box);
    return box->text().toStdString();
}

std::function<bool(const QString&)> HoldsMoney(const Money& setting)
{
    return [&setting](const QString& shown) { return setting == ConvertToCurrency(shown.toStdString()); };
}

const std::string Nines(500, '9');

// The texts of a 2-decimal money box of at most 7 characters.
std::vector<Refusal> SevenCharacterMoney()
{
    return {{"99999999", "9999999"}, {Nines, "9999999"}, {"12345.678", "12345.6"}, {"25e2", "252"}};
}

class FilteredBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllState();
        // The program's clipboard is the system's, as the program installs it.
        InstallClipboard({[] { return QApplication::clipboard()->text().toStdString(); },
                          [](const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }});
    }
    void TearDown() override
    {
        CloseAll();
        InstallClipboard({});
    }
    // A dice roll file of 40 rolls, open.
    void OpenRollFile()
    {
        temp = std::make_unique<TempFolder>("boxes");
        Core.DataFolder = temp->Slashed();
        const std::string path = temp->Slashed() + "rolls.rol";
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 40; ++i) out.put(static_cast<char>(DiceRollCode(i % 6 + 1, (i / 6) % 6 + 1)));
        out.close();
        ASSERT_TRUE(OpenDiceRollFile(path));
    }
    void CloseAll()
    {
        dialog.reset();
        file.reset();
        CloseAutoPlayWindow();
        CloseHotKeysWindow();
        CloseSessionsWindow();
        if (DiceRollFilesWindow()) DiceRollFilesWindow()->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmCheckStacks*>(w)) w->close();
        table.reset();
        message.reset();
        settle.reset();
        plain.reset();
        QApplication::processEvents();
        if (DiceRollFileIsOpen()) CloseDiceRollFile();
    }
    template <class Window>
    static Window* Active(Window* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    template <class Page>
    Page* OpenConfigure(int page)
    {
        ::Configure.ConfigTab = page;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        Active(dialog.get());
        return static_cast<Page*>(dialog->Page(page));
    }
    static void SeatBo()
    {
        Game.PlayerNames[2] = "Bo";
        ResetSeat(2);
    }
    std::vector<BoxCase> Boxes();

    ScriptedMessageBox messages;
    std::unique_ptr<frmConfigure> dialog;
    std::unique_ptr<frmFile> file;
    std::unique_ptr<frmCrapTable> table;
    std::unique_ptr<frmMessageBox> message;
    std::unique_ptr<frmSettleBet> settle;
    std::unique_ptr<QLineEdit> plain;
    std::unique_ptr<TempFolder> temp;
};

std::vector<BoxCase> FilteredBoxes::Boxes()
{
    auto bets = [this](QLineEdit* BetsPage::*box) {
        return [this, box] { return OpenConfigure<BetsPage>(PageBets)->*box; };
    };
    std::vector<BoxCase> rows = {
        {"Bets: minimum bet", bets(&BetsPage::txtMinPlacardBet), "2500.5", SevenCharacterMoney(), HoldsMoney(Rules.MinBet)},
        {"Bets: maximum bet", bets(&BetsPage::txtMaxPlacardBet), "2500.5", SevenCharacterMoney(), HoldsMoney(Rules.MaxBet)},
        {"Bets: minimum prop bet", bets(&BetsPage::txtMinPlacardPropBet), "1", SevenCharacterMoney(), HoldsMoney(Rules.MinPropBet)},
        {"Bets: maximum prop bet payoff", bets(&BetsPage::txtMaxPropBetPayoff), "30000", SevenCharacterMoney(),
         HoldsMoney(Rules.MaxPropBetPayoff)},
        {"Bets: maximum odds bet", bets(&BetsPage::txtMaxOddsBet), "5000", SevenCharacterMoney(), HoldsMoney(Rules.MaxOddsBet)},
        {"Bets: odds allowed on 4 and 10", bets(&BetsPage::txtOddsAllowed410), "3",
         {{"-100", "100"}, {"12345", "1234"}, {"1.234", "1.23"}}, HoldsMoney(Rules.OddsAllowed410)},
        {"Bets: odds allowed on 5 and 9", bets(&BetsPage::txtOddsAllowed59), "4",
         {{"12345", "1234"}, {"1.234", "1.23"}, {Nines, "9999"}}, HoldsMoney(Rules.OddsAllowed59)},
        {"Bets: odds allowed on 6 and 8", bets(&BetsPage::txtOddsAllowed68), "5",
         {{"1.234", "1.23"}, {"2.5.", "2.5"}}, HoldsMoney(Rules.OddsAllowed68)},
        {"Bets: the largest Fire bet",
         [this] {
             Game.UseFireBet = FlagOn;
             return OpenConfigure<BetsPage>(PageBets)->txtMaxFireBet;
         },
         "250", SevenCharacterMoney(), HoldsMoney(Rules.MaxFireBet)},
    };
    for (bool lay : {true, false}) {
        auto holdsVig = [lay](const QString& shown) {
            return (lay ? Rules.LayVigRate : Rules.BuyVigRate) == VigRateOfText(shown.toStdString());
        };
        rows.push_back({lay ? "Bets: Lay vig percentage" : "Bets: Buy vig percentage",
                        [this, lay] {
                            auto* page = OpenConfigure<BetsPage>(PageBets);
                            QTest::mouseClick(page->picVigorish, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
                            return lay ? page->txtLayVigPct : page->txtBuyVigPct;
                        },
                        "4", {{"5.25", "5.2"}, {"1234", "123"}, {"-5", "5"}}, holdsVig});
    }
    // The Payoffs page's cell editor, opened by a click at a point of the grid, on the column
    // that point is in; the editor holds the text the box shows.
    auto payoffCell = [this](QPoint (*at)(const PayoffGridGeometry&), PayoffColumn column) {
        return [this, at, column] {
            auto* p = OpenConfigure<PayoffsPage>(PagePayoffs);
            QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, at(p->Geometry()));
            EXPECT_EQ(p->Editor().Column(), column);
            return p->txtPayoffs;
        };
    };
    auto holdsPayoffText = [this](const QString& shown) {
        return static_cast<PayoffsPage*>(dialog->Page(PagePayoffs))->Editor().Text == shown.toStdString();
    };
    rows.push_back({"Payoffs: a pays-to cell",
                    payoffCell([](const PayoffGridGeometry& g) { return QPoint(g.L4 + g.W4 + 8, g.T + 3); },
                               PayoffColumn::LeftPaysTo),
                    "34", {{"2.5", "25"}, {"123456", "12345"}}, holdsPayoffText, false});
    rows.push_back({"Payoffs: a Field pays cell",
                    payoffCell([](const PayoffGridGeometry& g) { return QPoint(g.L3 + 10, g.T + 3); }, PayoffColumn::FieldPays),
                    "-1.5", {{"1.234", "1.23"}, {"123456", "12345"}, {"1-2", "12"}}, holdsPayoffText, false});
    rows.push_back({"Bankroll: the ATM amount", [this] { return OpenConfigure<BankrollPage>(PageBankroll)->txtAddSub; },
                    "100", SevenCharacterMoney(), HoldsMoney(Rules.AtmAmount)});
    rows.push_back({"Bankroll: a new session's starting bankroll",
                    [this] {
                        SeatBo();
                        return OpenConfigure<BankrollPage>(PageBankroll)->txtBankrollInitAmount;
                    },
                    "-250", {{"-1234567", "-123456"}, {"12-3", "123"}, {Nines, "9999999"}}});
    for (int i = 0; i < 5; ++i) {
        rows.push_back({"Checks/Dice: a check denomination",
                        [this, i] { return OpenConfigure<ChecksDicePage>(PageChecksDice)->txtDenomination[i]; }, "50",
                        SevenCharacterMoney(), HoldsMoney(Game.CheckDenominations[static_cast<std::size_t>(i + 1)])});
    }
    rows.push_back({"Checks/Dice: the roll rate",
                    [this] { return OpenConfigure<ChecksDicePage>(PageChecksDice)->txtRollsPerHour; },
                    "240",
                    {{Nines, "99999999999999"}, {"1.23456", "1.2345"}, {"1e3", "13"}},
                    [this](const QString& shown) {
                        auto* page = static_cast<ChecksDicePage*>(dialog->Page(PageChecksDice));
                        page->CommitPendingEntry();
                        const RollRateCheck check =
                            CheckRollRate(page->cmbRollsPerTime->currentIndex(), shown.toStdString());
                        return !check.Ok || Rules.RollsPerHour == check.RollsPerHour;
                    }});
    rows.push_back({"Comps: the comp rate", [this] { return OpenConfigure<CompsPage>(PageComps)->txtCompRate; }, "12.5",
                    {{"12.345", "12.34"}, {Nines, "99999"}, {"1.234", "1.2", "30"}, {"-5", "5"}},
                    HoldsMoney(Rules.CompRate)});
    rows.push_back({"Probability: rolls out of",
                    [this] { return OpenConfigure<ProbabilityPage>(PageProbability)->txtRollsOutOf; }, "3600",
                    {{"12345678", "1234567"}, {"1.23456", "1.2345"}}});
    rows.push_back({"Probability: the cell editor",
                    [this] { return OpenConfigure<ProbabilityPage>(PageProbability)->txtPercent; }, "-1.5",
                    {{"1.2345", "1.234"}, {"1-2", "12"}}, {}, false});
    for (bool first : {true, false}) {
        rows.push_back({"Probability: a shooter's effectiveness",
                        [this, first] {
                            auto* page = OpenConfigure<ProbabilityPage>(PageProbability);
                            dialog->mnuAxes->trigger();
                            return first ? page->txtDie1SE : page->txtDie2SE;
                        },
                        "12.5", {{"1234567", "123456"}, {"12.345", "12.34"}}});
    }
    rows.push_back({"CheckStacks: a register's value",
                    [] {
                        SeatBo();
                        auto* w = new frmCheckStacks();
                        w->show();
                        return Active(w)->txtCheckStack;
                    },
                    "-12.5", {{"1.23456", "1.2345"}, {"1-2", "12"}, {Nines, "99999999999999"}}});
    for (int spot = 1; spot <= 4; ++spot) {
        rows.push_back({"CheckStacks: a rail spot's register",
                        [spot] {
                            SeatBo();
                            auto* w = new frmCheckStacks();
                            w->show();
                            Active(w);
                            w->mnuSetStacks_Click();
                            return w->txtStackNum[static_cast<std::size_t>(spot)];
                        },
                        "12", {{"123", "12"}, {"1.5", "15"}}});
    }
    for (int k = 9; k <= 12; ++k) {
        rows.push_back({"Auto-Play: an amount box",
                        [k] {
                            SeatBo();
                            ShowAutoPlayWindow(nullptr, false);
                            return Active(AutoPlayWindow())->txtModifyAmount[static_cast<std::size_t>(k)];
                        },
                        "12.5", {{"1-2", "12"}, {"1.234", "1.23"}, {Nines, "99999999999999"}}});
    }
    for (int i = 0; i < 4; ++i) {
        rows.push_back({"Sessions: a histogram bound",
                        [i] {
                            SeatBo();
                            ShowSessionsWindow(nullptr);
                            frmSessions* w = Active(SessionsWindow());
                            return i < 2 ? w->txtValueCount[static_cast<std::size_t>(i)]
                                         : w->txtSDCount[static_cast<std::size_t>(i - 2)];
                        },
                        "-1.25", {{"1.23456", "1.2345"}, {"1-2", "12"}}});
    }
    rows.push_back({"Dice roll files: the next roll",
                    [this] {
                        OpenRollFile();
                        ShowDiceRollFilesWindow(nullptr, false);
                        return Active(DiceRollFilesWindow())->txtNextRollNum;
                    },
                    "25", {{"12345678901", "1234567890"}, {"1.5", "15"}}});
    rows.push_back({"Dice roll files: the next roll without a file",
                    [] {
                        ShowDiceRollFilesWindow(nullptr, false);
                        return Active(DiceRollFilesWindow())->txtNextRollNum;
                    },
                    "", {{"25", ""}}});
    rows.push_back({"Dice roll files: the printout's font size",
                    [] {
                        ShowDiceRollFilesWindow(nullptr, false);
                        return Active(DiceRollFilesWindow())->txtFontSize;
                    },
                    "12", {{"123", "12"}, {"1.5", "15"}},
                    [](const QString& shown) {
                        const int n = shown.toInt();
                        return n < 6 || n > 20 || DiceRollWindow.DiceRollPrintFontSize == n;
                    }});
    for (std::int32_t flags : {MbMoneyInput | MbOneInput | MbOk, MbNumericInput | MbOneInput | MbOk}) {
        const bool money = (flags & MbMoneyInput) != 0;
        rows.push_back({money ? "Message box: a money amount" : "Message box: a number",
                        [this, flags] {
                            Messages.MessageText = "How much?";
                            Messages.MessageTitle = "Title";
                            Messages.MessageFlags = flags;
                            Messages.PresetText1.clear();
                            message = std::make_unique<frmMessageBox>(Messages);
                            message->show();
                            Active(message.get());
                            return message->txtInput[0];
                        },
                        money ? "12.5" : "-1.2345",
                        money ? std::vector<Refusal>{{"12345678901234567890", "12345678901234"}, {"1.234", "1.23"},
                                                     {"-5", "5"}}
                              : std::vector<Refusal>{{"1.23456", "1.2345"}, {"1-2", "12"}}});
    }
    for (int box : {5, 6}) {
        rows.push_back({"Settling a bet: an amount box",
                        [this, box] {
                            settle = std::make_unique<frmSettleBet>();
                            settle->show();
                            Active(settle.get());
                            QLineEdit* b = settle->txtModifyAmount[static_cast<std::size_t>(box)];
                            b->setEnabled(true);
                            return b;
                        },
                        "7.5", {{"1.234", "1.23"}, {"1-2", "12"}}});
    }
    rows.push_back({"Main window: the key-in box",
                    [this] {
                        table = std::make_unique<frmCrapTable>();
                        table->resize(1100, 640);
                        table->show();
                        Active(table.get());
                        Game.PlayerNames[1] = "Ann";
                        Game.Bankroll[SeatPeriodIndex(1, 0)] = Dollars(1000);
                        Game.CurrentPlayer = 1;
                        QTest::keyClick(table->picLayout, Qt::Key_F9);
                        return static_cast<QLineEdit*>(table->txtEnterBet);
                    },
                    "25", {{"1.234", "1.23"}, {"5.555", "5.55"}, {"2.5.", "2.5"}}, {}, true, false, "0"});
    {
        // As long a name as one folder entry takes, and as long a path as the system takes:
        // 255 bytes a name, 4,095 a path (its 4,096 with the closing zero).
        const std::string euros = RepeatText("\xE2\x82\xAC", 85);                  // 255 bytes
        std::string path;
        while (path.size() + 256 <= 4095) path += "/" + RepeatText("d", 255);
        path += "/" + RepeatText("e", 4095 - path.size() - 1);
        rows.push_back({.Name = "File dialog: the name box",
                        .Open = [this] {
                            Core.FileDialogPresetName.clear();
                            file = std::make_unique<frmFile>(FileDialogRequest{"Open Session File", {"Session files (*.crp)"}, 105});
                            file->show();
                            return Active(file.get())->txtFileName;
                        },
                        .Good = RepeatText("n", 251) + ".crp",
                        .Refused = {{RepeatText("n", 256), RepeatText("n", 255)},
                                    {euros + "a", euros},
                                    {"games/" + RepeatText("n", 256) + "/x", "games/" + RepeatText("n", 255) + "/x"},
                                    {path + "f", path}},
                        .HoldsANumber = false});
        rows.push_back({.Name = "File dialog: the name box, a path to its limit",
                        .Open = [this] {
                            Core.FileDialogPresetName.clear();
                            file = std::make_unique<frmFile>(FileDialogRequest{"Open Session File", {"Session files (*.crp)"}, 105});
                            file->show();
                            return Active(file.get())->txtFileName;
                        },
                        .Good = path,
                        .HoldsANumber = false});
    }
    {
        // A hot key's texts as the users type them, to the 100 characters the table keeps: the
        // last of them dice outside the BMP, two UTF-16 units each, which a box counting units
        // would refuse; and texts a character longer, in one, two, three and four bytes.
        std::string names;
        for (const UserName& name : UserNames()) names += (names.empty() ? "" : ", ") + std::string(name.Utf8);
        names += " ";
        const std::string dice = "\xF0\x9F\x8E\xB2";
        const std::string hundred = names + RepeatText(dice, HotKeyTextCharacters - static_cast<int>(CharacterCount(names)));
        for (bool description : {true, false}) {
            rows.push_back({.Name = description ? "Hot-Keys: the description box" : "Hot-Keys: the auto-bet file box",
                            .Open = [description] {
                                ShowHotKeysWindow(nullptr, false);
                                frmHotKeys* w = Active(HotKeysWindow());
                                return description ? w->txtDescription : w->txtAutoBetFile;
                            },
                            .Good = hundred,
                            .Refused = {{hundred + "x", hundred},
                                        {RepeatText(dice, 101), RepeatText(dice, 100)},
                                        {RepeatText("\xE6\x97\xA5", 101), RepeatText("\xE6\x97\xA5", 100)},
                                        {"ab", "a", RepeatText("\xC3\xBC", 99)}},
                            .HoldsANumber = false});
        }
    }
    rows.push_back({"a whole-number box",
                    [this] {
                        plain = std::make_unique<QLineEdit>();
                        SetNumericKeyFilter(plain.get(), 0, false);
                        plain->show();
                        return Active(plain.get());
                    },
                    "42", {{"4 2", "42"}}});
    return rows;
}

TEST_F(FilteredBoxes, EveryRoadPassesTheSameFilter)
{
    for (const BoxCase& row : Boxes()) {
        SCOPED_TRACE(row.Name);
        QLineEdit* box = row.Open();
        ASSERT_NE(box, nullptr) << row.Name;
        ASSERT_TRUE(box->isVisible()) << row.Name;
        for (Road road : AllRoads) {
            SCOPED_TRACE(testing::Message() << row.Name << ", " << RoadNames[static_cast<int>(road)]);
            const bool into = RoadReaches(row, road);
            std::vector<Refusal> texts;
            if (!row.Good.empty()) texts.push_back({row.Good, row.Good});
            texts.insert(texts.end(), row.Refused.begin(), row.Refused.end());
            for (std::size_t t = 0; t < texts.size(); ++t) {
                Refusal text = texts[t];
                if (text.Start.empty()) text.Start = row.Start;
                const bool good = t == 0 && !row.Good.empty();
                const std::string shown =
                    PutAfter(box, text.Start, [&](QLineEdit* b) { Deliver(b, road, QString::fromStdString(text.Text)); });
                std::string expected = text.Start;
                if (road == Road::Typing) expected = text.Start + text.Typed;
                else if (into && good) expected = text.Start + text.Text;
                EXPECT_EQ(shown, expected) << "put in: " << text.Text.substr(0, 20);
                if (row.Holds) {
                    EXPECT_TRUE(row.Holds(box->text())) << "the program holds another value than " << box->text().toStdString();
                }
            }
        }
        CloseAll();
    }
}

// The keypad's decimal key as the keyboard layout gives it: KP_Decimal, a '.', or KP_Separator,
// a ',' (the German and French layouts).
void PressKeypadDecimal(QLineEdit* box, QChar yields)
{
    QTest::keyClick(box, yields == QLatin1Char(',') ? Qt::Key_Comma : Qt::Key_Period, Qt::KeypadModifier);
    QApplication::processEvents();
}

// The ',' typed or put into a number box by any road is the decimal point under a decimal-comma
// locale, as '.' is, and the box shows the program's '.'; under C it is digit grouping, which a
// number box does not take: typed, it is left out (1,250 is 1250); pasted, the text goes in
// nowhere. The keypad's decimal key is the point under every locale, whatever character it
// yields, and digits typed with Shift (as a French keyboard types them) are digits. Each entry
// leaves the box as the text the user meant, put in by the same road, does; and the program
// holds what the box shows.
TEST_F(FilteredBoxes, TheDecimalKeysUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    const bool comma = UsersLocaleHasDecimalComma();
    struct Entry {
        std::string Name;
        std::function<void(QLineEdit*)> Put, Meant;
    };
    auto typed = [](const char* text) { return [text](QLineEdit* box) { Deliver(box, Road::Typing, QString::fromLatin1(text)); }; };
    // A French keyboard types its digits with Shift, its ',' without.
    auto shiftedDigits = [](const char* text) {
        return [text](QLineEdit* box) {
            for (const char* c = text; *c != 0; ++c) {
                if (*c >= '0' && *c <= '9') QTest::keyClick(box, static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')), Qt::ShiftModifier);
                else QTest::keyClick(box, *c);
            }
            QApplication::processEvents();
        };
    };
    auto keypad = [](QChar yields) {
        return [yields](QLineEdit* box) {
            Deliver(box, Road::Typing, QStringLiteral("12"));
            PressKeypadDecimal(box, yields);
            Deliver(box, Road::Typing, QStringLiteral("5"));
        };
    };
    for (const BoxCase& row : Boxes()) {
        if (!row.HoldsANumber) continue;
        SCOPED_TRACE(row.Name);
        QLineEdit* box = row.Open();
        ASSERT_NE(box, nullptr) << row.Name;
        std::vector<Entry> entries = {
            {"typed 12,5", typed("12,5"), typed(comma ? "12.5" : "125")},
            {"typed 0,75", typed("0,75"), typed(comma ? "0.75" : "075")},
            {"typed 1,250", typed("1,250"), typed(comma ? "1.250" : "1250")},
            {"typed 12,5 on a keyboard that gives its digits with Shift", shiftedDigits("12,5"), typed(comma ? "12.5" : "125")},
            {"the keypad's decimal key giving ','", keypad(QLatin1Char(',')), typed("12.5")},
            {"the keypad's decimal key giving '.'", keypad(QLatin1Char('.')), typed("12.5")},
        };
        for (Road road : {Road::CtrlV, Road::ShiftInsert, Road::MiddleClick, Road::ContextMenu, Road::Drop}) {
            if (!RoadReaches(row, road)) continue;
            entries.push_back({std::string(RoadNames[static_cast<int>(road)]) + " 12,5",
                               [road](QLineEdit* b) { Deliver(b, road, QStringLiteral("12,5")); },
                               [road, comma](QLineEdit* b) {
                                   if (comma) Deliver(b, road, QStringLiteral("12.5"));
                               }});
        }
        for (const Entry& entry : entries) {
            SCOPED_TRACE(entry.Name);
            const std::string meant = PutAfter(box, row.Start, entry.Meant);
            EXPECT_EQ(PutAfter(box, row.Start, entry.Put), meant) << row.Name << ", " << entry.Name;
            if (row.Holds) {
                EXPECT_TRUE(row.Holds(box->text())) << "the program holds another value than " << box->text().toStdString();
            }
        }
        CloseAll();
    }
}

// The amounts the users met, typed key by key into their windows' boxes (or pasted): what the
// program then holds is the amount typed, never ten times it (under C, where ',' groups, a
// typed ',' is left out and a pasted one keeps the text out).
TEST_F(FilteredBoxes, TheAmountTypedIsTheAmountHeldUnderTheUsersLocale)
{
    ASSERT_TRUE(RunsUnderTheUsersLocale());
    const bool comma = UsersLocaleHasDecimalComma();
    auto pressReturn = [](QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); };
    auto fieldPays = [this] {
        const PayoffRecord* r = static_cast<PayoffsPage*>(dialog->Page(PagePayoffs))->Editor().Record();
        return r->ToFlag == 0 ? r->Pays + r->PaysTo : r->Pays;
    };
    auto autoPlayAmount = [] { return Rules.SettleAmounts[SettleRowIndex(2, 4)]; };
    const struct {
        const char* Box;   // the row of the table of boxes
        const char* Typed;
        Road Way;
        std::function<void(QLineEdit*)> Enter;   // what the user does after typing
        std::function<Money()> Held;
        Money WithComma, UnderC;
    } rows[] = {
        {"Bets: maximum bet", "2000,5", Road::Typing, {}, [] { return Rules.MaxBet; }, 20005000, Dollars(20005)},
        {"Bets: odds allowed on 6 and 8", "2,5", Road::Typing, {}, [] { return Rules.OddsAllowed68; }, 25000, Dollars(25)},
        {"Payoffs: a Field pays cell", "1,5", Road::Typing, pressReturn, fieldPays, 15000, Dollars(15)},
        {"Auto-Play: an amount box", "12,5", Road::Typing, {}, autoPlayAmount, 125000, Dollars(125)},
        // Pasted under C, the text goes in nowhere: the box keeps its 0.
        {"Auto-Play: an amount box", "12,5", Road::CtrlV, {}, autoPlayAmount, 125000, 0},
        // With a table unit of 50 cents, which the bet rules keep to.
        {"Main window: the key-in box", "12,5", Road::Typing, pressReturn, [] { return Game.BetAmounts[SeatSlotIndex(1, 43)]; },
         125000, Dollars(125)},
    };
    const std::vector<BoxCase> boxes = Boxes();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Box << ", typed " << row.Typed);
        const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const BoxCase& b) { return row.Box == std::string(b.Name); });
        ASSERT_NE(found, boxes.end());
        Game.CheckDenominations[1] = 5000;
        QLineEdit* box = found->Open();
        box->setFocus();
        box->selectAll();
        Deliver(box, row.Way, QString::fromLatin1(row.Typed));
        if (row.Enter) row.Enter(box);
        QApplication::processEvents();
        EXPECT_EQ(row.Held(), comma ? row.WithComma : row.UnderC) << "the box shows " << box->text().toStdString();
        CloseAll();
    }
}

TEST_F(FilteredBoxes, ARefusedPasteStoresNothing)
{
    // The two the users met: a minus into "4 and 10", a point into a digits-only cell.
    QLineEdit* odds = Boxes()[5].Open();
    odds->setFocus();
    odds->selectAll();
    const Money before = Rules.OddsAllowed410;
    QApplication::clipboard()->setText(QStringLiteral("-100"));
    QTest::keyClick(odds, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Rules.OddsAllowed410, before);
    dialog.reset();

    QLineEdit* paysTo = Boxes()[11].Open();
    auto* page = static_cast<PayoffsPage*>(dialog->Page(PagePayoffs));
    const int tag = page->Editor().Tag;
    const PayoffRecord record = Game.Payoffs[static_cast<std::size_t>(tag)];
    paysTo->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    QTest::keyClick(paysTo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(paysTo, Qt::Key_Return);
    EXPECT_EQ(Game.Payoffs[static_cast<std::size_t>(tag)].PaysTo, record.PaysTo);
    EXPECT_TRUE(dialog->close());
    EXPECT_EQ(Game.Payoffs[static_cast<std::size_t>(tag)].PaysTo, record.PaysTo);
}

TEST(TextBoxes, NumericFilterCanChangeAndGo)
{
    QLineEdit box;
    SetNumericKeyFilter(&box, 2, false);
    Type(box, QStringLiteral("-1a2.345"));
    EXPECT_EQ(box.text(), QStringLiteral("12.34"));
    box.clear();
    SetNumericKeyFilter(&box, 0, true);
    Type(box, QStringLiteral("-7.5"));
    EXPECT_EQ(box.text(), QStringLiteral("-75"));
    box.clear();
    SetNumericKeyFilter(&box, -1, false);
    Type(box, QStringLiteral("x.y"));
    EXPECT_EQ(box.text(), QStringLiteral("x.y"));
    box.clear();
    box.insert(QStringLiteral("-1.5"));   // no rule is left behind either
    EXPECT_EQ(box.text(), QStringLiteral("-1.5"));
}

TEST(TextBoxes, TheLengthLimitGoesWithTheRule)
{
    // A box's maximum length becomes its rule's limit while the rule stands, and comes back
    // when the rule goes; the limit can change either way.
    QLineEdit box;
    box.setMaxLength(4);
    SetNumericKeyFilter(&box, 2, false);
    EXPECT_EQ(TextLimit(&box), 4);
    SetTextLimit(&box, 6);
    EXPECT_EQ(TextLimit(&box), 6);
    Type(box, QStringLiteral("1234567"));
    EXPECT_EQ(box.text(), QStringLiteral("123456"));
    SetNumericKeyFilter(&box, -1, false);
    EXPECT_EQ(box.maxLength(), 6);
    box.clear();
    box.insert(QStringLiteral("abcdefgh"));   // no rule: the box cuts as it always did
    EXPECT_EQ(box.text(), QStringLiteral("abcdef"));
}

// A limit in characters: a character outside the BMP is one, typed or cut, never half of one.
TEST(TextBoxes, ACharacterLimitCountsCharacters)
{
    const QString die = QString::fromUtf8("\xF0\x9F\x8E\xB2");
    QLineEdit box;
    box.setText(die.repeated(4));
    SetCharacterLimit(&box, 3);   // the program's own longer text is cut, as a maximum length cuts
    EXPECT_EQ(box.text(), die.repeated(3));
    EXPECT_EQ(TextLimit(&box), 3);
    box.clear();
    Type(box, QStringLiteral("ab"));
    box.insert(die);
    EXPECT_EQ(box.text(), QStringLiteral("ab") + die);
    box.insert(QStringLiteral("c"));
    EXPECT_EQ(box.text(), QStringLiteral("ab") + die);
}

TEST(TextBoxes, ColourBySign)
{
    QLineEdit box;
    box.setText(QStringLiteral("-5"));
    ColorTextBoxBySign(&box);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(255, 0, 0));
    box.setText(QStringLiteral("5"));
    ColorTextBoxBySign(&box);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(0, 0, 255));
    box.setText(QStringLiteral("0"));
    ColorTextBoxBySign(&box);
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(0, 0, 0));
}

} // namespace
