/*
 * Lets the user pick a value in a combo box, a list box, a check box, option buttons or a slider.
 * Each class wraps its Qt widget as an Input: display() puts a bound value into the widget,
 * typedValue() reads it back, and a signal from the widget leads to noteChoice() or noteTyping().
 * The rows on offer come from Choices, a read function with a flag for free typing. Rows stand in
 * the same order as the stored list, so a row number is also an index into it. The classes are
 * private here; callers get an owned Input from the make functions.
 */
#include "framework/controls/editors.h"

#include "framework/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QStyledItemDelegate>

namespace zf {
namespace {

bool isUpOrDown(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down;
}

QString captionOf(const Choices::Choice& choice)
{
    return choice.description.isEmpty() ? choice.value.toText() : choice.description;
}

// Gives -1 for a value that is not in the list, which is also Qt's row number for "nothing
// current", so the result can go straight to setCurrentIndex() or setCurrentRow(). Of two equal
// values the first wins.
int indexIn(const Choices::List& list, const Value& value)
{
    const auto found = std::ranges::find(list, value, &Choices::Choice::value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// The open list shows each code with its name; the closed box only the code.
class WithDescription : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The description is the user data that readChoices() stores with a typable entry. Other
        // entries have none and only gain the blanks.
        option->text += "   " + index.data(Qt::UserRole).toString();
    }
};

class ComboInput : public Input {
public:
    ComboInput(Window& window, const QString& name, const QString& caption, Binding binding, Choices choices,
               Control* whole)
        : Input(window, name, std::move(binding), whole), choices_(std::move(choices))
    {
        box_->setEditable(choices_.typable);
        box_->setItemDelegate(new WithDescription(box_));
        box_->setMaxVisibleItems(16);
        box_->setFixedHeight(26);
        if (choices_.typable) {
            // Qt would otherwise add a typed entry to the box on Enter, and its rows would no
            // longer match list_. The built-in completer goes too, since it would fill in the rest
            // of a code while it is being typed.
            box_->setInsertPolicy(QComboBox::NoInsert);
            box_->setCompleter(nullptr);
            // The width then follows the minimum length set in configure(), not the longest entry.
            box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            box_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // textEdited comes from the user's typing alone, so the setEditText() in display() is
            // not taken for input.
            connect(box_->lineEdit(), &QLineEdit::textEdited, this, [this] { noteTyping(); });
        }
        setWidget(box_);
        if (!caption.isEmpty())
            makeCaptionWidget(caption);
        connect(box_, &QComboBox::activated, this, [this] {
            // Qt also says so when a typed entry loses the keyboard, by which time a grid may stand on another row.
            if (hasFocus())
                noteChoice();
        });
        // The base constructor cannot reach this override, so the width is set here.
        ComboInput::configure();
        readChoices();
    }

    QString textFor(const Value& value) const override
    {
        // A typable box shows the code itself. A fixed one shows the caption, or the plain value
        // when the list does not have it.
        const int index = choices_.typable ? -1 : indexIn(list_, value);
        return index < 0 ? Input::textFor(value) : captionOf(list_[index]);
    }

    QString shownText() const override { return box_->currentText(); }
    bool keepsKey(const QKeyEvent& key) const override { return isUpOrDown(key) && !grid(); }

    void entered() override
    {
        // Rows may have changed since the last visit. Refilling the box drops its current row and
        // text, so it has to come before what the base does on entry.
        readChoices();
        Input::entered();
    }

private:
    void readChoices()
    {
        list_ = choices_.read();
        box_->clear();
        for (const auto& choice : list_) {
            // A typable entry keeps the description apart, so that choosing it puts only the code
            // into the line edit.
            if (choices_.typable)
                box_->addItem(choice.value.toText(), choice.description);
            else
                box_->addItem(captionOf(choice));
        }
        // The open list may be wider than the box: it gets the width of its widest row,
        // description included, and some room to spare.
        box_->view()->setMinimumWidth(box_->view()->sizeHintForColumn(0) + 24);
    }

    void configure() override
    {
        // Half the field's digits, counting at most 20 of them: 12 digits ask for 6 characters, 30
        // digits for 10.
        if (choices_.typable)
            box_->setMinimumContentsLength(std::min(displayDigits(), 20) / 2);
    }

    void display(const Value& value) override
    {
        // The row comes first because setting it overwrites the edit text. A code that is not in
        // the list gives row -1, which empties the box, and setEditText() then shows the code all
        // the same.
        box_->setCurrentIndex(indexIn(list_, value));
        if (choices_.typable)
            box_->setEditText(value.toText());
    }

    Value typedValue() const override
    {
        if (choices_.typable)
            return box_->currentText();
        // With no current row the value is an empty one, not the first choice.
        return box_->currentIndex() < 0 ? Value() : list_[box_->currentIndex()].value;
    }

    void showEditable(bool editable) override
    {
        // A box with a fixed list has no line edit, so there is no text to lock.
        if (!box_->lineEdit())
            return;
        box_->lineEdit()->setReadOnly(!editable);
        showTakesTyping(*box_, editable);
    }

