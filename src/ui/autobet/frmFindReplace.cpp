// The Find/Replace window of the Auto-Bet editor.
#include "ui/autobet/frmFindReplace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "autobet/editing/EditorBuffer.h"
#include "core/MessageBox.h"
#include "platform/Platform.h"
#include "ui/TextBoxes.h"
#include "ui/autobet/frmAutoBet.h"

namespace {

// Fifteen units make a pixel and the remainder is dropped: 2316 units become 154 pixels.
constexpr int Px(int units) { return units / 15; }


}  // namespace

frmFindReplace::frmFindReplace(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFindReplace"));
    setWindowTitle(QStringLiteral("Find/Replace"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Not modal, so the script can be edited while this window stays open.
    setModal(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    setFont(font);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setFixedSize(Px(6528), Px(2316));
    auto label = [this](const char* text, int left, int top, int width, int height) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setGeometry(Px(left), Px(top), Px(width), Px(height));
        return l;
    };
    auto combo = [this](bool editable, int left, int top, int width, int height) {
        auto* c = new QComboBox(this);
        if (editable) MakeComboBoxEditable(c);
        c->setGeometry(Px(left), Px(top), Px(width), Px(height));
        return c;
    };
    auto button = [this](const char* text, int top) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setGeometry(Px(5040), Px(top), Px(1215), Px(375));
        return b;
    };
    QLabel* findLabel = label("F&ind What:", 240, 300, 1215, 255);
    cmbFind = combo(true, 1560, 240, 3255, 345);
    cmbFind->setObjectName(QStringLiteral("cmbFind"));
    findLabel->setBuddy(cmbFind);
    QLabel* replaceLabel = label("R&eplace With:", 240, 780, 1335, 255);
    cmbReplace = combo(true, 1560, 720, 3255, 345);
    cmbReplace->setObjectName(QStringLiteral("cmbReplace"));
    replaceLabel->setBuddy(cmbReplace);
    chkMatchCase = new QCheckBox(QStringLiteral("&Match case"), this);
    chkMatchCase->setGeometry(Px(240), Px(1320), Px(1335), Px(255));
    QLabel* directionLabel = label("&Direction:", 2880, 1380, 855, 255);
    cmbDirection = combo(false, 3720, 1320, 1095, 345);
    cmbDirection->addItems({QStringLiteral("Up"), QStringLiteral("Down")});
    // Index 1 is Down, so searching starts out forwards. Down() compares the item's text, so
    // renaming the entry means changing that comparison too.
    cmbDirection->setCurrentIndex(1);
    directionLabel->setBuddy(cmbDirection);
    cmdFindNext = button("&Find Next", 240);
    // Enter in the window presses Find Next.
    cmdFindNext->setDefault(true);
    cmdReplace = button("&Replace", 720);
    cmdReplaceAll = button("Replace &All", 1200);
    cmdHelp = button("&Help", 1680);
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { cmdFindNext_Click(); });
    connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
    connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { cmdReplaceAll_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(620); });
}

std::string frmFindReplace::FindText() const { return cmbFind->currentText().toStdString(); }
std::string frmFindReplace::ReplaceText() const { return cmbReplace->currentText().toStdString(); }
bool frmFindReplace::MatchCase() const { return chkMatchCase->isChecked(); }
bool frmFindReplace::Down() const { return cmbDirection->currentText() == QStringLiteral("Down"); }

// A text enters the top of its history list unless the list already holds it (same case).
void frmFindReplace::Remember(QComboBox* box)
{
    // Only an exact match counts as known, so "Bet" and "bet" are kept as two entries. An empty
    // replacement text is stored like any other, once.
    const QString text = box->currentText();
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text) return;
    box->insertItem(0, text);
    // Puts the text back as the current one now that the list has changed beneath it.
    box->setCurrentText(text);
}

void frmFindReplace::cmdFindNext_Click()
{
    // An empty search text ends the click before it reaches the history or the editor.
    if (FindText().empty()) return;
    Remember(cmbFind);
    // Looked up anew on every click, as there may be no Auto-Bet window at that moment.
    frmAutoBet* editor = AutoBetWindow();
    if (editor == nullptr) return;
    if (Down()) editor->mnuFindNext_Click();
    else editor->mnuFindPrevious_Click();
}

void frmFindReplace::cmdReplace_Click()
{
    frmAutoBet* editor = AutoBetWindow();
    // The permission to edit is asked for before anything is changed; cmdFindNext_Click changes no
    // text and does without it.
    if (editor == nullptr || !editor->MayEditScript()) return;
    if (FindText().empty()) return;
    // When nothing was replaced, the histories and the drawing are left alone but the search below
    // still runs. Repeated presses therefore step from one match to the next.
    if (ReplaceEditorSelection(FindText(), ReplaceText(), MatchCase(), Down())) {
        Remember(cmbFind);
        Remember(cmbReplace);
        // A replacement can change the longest line and with it the scroll range. This comes
        // before the redraw because it may move the left column that the drawing starts from.
        editor->SetHScroll1Max();
        editor->DisplayAllLoggedLines();
    }
    cmdFindNext_Click();
}

void frmFindReplace::cmdReplaceAll_Click()
{
    frmAutoBet* editor = AutoBetWindow();
    if (editor == nullptr || !editor->MayEditScript()) return;
    if (FindText().empty()) return;
    // Takes no direction, unlike the single replacement, so the Direction box has no effect here.
    const std::int32_t count = ReplaceAllInEditor(FindText(), ReplaceText(), MatchCase());
    if (count > 0) {
        Remember(cmbFind);
        Remember(cmbReplace);
        editor->SetHScroll1Max();
    }
    // Shown for 0 replacements as well, so the user learns that the search ran; only a count of 1
    // takes the singular.
    AskUser("All text has been searched.\r\r" + std::to_string(count) +
                (count == 1 ? " replacement was made." : " replacements were made."),
            "Search Results", 620, 1);
    editor->DisplayAllLoggedLines();
}
