#include "ui/config/CompsPage.h"

CompsPage::CompsPage(frmConfigure* dialog) : ConfigPage(dialog, PageComps) {}
