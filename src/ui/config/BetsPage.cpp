#include "ui/config/BetsPage.h"

BetsPage::BetsPage(frmConfigure* dialog) : ConfigPage(dialog, PageBets) {}
