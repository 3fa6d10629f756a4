// The Find/Replace window's two boxes keep what the user types: with an earlier text in the
// drop-down list that begins with the typed text, or equals it but for case, the search and
// the replacement are the typed text, with Match case on and off.
#include "AutoBetWindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "autobet/AutoBetState.h"
#include "autobet/EditorState.h"
#include "autobet/ScriptText.h"
#include "core/CodePage.h"
#include "support/ScriptedMessageBox.h"
#include "support/UserNames.h"
#include "ui/autobet/frmFindReplace.h"
#include "ui/TypeKeys.h"

namespace {

class frmFindReplaceTest : public AutoBetWindowTest {
protected:
    // The Auto-Bet window on Ann's script, and the Find/Replace window opened with Ctrl+F
    // from the caret at the start of line 1.
    frmFindReplace* OpenOn(const std::vector<std::string>& lines)
    {
        AutoBet.ScriptLines[3] = ScriptTextOf(lines);
        Open();
        QTest::keyClick(window->picLoggedBets, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(window->picLoggedBets, Qt::Key_F, Qt::ControlModifier);
        frmFindReplace* find = window->FindReplace;
        if (find != nullptr) {
            // The editor takes the activation back once its key is done; the user then
            // clicks into the window.
            QApplication::processEvents();
            find->activateWindow();
            EXPECT_TRUE(QTest::qWaitFor([find] { return QApplication::activeWindow() == find; }));
        }
        return find;
    }
    // Types into a box as the user does: the box clicked into, its text selected, the keys.
    static void TypeInto(QComboBox* box, const QString& text)
    {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        TypeKeys(box->lineEdit(), text);
    }
    // The editor's selection: on the line, from the start to the end character.
    static void ExpectSelection(std::int32_t line, std::int32_t start, std::int32_t end)
    {
        const ScriptViewState& view = AutoBetEditor.EditorView;
        EXPECT_EQ(view.SelStartY, line);
        EXPECT_EQ(view.SelEndY, line);
        EXPECT_EQ(view.SelStartX, start);
        EXPECT_EQ(view.SelEndX, end);
    }
    ScriptedMessageBox boxes;
};

TEST_F(frmFindReplaceTest, TheTypedTextIsWhatIsSearchedAndWhatReplaces)
{
    enum Button { FindNext, ReplaceAll };
    const struct {
        const char* Name;
        std::vector<std::string> Lines;
        std::vector<QString> FindHistory, ReplaceHistory;
        QString Find, Replace;
        bool MatchCase;
        Button Press;
        std::vector<std::string> After;   // the script afterwards
        std::int32_t SelLine, SelStart, SelEnd;   // the selection after Find Next
        std::string Message;              // the last message, after Replace All
    } rows[] = {
        {"Find What in capitals, an earlier search in small letters, Match case on",
         {"x = seed", "y = SEED"}, {"seed"}, {}, "SEED", "", true, FindNext,
         {"x = seed", "y = SEED"}, 2, 4, 8, ""},
        {"Find What the start of an earlier search, Match case off",
         {"x = aa", "y = a"}, {"aa"}, {}, "a", "", false, FindNext,
         {"x = aa", "y = a"}, 1, 4, 5, ""},
        {"Find What the start of an earlier search, replacing all, Match case off",
         {"x = aa", "y = a"}, {"aa"}, {"aa"}, "a", "b", false, ReplaceAll,
         {"x = bb", "y = b"}, 0, 0, 0, "All text has been searched.\r\r3 replacements were made."},
        {"Replace With the start of an earlier replacement, Match case on",
         {"x = a", "y = A"}, {}, {"seeds"}, "A", "seed", true, ReplaceAll,
         {"x = a", "y = seed"}, 0, 0, 0, "All text has been searched.\r\r1 replacement was made."},
        {"Replace With an earlier replacement but for case, Match case off",
         {"x = a", "y = A"}, {}, {"SEED"}, "a", "Seed", false, ReplaceAll,
         {"x = Seed", "y = Seed"}, 0, 0, 0, "All text has been searched.\r\r2 replacements were made."},
        {"Replace With the start of an earlier replacement but for case, Match case on",
         {"x = a"}, {}, {"SEEDS"}, "a", "seed", true, ReplaceAll,
         {"x = seed"}, 0, 0, 0, "All text has been searched.\r\r1 replacement was made."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TearDown();
        SetUp();
        frmFindReplace* find = OpenOn(row.Lines);
        ASSERT_NE(find, nullptr);
        // The lists as earlier searches and replacements left them.
        for (const QString& text : row.FindHistory) find->cmbFind->insertItem(0, text);
        for (const QString& text : row.ReplaceHistory) find->cmbReplace->insertItem(0, text);
        find->cmbFind->setCurrentIndex(-1);
        find->cmbReplace->setCurrentIndex(-1);

        TypeInto(find->cmbFind, row.Find);
        TypeInto(find->cmbReplace, row.Replace);
        if (find->chkMatchCase->isChecked() != row.MatchCase) QTest::mouseClick(find->chkMatchCase, Qt::LeftButton);
        ASSERT_EQ(find->chkMatchCase->isChecked(), row.MatchCase);
        QTest::mouseClick(row.Press == FindNext ? find->cmdFindNext : find->cmdReplaceAll, Qt::LeftButton);
        QApplication::processEvents();

        EXPECT_EQ(find->cmbFind->currentText().toStdString(), row.Find.toStdString());
        EXPECT_EQ(find->cmbReplace->currentText().toStdString(), row.Replace.toStdString());
        EXPECT_EQ(Texts(), row.After);
        if (row.Press == FindNext) {
            ExpectSelection(row.SelLine, row.SelStart, row.SelEnd);
        } else {
            ASSERT_FALSE(boxes.Shown.empty());
            EXPECT_EQ(boxes.Shown.back().Text, row.Message);
        }
        // The earlier texts stay in the lists, and the typed ones are added as typed.
        for (const QString& text : row.FindHistory) EXPECT_NE(find->cmbFind->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
        for (const QString& text : row.ReplaceHistory)
            EXPECT_NE(find->cmbReplace->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
        EXPECT_EQ(find->cmbFind->itemText(0).toStdString(), row.Find.toStdString());
    }
}

// With Match case off, Find Next finds a name typed in the other case and selects exactly its
// characters, also after characters whose folded form has other bytes; Replace All replaces it.
TEST_F(frmFindReplaceTest, MatchCaseOffFindsEveryNameTypedInTheOtherCase)
{
    for (const NameInOtherCase& name : NamesInOtherCase()) {
        SCOPED_TRACE(std::string(name.Text) + " found as " + name.Typed);
        TearDown();
        SetUp();
        const std::string before = std::string("x = \"") + BytesChangeUnderFolding();
        frmFindReplace* find = OpenOn({"bet 5 on field", before + name.Text + "\""});
        ASSERT_NE(find, nullptr);
        ASSERT_FALSE(find->chkMatchCase->isChecked());
        TypeInto(find->cmbFind, QString::fromUtf8(name.Typed));
        ASSERT_EQ(find->cmbFind->currentText().toStdString(), name.Typed);
        QTest::mouseClick(find->cmdFindNext, Qt::LeftButton);
        QApplication::processEvents();
        const auto start = static_cast<std::int32_t>(CharacterCount(before));
        ExpectSelection(2, start, start + static_cast<std::int32_t>(CharacterCount(name.Text)));

        TypeInto(find->cmbReplace, QStringLiteral("Anna"));
        QTest::mouseClick(find->cmdReplaceAll, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(Texts(), (std::vector<std::string>{"bet 5 on field", before + "Anna\""}));
        ASSERT_FALSE(boxes.Shown.empty());
        EXPECT_EQ(boxes.Shown.back().Text, "All text has been searched.\r\r1 replacement was made.");
    }
}

}  // namespace
