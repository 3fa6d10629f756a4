#pragma once

#include "ui/config/ConfigPage.h"

class CompsPage : public ConfigPage {
    Q_OBJECT
public:
    explicit CompsPage(frmConfigure* dialog);
};