    void placeCaret(Caret) override
    {
        // Whatever caret is asked for, the whole code is selected, so that typing replaces it.
        if (box_->lineEdit())
            box_->lineEdit()->selectAll();
    }

    void dropDown() override { box_->showPopup(); }

    Choices choices_;
    Choices::List list_;
    QComboBox* box_ = new QComboBox;
};

// Reads its choices once, when it is made; later changes in their source do not show.
class ListInput : public Input {
public:
    ListInput(Window& window, const QString& name, const QString& caption, Binding binding, const Choices& choices)
        : Input(window, name, std::move(binding), nullptr), list_(choices.read())
    {
        for (const auto& choice : list_)
            box_->addItem(captionOf(choice));
        setWidget(box_);
        if (!caption.isEmpty())
            makeCaptionWidget(caption);
        // Unlike the combo's activated, this signal also comes when display() moves the row, so
        // noteChoice() is reached both ways.
        connect(box_, &QListWidget::currentRowChanged, this, [this] { noteChoice(); });
    }

    bool keepsKey(const QKeyEvent& key) const override { return isUpOrDown(key); }

private:
    void display(const Value& value) override { box_->setCurrentRow(indexIn(list_, value)); }
    Value typedValue() const override { return box_->currentRow() < 0 ? Value() : list_[box_->currentRow()].value; }
    QWidget* textWidget() const override { return box_; }

    Choices::List list_;
    QListWidget* box_ = new QListWidget;
};

class CheckInput : public Input {
public:
    CheckInput(Window& window, const QString& name, const QString& caption, Binding binding, Control* whole)
        : Input(window, name, std::move(binding), whole)
    {
        setWidget(box_);
        setCaption(caption);
        // clicked comes from the user only; the setChecked() in display() does not raise it.
        connect(box_, &QCheckBox::clicked, this, [this] { noteChoice(); });
    }

    QString textFor(const Value& value) const override { return value.toLogical() ? "1" : "0"; }

private:
    // Qt takes a single & as the mark of a shortcut letter, so "A&B" is set as "A&&B" to be shown
    // as written.
    void configure() override { box_->setText(QString(caption()).replace(u'&', "&&")); }
    void display(const Value& value) override { box_->setChecked(value.toLogical()); }
    Value typedValue() const override { return box_->isChecked() ? 1 : 0; }

    QCheckBox* box_ = new QCheckBox;
};

/// The value is the option's number, from 1; any other shows none chosen.
class OptionsInput : public Input {
public:
    // The options fill the grid row by row. `across` is a divisor and must be at least 1, and
    // takeFocus() and the arrow keys count on at least one option.
    OptionsInput(Window& window, const QString& name, const QString& caption, Binding binding,
                 const QStringList& options, int across, const QStringList& notes)
        : Input(window, name, std::move(binding), nullptr)
    {
        auto* panel = new QWidget;
        auto* box = new QGridLayout(panel);
        box->setContentsMargins(0, 0, 0, 0);
        box->setHorizontalSpacing(8);
        box->setVerticalSpacing(2);
        for (int number = 0; const QString& option : options) {
            auto* button = new QRadioButton(option);
            // Qt does not let the checked button of an exclusive group be unchecked, but display()
            // must be able to show none chosen. It keeps the buttons exclusive itself.
            button->setAutoExclusive(false);
            // Here the number still counts from 0: with three across, the fifth option has 4 and
            // goes to row 1, column 1. The next line raises it to 5, which the object name and the
            // click handler use.
            box->addWidget(button, number / across, number % across);
            button->setObjectName(QString("option%1").arg(++number));
            buttons_.push_back(button);
            connect(button, &QRadioButton::clicked, this, [this, number] { choose(number); });
        }
        // A note stands on its option's line, after the last column of options.
        for (int index = 0; index < std::min(notes.size(), options.size()); ++index) {
            // Notes beyond the last option are dropped. With one option across, the second note
            // goes to row 1, column 1.
            auto* note = new QLabel(notes[index]);
            note->setProperty("hint", true);
            box->addWidget(note, index / across, across, Qt::AlignLeft | Qt::AlignVCenter);
        }
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setWidget(panel);
        if (!caption.isEmpty())
            makeCaptionWidget(caption);
    }

    QString shownText() const override { return isOption(chosen_) ? buttons_[chosen_ - 1]->text() : QString(); }

    void takeFocus() override
    {
        Input::takeFocus();
        // The keyboard goes to the chosen option, or to the first when none is chosen.
        buttons_.at(isOption(integer()) ? integer() - 1 : 0)->setFocus(Qt::TabFocusReason);
    }

