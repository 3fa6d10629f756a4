#include "ui/ModalWait.h"

#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <vector>

#include "core/MessageBox.h"
#include "ui/main/SystemEnd.h"

namespace {

QPointer<QWidget> Owner;

// Watches a dialog while it blocks: minimised, it is brought back.
class KeepInSight : public QObject {
public:
    explicit KeepInSight(QDialog& dialog) : dialog_(&dialog) { dialog.installEventFilter(this); }
    ~KeepInSight() override
    {
        if (dialog_) dialog_->removeEventFilter(this);
    }
    KeepInSight(const KeepInSight&) = delete;
    KeepInSight& operator=(const KeepInSight&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window system reports the minimising as a change of state; the window is brought
        // back once that report has been handled.
        if (watched == dialog_ && event->type() == QEvent::WindowStateChange && dialog_->isMinimized())
            QTimer::singleShot(0, this, [this] { BringBack(); });
        return false;
    }

private:
    void BringBack()
    {
        if (!dialog_ || !dialog_->isVisible() || !dialog_->isMinimized()) return;
        // Its owner first, when the window manager minimised the two together: the dialog
        // comes back beside the window it belongs to, not alone.
        if (QWidget* owner = dialog_->parentWidget() ? dialog_->parentWidget()->window() : nullptr; owner && owner->isMinimized())
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
        dialog_->setWindowState(dialog_->windowState() & ~Qt::WindowMinimized);
        dialog_->raise();
        dialog_->activateWindow();
    }

    QPointer<QDialog> dialog_;
};

// The dialogs and menus that wait now, the innermost last.
std::vector<QPointer<QWidget>> Waiting;

// Keeps the window on the list of those that wait while it waits.
class WaitingWindow {
public:
    explicit WaitingWindow(QWidget& window) { Waiting.emplace_back(&window); }
    ~WaitingWindow() { Waiting.pop_back(); }
    WaitingWindow(const WaitingWindow&) = delete;
    WaitingWindow& operator=(const WaitingWindow&) = delete;
};

} // namespace

void SetDialogOwner(QWidget* mainWindow) { Owner = mainWindow; }

QWidget* DialogOwner() { return Owner.data(); }

int ExecAfterWriteBeforeWaiting(QDialog& dialog)
{
    if (EndIfTheWindowSystemIsLost() || Messages.NobodyToAnswer) return QDialog::Rejected;
    WriteBeforeWaitingForUser();
    if (dialog.parentWidget() == nullptr && Owner && Owner != &dialog) dialog.setParent(Owner, dialog.windowFlags());
    KeepInSight watch(dialog);
    WaitingWindow waiting(dialog);
    return dialog.exec();
}

QAction* ExecAfterWriteBeforeWaiting(QMenu& menu, const QPoint& at)
{
    if (EndIfTheWindowSystemIsLost() || Messages.NobodyToAnswer) return nullptr;
    WriteBeforeWaitingForUser();
    WaitingWindow waiting(menu);
    return menu.exec(at);
}

void EndEveryWait()
{
    for (auto it = Waiting.rbegin(); it != Waiting.rend(); ++it) {
        QWidget* window = *it;
        if (window == nullptr) continue;
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            menu->close();
            continue;
        }
        auto* dialog = static_cast<QDialog*>(window);
        // Its own Cancel first (which some dialogs keep for their buttons), then the close.
        dialog->reject();
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    }
}
