#include "ui/TextBoxes.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>

#include <algorithm>

#include "core/Amounts.h"

namespace {

// The line edit's own "no maximum length".
constexpr int NoMaxLength = 32767;

// The characters of a text: a character outside the Basic Multilingual Plane is one, though
// it takes two UTF-16 units.
qsizetype CharacterCount(const QString& text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) --count;
    return count;
}

// The first `characters` characters of a text, a character outside the BMP whole.
QString LeftCharacters(const QString& text, qsizetype characters)
{
    qsizetype units = 0;
    for (qsizetype seen = 0; units < text.size() && seen < characters; ++seen)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate() ? 2 : 1;
    return text.left(units);
}

// A box's rule, consulted by the box for every change of its text (typed, pasted by any road,
// dropped, undone); it also keeps the keys typed with Alt or Ctrl out of the text.
class RuleFilter : public QValidator {
public:
    // Takes over the box's maximum length as its limit.
    RuleFilter(QLineEdit* box, TextRule rule, BoxHolds holds)
        : QValidator(box), box_(box), rule_(std::move(rule)), holds_(holds),
          limit_(box->maxLength() < NoMaxLength ? box->maxLength() : 0), shown_(box->text())
    {
        setObjectName(Name());
        box->setMaxLength(NoMaxLength);
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
    }
    static QString Name() { return QStringLiteral("kolvarinTextRule"); }
    void Set(TextRule rule, BoxHolds holds)
    {
        rule_ = std::move(rule);
        holds_ = holds;
    }
    int Limit() const { return limit_; }
    void SetLimit(int limit) { limit_ = limit > 0 && limit < NoMaxLength ? limit : 0; }

    // The box asks before every change, with the whole text the change would make; a number box
    // then holds what the change brings with the program's points for the user's decimal
    // commas. An unmodified box holds the program's own text (or has been undone back to it),
    // which is not judged.
    State validate(QString& input, int&) const override
    {
        if (!box_->isModified() || !rule_) return Acceptable;
        if (holds_ == BoxHolds::Number) input = PointsForCommasBrought(input);
        if (limit_ > 0 && CharacterCount(input) > limit_) return Invalid;
        return rule_(input) ? Acceptable : Invalid;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A line edit types no character with Ctrl held (those keys are its commands: Ctrl+C,
        // Ctrl+V, Ctrl+Z, ...), but it would type one with Alt held: that goes nowhere.
        const bool alt = key->modifiers() & (Qt::AltModifier | Qt::MetaModifier);
        const QString typed = key->text();
        return alt && !typed.isEmpty() && typed.at(0).isPrint();
    }

private:
    // The text with each ',' of what the change brings (between the part of the text shown
    // before that it keeps in front and the part it keeps behind) made a point under a decimal
    // comma. A ',' of the program's own text stays, and the rule judges it.
    QString PointsForCommasBrought(const QString& text) const
    {
        if (UserDecimalMark() != ',') return text;
        const qsizetype shortest = std::min(text.size(), shown_.size());
        qsizetype front = 0;
        while (front < shortest && text[front] == shown_[front]) ++front;
        qsizetype back = 0;
        while (back < shortest - front && text[text.size() - 1 - back] == shown_[shown_.size() - 1 - back]) ++back;
        const QString brought = QString::fromStdString(DecimalCommasAsPoints(text.mid(front, text.size() - back - front).toStdString()));
        return text.left(front) + brought + text.right(back);
    }

    QLineEdit* box_;
    TextRule rule_;
    BoxHolds holds_;
    int limit_;
    QString shown_;   // the box's text before the change being judged
};

RuleFilter* RuleOf(const QLineEdit* box)
{
    // Found by its name (it carries no meta-object of its own).
    return static_cast<RuleFilter*>(box->findChild<QObject*>(RuleFilter::Name(), Qt::FindDirectChildrenOnly));
}

NumericBoxState StateOf(const QLineEdit* box)
{
    NumericBoxState state;
    state.Text = box->text().toStdString();
    state.SelStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    state.SelLength = box->hasSelectedText() ? static_cast<int>(box->selectedText().size()) : 0;
    state.MaxLength = TextLimit(box);
    return state;
}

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
    // The whole-text rule of the same filter.
    bool Passes(const QString& text) const
    {
        return NumericTextPasses(text.toStdString(), decimals_, allowMinus_, TextLimit(box_));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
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
        // The box's commands and the keys the rule keeps out (Ctrl, Alt held) are not typing.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        int code = NumericKeyCharacter(key);
        if (code == 0) return false;   // caret movement and the like
        if (!FilterNumericKey(StateOf(box_), code, decimals_, allowMinus_)) return true;
        return TypeFilteredCharacter(box_, key, code);
    }

private:
    QLineEdit* box_;
    int decimals_;
    bool allowMinus_;
};

} // namespace

