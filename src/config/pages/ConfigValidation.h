// The configuration check run before the Configure dialog changes page or closes: the check
// denominations, the bet limits, the typed roll rate and every payoff table, in a fixed
// order; the first broken rule sends the dialog to the offending field and shows one message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The dialog's pages, by ConfigTab.
enum ConfigTabPage : std::int32_t {
    PageChecksDice = 0, PageColors = 1, PageComps = 2, PageSound = 3, PageMisc = 4,
    PageBankroll = 5, PageBets = 6, PagePayoffs = 7, PageProbability = 8, PageAdvantage = 9,
    ConfigPageCount = 10,
};

// The control a broken rule points at.
enum class ConfigField {
    None,
    Denomination,     // txtDenomination(Index), Index 0..4
    MinBet,           // txtMinPlacardBet
    MinPropBet,       // txtMinPlacardPropBet
    MaxBet,           // txtMaxPlacardBet
    MaxFireBet,       // txtMaxFireBet
    PayoffRow,        // the payoff grid's display row Index (1..97)
    FieldRow,         // the Field grid's row Index (1..21); AtGridTop: press at the grid's top
};

struct ConfigProblem {
    bool Broken = false;
    std::int32_t Page = 0;
    ConfigField Field = ConfigField::None;
    int Index = 0;
    bool AtGridTop = false;
    std::string Text;
    std::string Title;
    std::int32_t Flags = 0;
};

// The rules without side effects. Limits: the check denominations, the minimum, prop and
// maximum bets. Payoffs: the main payoff rows, 7 Point 7, Midway, the largest Fire bet, the
// Fire and the Field payoffs. Each gives the first broken rule, or Broken false.
ConfigProblem FindLimitsProblem();
ConfigProblem FindPayoffProblem();

// What the dialog does for the check (it installs them while it is open; empty ones are
// skipped): stores a roll rate typed on the Checks/Dice page (false when refused; its own
// message was shown), commits a value being typed in the payoff editor, and shows the page of
// a problem with the focus on its field (ConfigTab is already set).
struct ConfigValidationHooks {
    std::function<bool()> StoreTypedRollRate;
    std::function<void()> CommitPayoffEditor;
    std::function<void(const ConfigProblem&)> GoToProblem;
};
void InstallConfigValidationHooks(ConfigValidationHooks hooks);

// -1 when every rule holds; 0 after the first broken rule was shown (ConfigTab is then its page).
std::int32_t ValidateConfiguration();
