// The About window, the opening screen: it stays until the user closes it with "&Play".
// Ctrl+Alt+E in it shows the last trapped error under the title "Last Error".
#pragma once

#include <QDialog>

class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
    QPushButton* cmdPlay = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool played_ = false;
};

// Shows the About window modally over the given window.
void ShowAboutWindow(QWidget* parent);
