/*
 * Holds the inputs a user types into: a line for texts, numbers and dates, a memo of several lines
 * and a spin box. Each wraps one Qt widget and serves the same Input hooks: display() puts a value
 * in, typedValue() reads it back, and the widget's change signal leads to noteTyping(). For a
 * line, configure() picks what checks the typing, an input mask for dates and masked texts or a
 * Validator for the rest.
 */
#include "framework/controls/editors.h"

#include "core/big5.h"
#include "core/mask.h"
#include "framework/window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QValidator>

namespace zf {
namespace {

// Knows no Intermediate state: a text is taken or refused. A rule must therefore accept every step
// on the way to a full value, such as "-" before "-5", and it may rewrite the text in place.
class Validator : public QValidator {
public:
    using Rule = std::function<bool(QString& text)>;
    Validator(QObject* parent, Rule rule) : QValidator(parent), rule_(std::move(rule)) {}

    State validate(QString& text, int& caret) const override
    {
        const bool accepted = rule_(text);
        // The rule may have shortened the text, and the caret must not stand past its end.
        caret = std::min<int>(caret, text.size());
        return accepted ? Acceptable : Invalid;
    }

private:
    Rule rule_;
};

class LineEdit : public QLineEdit {
public:
    /// Puts the caret where the field's own rule has it.
    std::function<void()> placeCaretOnFocus;