void SetTextRule(QLineEdit* box, TextRule rule, BoxHolds holds)
{
    if (!box) return;
    RuleFilter* filter = RuleOf(box);
    if (!rule) {
        if (filter) {
            const int limit = filter->Limit();
            box->setValidator(nullptr);
            box->removeEventFilter(filter);
            delete filter;
            box->setMaxLength(limit > 0 ? limit : NoMaxLength);
        }
        return;
    }
    if (filter) {
        filter->Set(std::move(rule), holds);
        return;
    }
    filter = new RuleFilter(box, std::move(rule), holds);
    box->setValidator(filter);
    box->installEventFilter(filter);
}

void SetTextLimit(QLineEdit* box, int limit)
{
    if (!box) return;
    RuleFilter* filter = RuleOf(box);
    if (!filter) {
        box->setMaxLength(limit > 0 ? limit : NoMaxLength);
        return;
    }
    filter->SetLimit(limit);
    // As the box's own maximum length does: a longer text of the program's is cut.
    if (filter->Limit() > 0 && CharacterCount(box->text()) > filter->Limit())
        box->setText(LeftCharacters(box->text(), filter->Limit()));
}

void SetCharacterLimit(QLineEdit* box, int characters)
{
    if (!box) return;
    if (!RuleOf(box)) SetTextRule(box, [](const QString&) { return true; });
    SetTextLimit(box, characters);
}

int TextLimit(const QLineEdit* box)
{
    if (!box) return 0;
    if (const RuleFilter* filter = RuleOf(box)) return filter->Limit();
    return box->maxLength() < NoMaxLength ? box->maxLength() : 0;
}

void SetNumericKeyFilter(QLineEdit* box, int decimals, bool allowMinus)
{
    if (!box) return;
    auto* filter = static_cast<NumericKeyFilter*>(box->findChild<QObject*>(NumericKeyFilter::Name(), Qt::FindDirectChildrenOnly));
    if (decimals < 0) {
        SetTextRule(box, nullptr);
        if (filter) {
            box->removeEventFilter(filter);
            delete filter;
        }
        return;
    }
    if (filter) {
        filter->Set(decimals, allowMinus);
        return;
    }
    // The rule first, so that the key filter sees each key before it.
    filter = new NumericKeyFilter(box, decimals, allowMinus);
    SetTextRule(box, [filter](const QString& text) { return filter->Passes(text); }, BoxHolds::Number);
    box->installEventFilter(filter);
}

int NumericKeyCharacter(const QKeyEvent* key)
{
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.at(0).isPrint()) return 0;
    if ((key->modifiers() & Qt::KeypadModifier) && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)) return '.';
    return typed.at(0).unicode();
}

bool TypeFilteredCharacter(QLineEdit* box, const QKeyEvent* key, int filtered)
{
    if (filtered <= 0 || (!key->text().isEmpty() && key->text().at(0).unicode() == filtered)) return false;
    box->insert(QString(QChar(filtered)));
    return true;
}

void InstallUserDecimalMarkOfLocale()
{
    InstallUserDecimalMark(QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.');
}

void ColorTextBoxBySign(QLineEdit* box)
{
    if (!box) return;
    const std::uint32_t rgb = ColorTextBySign(box->text().toStdString());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    box->setPalette(palette);
}

void MakeComboBoxEditable(QComboBox* box)
{
    if (!box) return;
    box->setEditable(true);
    // Without a completer the box also compares the typed text with its items case by case.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
}
