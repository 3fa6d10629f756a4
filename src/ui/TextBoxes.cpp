#include "ui/TextBoxes.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/Amounts.h"

namespace {

class NumericKeyFilter : public QObject {
public:
    NumericKeyFilter(QLineEdit* box, int decimals, bool allowMinus)
        : QObject(box), box_(box), decimals_(decimals), allowMinus_(allowMinus)
    {
        setObjectName(Name());
    }
    static QString Name() { return QStringLiteral("kolvarinNumericKeyFilter"); }
    void Set(int decimals, bool allowMinus)
    {
        decimals_ = decimals;
        allowMinus_ = allowMinus;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) return true;
        if (key->key() == Qt::Key_Backspace) return false;
        // Enter, Esc and Tab type nothing into the box: they are the window's keys (Enter
        // presses the default button) and pass the filter untouched.
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false;
        default: break;
        }
        const QString typed = key->text();
        if (typed.isEmpty()) return false;                 // caret movement, Delete and the like
        NumericBoxState state;
        state.Text = box_->text().toStdString();
        state.SelStart = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        state.SelLength = box_->hasSelectedText() ? static_cast<int>(box_->selectedText().size()) : 0;
        state.MaxLength = box_->maxLength();
        int code = typed.at(0).unicode();
        return !FilterNumericKey(state, code, decimals_, allowMinus_);
    }

private:
    QLineEdit* box_;
    int decimals_;
    bool allowMinus_;
};

} // namespace

void SetNumericKeyFilter(QLineEdit* box, int decimals, bool allowMinus)
{
    if (!box) return;
    // The filter is found by its name (it carries no meta-object of its own).
    auto* filter = static_cast<NumericKeyFilter*>(box->findChild<QObject*>(NumericKeyFilter::Name(), Qt::FindDirectChildrenOnly));
    if (decimals < 0) {
        if (filter) {
            box->removeEventFilter(filter);
            delete filter;
        }
        box->setContextMenuPolicy(Qt::DefaultContextMenu);
        return;
    }
    if (filter) {
        filter->Set(decimals, allowMinus);
    } else {
        filter = new NumericKeyFilter(box, decimals, allowMinus);
        box->installEventFilter(filter);
    }
    box->setContextMenuPolicy(Qt::NoContextMenu);
}

void ColorTextBoxBySign(QLineEdit* box)
{
    if (!box) return;
    const std::uint32_t rgb = ColorTextBySign(box->text().toStdString());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    box->setPalette(palette);
}
