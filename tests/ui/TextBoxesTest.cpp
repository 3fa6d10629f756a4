// The filtered text boxes: one filter on every road into a box (typing, Ctrl+V, Shift+Insert,
// the middle-click paste, the context menu's Paste, a drop; keys with Alt held), for a table
// of the program's boxes.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayState.h"
#include "config/ConfigureState.h"
#include "core/GameState.h"
#include "game/Seats.h"
#include "game/StateReset.h"
#include "rules/RulesState.h"
#include "support/ScriptedMessageBox.h"
#include "ui/TextBoxes.h"
#include "ui/autoplay/frmAutoPlay.h"
#include "ui/config/BetsPage.h"
#include "ui/config/PayoffsPage.h"
#include "ui/config/ProbabilityPage.h"
#include "ui/config/frmConfigure.h"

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

// Puts the text into the box by the road, as the user does.
void Deliver(QLineEdit* box, Road road, const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    switch (road) {
    case Road::Typing: QTest::keyClicks(box, text); break;
    case Road::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Road::MiddleClick:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, QPoint(2, box->height() / 2));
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
        const QPointF at(2, box->height() / 2);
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

// One box of the program, reached as the user reaches it.
struct BoxCase {
    const char* Name;
    std::function<QLineEdit*()> Open;   // opens its window and gives the box
    const char* Good;                   // a text the box takes
    const char* Bad;                    // one it refuses (whole)
    const char* TypedBad;               // what typing the refused text leaves: its passing keys
    bool ContextMenu;                   // the box has the context menu road
};

class FilteredBoxes : public ::testing::Test {
protected:
    void SetUp() override { ResetAllState(); }
    void TearDown() override
    {
        dialog.reset();
        CloseAutoPlayWindow();
        plain.reset();
        QApplication::processEvents();
    }
    void OpenConfigure(int page)
    {
        ::Configure.ConfigTab = page;
        dialog = std::make_unique<frmConfigure>();
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    std::vector<BoxCase> Boxes()
    {
        return {
            {"Bets: odds allowed on 4 and 10",
             [this] {
                 OpenConfigure(PageBets);
                 return static_cast<BetsPage*>(dialog->Page(PageBets))->txtOddsAllowed410;
             },
             "3", "-100", "100", true},
            {"Bets: maximum bet",
             [this] {
                 OpenConfigure(PageBets);
                 return static_cast<BetsPage*>(dialog->Page(PageBets))->txtMaxPlacardBet;
             },
             "2500.5", "25e2", "252", true},
            {"Payoffs: a pays-to cell",
             [this] {
                 OpenConfigure(PagePayoffs);
                 auto* p = static_cast<PayoffsPage*>(dialog->Page(PagePayoffs));
                 const PayoffGridGeometry& g = p->Geometry();
                 QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, QPoint(g.L4 + g.W4 + 8, g.T + 3));
                 return p->txtPayoffs;
             },
             "34", "2.5", "25", false},
            {"Probability: the cell editor",
             [this] {
                 OpenConfigure(PageProbability);
                 return static_cast<ProbabilityPage*>(dialog->Page(PageProbability))->txtPercent;
             },
             "-1.5", "1.2345", "1.234", false},
            {"Auto-Play: an amount box",
             [] {
                 Game.PlayerNames[2] = "Bo";
                 ResetSeat(2);
                 ShowAutoPlayWindow(nullptr, false);
                 frmAutoPlay* w = AutoPlayWindow();
                 w->activateWindow();
                 EXPECT_TRUE(QTest::qWaitForWindowActive(w));
                 return w->txtModifyAmount[9];
             },
             "12.5", "1-2", "12", true},
            {"a whole-number box",
             [this] {
                 plain = std::make_unique<QLineEdit>();
                 SetNumericKeyFilter(plain.get(), 0, false);
                 plain->show();
                 plain->activateWindow();
                 EXPECT_TRUE(QTest::qWaitForWindowActive(plain.get()));
                 return plain.get();
             },
             "42", "4 2", "42", true},
        };
    }

    ScriptedMessageBox messages;
    std::unique_ptr<frmConfigure> dialog;
    std::unique_ptr<QLineEdit> plain;
};

TEST_F(FilteredBoxes, EveryRoadPassesTheSameFilter)
{
    const bool selection = QApplication::clipboard()->supportsSelection();
    for (const BoxCase& row : Boxes()) {
        QLineEdit* box = row.Open();
        ASSERT_NE(box, nullptr) << row.Name;
        ASSERT_TRUE(box->isVisible()) << row.Name;
        for (Road road : {Road::Typing, Road::CtrlV, Road::ShiftInsert, Road::MiddleClick, Road::ContextMenu, Road::Drop,
                          Road::AltKeys}) {
            if (road == Road::MiddleClick && !selection) continue;   // no selection clipboard here
            SCOPED_TRACE(testing::Message() << row.Name << ", " << RoadNames[static_cast<int>(road)]);
            const bool open = road != Road::AltKeys && (road != Road::ContextMenu || row.ContextMenu);
            for (bool good : {true, false}) {
                box->setFocus();
                box->setText(QString());   // the program's own text, then the user's road
                QApplication::processEvents();
                const QString text = QString::fromLatin1(good ? row.Good : row.Bad);
                Deliver(box, road, text);
                QString expected;
                if (open && good) expected = text;
                else if (road == Road::Typing) expected = QString::fromLatin1(row.TypedBad);
                EXPECT_EQ(box->text().toStdString(), expected.toStdString()) << text.toStdString();
            }
        }
        dialog.reset();
        CloseAutoPlayWindow();
        QApplication::processEvents();
    }
}

TEST_F(FilteredBoxes, ARefusedPasteStoresNothing)
{
    // The two the users met: a minus into "4 and 10", a point into a digits-only cell.
    QLineEdit* odds = Boxes()[0].Open();
    odds->setFocus();
    odds->selectAll();
    const Money before = Rules.OddsAllowed410;
    QApplication::clipboard()->setText(QStringLiteral("-100"));
    QTest::keyClick(odds, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Rules.OddsAllowed410, before);
    dialog.reset();

    QLineEdit* paysTo = Boxes()[2].Open();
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
