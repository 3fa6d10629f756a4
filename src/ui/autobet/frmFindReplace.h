// The Find/Replace window of the Auto-Bet editor: the Find What and Replace With texts with
// their history lists, Match case and Direction, and the Find Next, Replace, Replace All and
// Help buttons. Stays loaded when closed, so its lists and settings last while the program runs.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QPushButton;

class frmFindReplace : public QDialog {
public:
    explicit frmFindReplace(QWidget* owner);

    QComboBox* cmbFind = nullptr;
    QComboBox* cmbReplace = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QComboBox* cmbDirection = nullptr;
    QPushButton *cmdFindNext = nullptr, *cmdReplace = nullptr, *cmdReplaceAll = nullptr, *cmdHelp = nullptr;

    std::string FindText() const;
    std::string ReplaceText() const;
    bool MatchCase() const;
    bool Down() const;
    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();

private:
    static void Remember(QComboBox* box);
};
