#pragma once

#include "ui/config/ConfigPage.h"

class BetsPage : public ConfigPage {
    Q_OBJECT
public:
    explicit BetsPage(frmConfigure* dialog);
};
