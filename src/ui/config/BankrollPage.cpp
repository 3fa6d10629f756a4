#include "ui/config/BankrollPage.h"

BankrollPage::BankrollPage(frmConfigure* dialog) : ConfigPage(dialog, PageBankroll) {}
