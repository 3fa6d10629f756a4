#pragma once

#include "ui/config/ConfigPage.h"

class BankrollPage : public ConfigPage {
    Q_OBJECT
public:
    explicit BankrollPage(frmConfigure* dialog);
};
