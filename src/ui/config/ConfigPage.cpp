/*
 * Gives the pages of the dialog their common base: the grey background, the handling of stray
 * presses and the bevel drawing, along with helpers that build number boxes and cyan group boxes.
 * A number box gets its key filter and its select-on-focus behaviour here, while storing what is
 * typed is left to the page that asks for it.
 */
#include "ui/config/ConfigPage.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "core/Amounts.h"
#include "ui/FormPlacement.h"
#include "ui/TextBoxes.h"
#include "ui/config/frmConfigure.h"

namespace {
// Selects the whole text when the box gets the focus (after the press that gave it).
class SelectAllOnFocus : public QObject {
public:
    explicit SelectAllOnFocus(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The selection waits for the event loop, because the press that gave the focus is handled
        // after this event and would clear it. With box_ as the context, the call is dropped if
        // the box is destroyed first.
        if (watched == box_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
        return false;
    }

private:
    QLineEdit* box_;
};
} // namespace

// The page starts without a Qt parent; dialog_ is only a plain pointer and gives no ownership.
ConfigPage::ConfigPage(frmConfigure* dialog, int tab) : QWidget(nullptr), dialog_(dialog), tab_(tab)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(palette);
}

void ConfigPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

// Accepting the event stops Qt from passing it on to the parent widget.
void ConfigPage::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ConfigPage::BevelAround(QPainter& painter, const QWidget* box)
{
    if (!box || !box->isVisible()) return;
    DrawFormBevel(painter, false, 2, box->x(), box->width(), box->y(), box->height());
}

QLineEdit* MakeSettingBox(QWidget* parent, int left, int top, int width, int decimals, bool allowMinus, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(left, top, width, 21);
    box->setMaxLength(maxLength);
    SetNumericKeyFilter(box, decimals, allowMinus);
    // The box is also the filter's parent, so the two are deleted together.
    box->installEventFilter(new SelectAllOnFocus(box));
    return box;
}

QWidget* MakeCyanBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QWidget(parent);
    box->setGeometry(left, top, width, height);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    box->setPalette(palette);
    return box;
}

QString PlainText(long long money) { return QString::fromStdString(PlainMoneyText(money)); }