    void setDigits(int digits)
    {
        digits_ = digits;
        // A short field keeps its size, so that the eye knows how much goes in; the others line up with the form.
        setSizePolicy(digits <= 6 ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
        updateGeometry();
    }

    QSize sizeHint() const override { return {widthOfDigits(*this, std::min(digits_, 40)) + 14, height_}; }
    QSize minimumSizeHint() const override { return {widthOfDigits(*this, std::min(digits_, 11)) + 14, height_}; }

protected:
    // A dialog that shows gives its field the focus as if by Tab, and Qt would then select the whole text.
    void focusInEvent(QFocusEvent* event) override
    {
        // Qt's handler goes first, since its selecting of the whole text would otherwise undo the
        // caret placed below.
        QLineEdit::focusInEvent(event);
        if (placeCaretOnFocus && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
            placeCaretOnFocus();
    }

private:
    static constexpr int height_ = 26;
    int digits_ = 10;
};

// Accepts a number at each stage of typing, so digits, commas and fraction may be missing. A width
// counts the decimal point: width 8 with 2 decimals leaves 8 - 3 = 5 whole digits, and a mask of
// "999.99" lowers that to 3. Without a width there may be 13.
QRegularExpression numberPattern(FieldType type, const QString& mask)
{
    const int decimals = !mask.isEmpty()                                        ? maskDecimals(mask)
                         : type.width == 0 && type.kind == Value::Kind::Decimal ? Decimal::storedPlaces
                                                                                : type.decimals;
    int whole = type.width > 0 ? type.width - (type.decimals > 0 ? type.decimals + 1 : 0) : 13;
    if (!mask.isEmpty())
        whole = std::min<int>(whole, mask.section(u'.', 0, 0).count(u'9'));
    const QString fraction = decimals > 0 ? QString("(\\.\\d{0,%1})?").arg(decimals) : QString();
    return QRegularExpression(QString("^-?(\\d,?){0,%1}%2$").arg(whole).arg(fraction));
}

class LineInput : public Input {
public:
    LineInput(Window& window, const QString& name, const QString& caption, Binding binding, Control* whole)
        : Input(window, name, std::move(binding), whole)
    {
        setWidget(edit_);
        if (!caption.isEmpty())
            makeCaptionWidget(caption);
        // A virtual call from Input's constructor would not reach this class, and edit_ does not
        // exist by then, so the first set-up is done here.
        LineInput::configure();
        connect(edit_, &QLineEdit::textEdited, this, [this] { noteTyping(); });
        edit_->placeCaretOnFocus = [this] { placeEnteredCaret(); };
    }

    /// An empty date shows nothing but its two marks.
    QString shownText() const override { return isDate() && edit_->text().size() == 2 ? QString() : edit_->text(); }
    QString textFor(const Value& value) const override
    {
        return isPassword() ? QString(value.toText().size(), u'*') : Input::textFor(value);
    }

    bool keepsKey(const QKeyEvent& key) const override
    {
        // In a grid the arrows go on to the next cell, once the caret can go no further.
        const bool whole = edit_->selectionLength() == edit_->displayText().size();
        // An empty field counts as wholly selected, 0 == 0, so both arrows leave it. In "12345"
        // with the caret at 0, Left goes on and Right stays.
        if (key.key() == Qt::Key_Left)
            return !whole && edit_->cursorPosition() > 0;
        return key.key() == Qt::Key_Right && !whole && edit_->cursorPosition() < edit_->displayText().size();
    }

private:
    bool isDate() const { return field().type.kind == Value::Kind::Date; }
    bool isText() const { return field().type.kind == Value::Kind::Text; }

    void configure() override
    {
        edit_->setDigits(displayDigits());
        edit_->setEchoMode(isPassword() ? QLineEdit::Password : QLineEdit::Normal);
        edit_->setAlignment((isText() || isDate() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // An input method would only swallow the digits.
        edit_->setInputMethodHints(isText() ? edit_->inputMethodHints() : Qt::ImhFormattedNumbersOnly);
        delete edit_->validator();
        // In a Qt input mask "0" and "x" are places that may stay empty, while "9" and "X" must be
        // filled. So "yyyy/MM/dd" becomes "0000/00/00" and a mask of "99-XX" becomes "00-xx".
        if (isDate())
            edit_->setInputMask(datePattern(dateStyle()).replace(QRegularExpression("[yMd]"), "0"));
        else if (isText() && !maskText().isEmpty())
            edit_->setInputMask(QString(maskText()).replace(u'9', u'0').replace(u'X', u'x'));
        else
            edit_->setValidator(new Validator(edit_, isText() ? textRule() : numberRule()));
    }

    // Never refuses a text but corrects it. Capitals come before the cut, because toUpper() can
    // lengthen a text, as "ß" to "SS".
    Validator::Rule textRule() const
    {
        return [this](QString& text) {
            if (wantsCapitals() && !isDisplaying())
                text = text.toUpper();
            // What is shown stays whole: only typing stops at the width.
            if (typedBytes() > 0 && !isDisplaying())
                text = big5::left(text, typedBytes());
            return true;
        };
    }

    // The pattern is made once, in configure(), so a new type or mask needs another run of it.
    // While a value is displayed every text passes, even one the pattern would refuse to a typist.
    Validator::Rule numberRule() const
    {
        return [this, pattern = numberPattern(field().type, maskText())](const QString& text) {
            return isDisplaying() || pattern.match(text).hasMatch();
        };
    }

    void display(const Value& value) override
    {
        // Input::textFor() and not the stars of textFor() above: typedValue() reads this text
        // back, and the echo mode hides a password by itself.
        edit_->setText(Input::textFor(value));
        if (!hasFocus())
            edit_->setCursorPosition(0);
    }

    // What Decimal::parse() gives no value for counts as 0, since the pattern lets half-typed
    // numbers through. A date that cannot be read throws instead.
    Value typedValue() const override
    {
        if (isText())
            return edit_->inputMask().isEmpty() ? edit_->text() : maskedText();
        if (!isDate())
            return Decimal::parse(edit_->text()).value_or(0);
        if (const auto day = parseDate(edit_->text(), dateStyle()))
            return *day;
        throw Error(bilingual("日期不正確,請輸入 ", "Invalid date, please enter ") +
                    datePattern(dateStyle()).toLower());
    }

    /// With blanks in the places not filled; empty when none is.
    QString maskedText() const
    {
        // text() drops blank places but keeps the mask's marks, so an untouched "99-XX" reads "-".
        // displayText() keeps the places: with only the first and third filled it is "1 -A ",
        // where text() would give "1-A".
        const QString marks = QString(maskText()).remove(u'9').remove(u'X');
        return edit_->text() == marks ? QString() : edit_->displayText();
    }

    void showEditable(bool editable) override { edit_->setReadOnly(!editable); }

    // On entering, only a filled plain text outside a grid gets the caret at its end, to be added
    // to. Numbers, dates and passwords are selected whole, so that the first key replaces them.
    void placeCaret(Caret caret) override
    {
        if (caret == Caret::Whole ||
            (caret == Caret::OnEntering && (!isText() || isEmpty() || grid() || isPassword() || isReplacedByTyping())))
            edit_->selectAll();
        else
            edit_->end(false);
    }

    QWidget* textWidget() const override { return edit_; }

    LineEdit* edit_ = new LineEdit;
};

class MemoInput : public Input {
public:
    MemoInput(Window& window, const QString& name, const QString& caption, Binding binding, int lines)
        : Input(window, name, std::move(binding), nullptr)
    {
        edit_->lines = lines;
        setWidget(edit_);
        // The text can be scrolled in every mode.
        for (QWidget* bar : edit_->findChildren<QAbstractSlider*>())
            bar->removeEventFilter(this);
        if (!caption.isEmpty())
            makeCaptionWidget(caption);
        // Unlike textEdited, textChanged is also emitted for setPlainText(), so noteTyping() runs
        // when display() changes the text too.
        connect(edit_, &QPlainTextEdit::textChanged, this, [this] { noteTyping(); });
    }

    QString shownText() const override { return edit_->toPlainText(); }

    bool keepsKey(const QKeyEvent& key) const override
    {
        // Enter in an empty memo moves on, so that it does not stop a clerk who has nothing to remark.
        const bool empty = edit_->document()->isEmpty();
        // In a filled memo a plain Enter breaks the line and Up and Down move the caret; an Enter
        // that isPlain() turns down is not kept.
        return !empty && (isEnter(key) ? isPlain(key) : key.key() == Qt::Key_Up || key.key() == Qt::Key_Down);
    }

private:
    struct Edit : QPlainTextEdit {
        QSize sizeHint() const override { return {widthOfDigits(*this, 36), fontMetrics().lineSpacing() * lines + 14}; }
        QSize minimumSizeHint() const override { return {widthOfDigits(*this, 12), fontMetrics().lineSpacing() + 14}; }
        int lines = 3;
    };

    void display(const Value& value) override { edit_->setPlainText(value.toText()); }
    Value typedValue() const override { return edit_->toPlainText(); }
    bool keepsPhraseAsListed() const override { return true; }
    void placeCaret(Caret) override { edit_->moveCursor(QTextCursor::End); }
    QWidget* textWidget() const override { return edit_; }

    void showEditable(bool editable) override
    {
        // Equal means that the state has to change; only then is the style polished again, to take
        // up the read-only look.
        if (edit_->isReadOnly() == editable) {
            edit_->setReadOnly(!editable);
            edit_->style()->polish(edit_);
        }
    }

    Edit* edit_ = new Edit;
};

class SpinnerInput : public Input {
public:
    SpinnerInput(Window& window, const QString& name, const QString& caption, Binding binding, int lowest, int highest)
        : Input(window, name, std::move(binding), nullptr)
    {
        box_->setRange(lowest, highest);
        box_->setAlignment(Qt::AlignRight);
        box_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box_->setMinimumWidth(64);
        setWidget(box_);
        if (!caption.isEmpty())
            makeCaptionWidget(caption);
        connect(box_, &QSpinBox::valueChanged, this, [this] { noteTyping(); });
    }

    bool keepsKey(const QKeyEvent& key) const override { return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down; }

private:
    // setValue() clamps to the range: in a box of 1 to 12 a stored 0 shows as 1, and typedValue()
    // then gives 1.
    void display(const Value& value) override { box_->setValue(value.to<int>()); }
    Value typedValue() const override { return box_->value(); }
    void showEditable(bool editable) override
    {
        box_->setReadOnly(!editable);
        showTakesTyping(*box_, editable);
    }
    void placeCaret(Caret) override { box_->selectAll(); }
    QWidget* textWidget() const override { return box_->findChild<QLineEdit*>(); }

    QSpinBox* box_ = new QSpinBox;
};

} // namespace

std::unique_ptr<Input> makeLine(Window& window, const QString& name, const QString& caption, Binding binding,
                                Control* whole)
{
    return std::make_unique<LineInput>(window, name, caption, std::move(binding), whole);
}

std::unique_ptr<Input> makeMemo(Window& window, const QString& name, const QString& caption, Binding binding, int lines)
{
    return std::make_unique<MemoInput>(window, name, caption, std::move(binding), lines);
}

std::unique_ptr<Input> makeSpinner(Window& window, const QString& name, const QString& caption, Binding binding,
                                   int lowest, int highest)
{
    return std::make_unique<SpinnerInput>(window, name, caption, std::move(binding), lowest, highest);
}

// Style sheets are matched against a property when the box is polished, so a change shows only
// after this round. An unset property must not pass for false: a box whose first call says false
// would return at once and never get the property.
void showTakesTyping(QWidget& box, bool takes)
{
    if (const QVariant shown = box.property("takesTyping"); shown.isValid() && shown.toBool() == takes)
        return;
    box.setProperty("takesTyping", takes);
    box.style()->unpolish(&box);
    box.style()->polish(&box);
}

int widthOfDigits(const QWidget& widget, int digits)
{
    return widget.fontMetrics().horizontalAdvance(u'0') * digits;
}

} // namespace zf