    bool handleKey(const QKeyEvent& key) override
    {
        if (Input::handleKey(key))
            return true;
        const int count = static_cast<int>(buttons_.size());
        // The arrows go round. With three options, Right leads from 3 to 1, and from none to 1;
        // Left leads from 1, or from none, to 3. Any other key is measured from the digit 0, so
        // "2" gives 2, and a number outside the options is turned down below.
        const int wanted = key.key() == Qt::Key_Right  ? std::max(chosen_, 0) % count + 1
                           : key.key() == Qt::Key_Left ? (chosen_ > 1 ? chosen_ - 1 : count)
                                                       : key.key() - Qt::Key_0;
        // A disabled option is not skipped: the key is left unhandled and the choice stays.
        if (!isPlain(key) || !isOption(wanted) || !buttons_[wanted - 1]->isEnabled())
            return false;
        choose(wanted);
        return true;
    }

    Scriptable scriptable() override
    {
        Scriptable object = Input::scriptable();
        for (QRadioButton* button : buttons_) {
            // Scripts reach each button as "option1", "option2" and so on, and may read or change
            // its caption.
            object.members[button->objectName()] = [button] {
                const auto rename = [button](const Value& text) { button->setText(text.toText()); };
                return Scriptable{.properties = {{"caption", {[button] { return button->text(); }, rename}}}};
            };
        }
        return object;
    }

private:
    bool isOption(int number) const { return number >= 1 && number <= std::ssize(buttons_); }

    void choose(int number)
    {
        // A click on the option already chosen has just unchecked it, as the buttons are not
        // exclusive; this checks it again. It also sets chosen_, which must be done before
        // noteChoice() so that typedValue() gives the new number.
        display(number);
        buttons_[number - 1]->setFocus(Qt::TabFocusReason);
        noteChoice();
    }

    void display(const Value& value) override
    {
        // The number is kept even when no option has it: with three options, 7 checks none, and
        // typedValue() still gives 7.
        chosen_ = value.to<int>();
        for (int number = 0; QRadioButton * button : buttons_)
            button->setChecked(++number == chosen_);
    }

    Value typedValue() const override { return chosen_; }

    std::vector<QRadioButton*> buttons_;
    int chosen_ = 0;
};

class SliderInput : public Input {
public:
    SliderInput(Window& window, const QString& name, Binding binding, int lowest, int highest, Control* whole)
        : Input(window, name, std::move(binding), whole)
    {
        // The range is set before the signal is connected, because moving the slider's start value
        // into the range would otherwise count as a choice.
        slider_->setRange(lowest, highest);
        setWidget(slider_);
        connect(slider_, &QSlider::valueChanged, this, [this] { noteChoice(); });
    }

private:
    // Qt holds the value within the range: on a slider from 0 to 10, 15 stands at 10. A change
    // made here raises valueChanged too, so it also reaches noteChoice().
    void display(const Value& value) override { slider_->setValue(value.to<int>()); }
    Value typedValue() const override { return slider_->value(); }

    QSlider* slider_ = new QSlider(Qt::Horizontal);
};

} // namespace

Choices Choices::ofTable(const Field& code, const Field& description, const Field& order)
{
    // The fields are copied into the function, which selects from the table anew at each call.
    // Without an order field the rows are sorted by code.
    const auto read = [=] {
        List list;
        for (const Record& row : db().select(Table{code.table}, {}, order.isNull() ? code : order))
            list.push_back({row.value(code), description.isNull() ? QString() : row.value(description).toText()});
        return list;
    };
    return {read, true};
}

Choices Choices::numbered(const QStringList& captions)
{
    List list;
    list.reserve(captions.size());
    // Made in place: moving a temporary's value in makes g++ guess, under the sanitizers, that its text may be unset.
    for (const QString& caption : captions)
        list.emplace_back(std::ssize(list) + 1, caption);
    return fixed(std::move(list));
}

Choices Choices::fixed(List list)
{
    // Each read hands out a copy, so the list kept here stays as it was.
    return {[list = std::move(list)] { return list; }, false};
}

// A combo calls the function when it is made and at each entry, so it must stand being called
// repeatedly.
Choices Choices::computed(std::function<List()> read, bool typable)
{
    return {std::move(read), typable};
}

std::unique_ptr<Input> makeCombo(Window& window, const QString& name, const QString& caption, Binding binding,
                                 Choices choices, Control* whole)
{
    return std::make_unique<ComboInput>(window, name, caption, std::move(binding), std::move(choices), whole);
}

std::unique_ptr<Input> makeListBox(Window& window, const QString& name, const QString& caption, Binding binding,
                                   Choices choices)
{
    return std::make_unique<ListInput>(window, name, caption, std::move(binding), choices);
}

std::unique_ptr<Input> makeCheckBox(Window& window, const QString& name, const QString& caption, Binding binding,
                                    Control* whole)
{
    return std::make_unique<CheckInput>(window, name, caption, std::move(binding), whole);
}

std::unique_ptr<Input> makeOptions(Window& window, const QString& name, const QString& caption, Binding binding,
                                   const QStringList& options, int across, const QStringList& notes)
{
    return std::make_unique<OptionsInput>(window, name, caption, std::move(binding), options, across, notes);
}

std::unique_ptr<Input> makeSlider(Window& window, const QString& name, Binding binding, int lowest, int highest,
                                  Control* whole)
{
    return std::make_unique<SliderInput>(window, name, std::move(binding), lowest, highest, whole);
}

} // namespace zf
