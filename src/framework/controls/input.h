#pragma once

#include "framework/controls/binding.h"
#include "framework/controls/control.h"

namespace zf {

class Grid;

/// Where a code must be on file, and the pick list that offers the codes.
struct Lookup {
    Field key;
    const char* pickList = "";
};

/// A control that holds a value: a line of text, a number, a date, a code, a memo, a list, a box to tick, a group of
/// options. As a column of a Grid it is the editor of that column's cells, with the same options and hooks.
///
/// It takes the focus only in new and edit mode. Hooks run in the order in which they were added, also when the user
/// merely passes through: entered; then, on leaving, the typed text goes into the binding, the checks run, and left.
/// Opening a list, a message or another window is not leaving.
class Input : public ControlOf<Input> {
public:
    using Check = std::function<bool()>;
    enum class When { Editing, Always };

    /// Of the binding. In a hook, that includes what was just typed.
    Value value() const { return binding_.read(); }
    QString text() const { return value().toText(); }
    Decimal number() const { return value().toDecimal(); }
    int integer() const { return value().to<int>(); }
    QDate date() const { return value().toDate(); }
    bool isChecked() const { return value().toLogical(); }
    bool isEmpty() const { return value().isEmpty(); }
    /// Also drops what is being typed. No hook runs.
    void setValue(const Value& value);
    const Field& field() const { return binding_.field; }

    /// For a number, see core/mask.h. For a text, '9' is a digit, 'X' any character, and the rest stays: "9999-XXX".
    Input& mask(const Mask& mask);
    /// In digits; it limits the room taken, not the text.
    Input& width(int digits);
    /// A text is cut as typed to these Big5 bytes, fewer than its field holds.
    Input& typedWidth(int bytes);
    Input& readOnly(bool readOnly = true);
    /// Asked for each use; a column can thus be open in some rows only.
    Input& editableWhen(Condition condition);
    /// Also while the window is browsing.
    Input& alwaysEditable();
    Input& password();
    /// Its text is selected on entering, as a number always is: for short fields that start out full.
    Input& replacedByTyping();
    /// Switches to the phonetic keyboard while it has the focus, when the firm wants that.
    Input& chineseInput();

    // What a double-click opens. Of several, the first in this order wins, in whatever order they were given; the
    // window's own onDoubleClick() replaces them.
    Input& phrases();
    Input& calendar();
    Input& photo();
    Input& spreadsheet();

    /// Makes it a code field: F2 and a double-click open the pick list, and a code that is not on file is refused.
    Input& lookUp(const Lookup& lookup);
    /// The window's own key: typed in new mode only, and refused when it is on file.
    Input& primaryKey(const Lookup& lookup);
    /// In place of refusing a code that is not on file. It may set another value; true accepts.
    Input& onUnknownCode(Check decide);
    Input& anyCode();
    /// Opens the pick list, as F2 does.
    void pick();
    /// The value came from the pick list, and has been neither typed over nor checked since.
    bool wasPicked() const { return picked_; }

    Input& onEntered(Action action);
    /// A list, a box or an option group is also checked as soon as the user chooses.
    Input& onCheck(Check check);
    /// A check that never refuses.
    Input& onChecked(Action action);
    Input& onLeft(Action action);
    /// At every change by the user.
    Input& onChanged(Action action);
    /// In place of the edit menu.
    Input& onRightClick(Action action, When when = When::Editing);
    /// In place of the pick list or the phrases.
    Input& onDoubleClick(Action action, When when = When::Editing);
    /// On a click, once it has given this field the focus; for a touch screen, where a double click is awkward.
    Input& onClick(Action action);
    /// Takes a key for this control, before the window sees it. Qt::Key_Return stands for both Enter keys.
    Input& onKey(Qt::Key key, Action action);

    /// Focuses it with the caret behind the text.
    void focusAtEnd();
    bool isEditable() const;
    int displayDigits() const { return digits_ > 0 ? digits_ : displayWidth(field().type); }
    /// As the control would show it.
    virtual QString textFor(const Value& value) const { return displayText(value, field().type, mask_); }
    /// As it shows now, typed text included.
    virtual QString shownText() const { return textFor(value()); }

    void setCaption(const QString& caption) override;
    Scriptable scriptable() override;
    void refresh() override;
    bool canTakeFocus() const override;
    void takeFocus() override;
    void entered() override;
    bool check() override;
    void left() override;
    void abandon() override;
    bool handleKey(const QKeyEvent& key) override;

protected:
    Input(Window& window, const QString& name, Binding binding, Control* whole);

    // What the kinds of input differ in.
    virtual void display(const Value& value) = 0;
    /// Throws Error when the text is no value of the field's kind.
    virtual Value typedValue() const = 0;
    /// Applies the options, which have changed.
    virtual void configure() {}
    virtual void showEditable(bool) {}
    /// Whole: what entering put into an empty field, which typing replaces.
    enum class Caret { OnEntering, Whole, AtEnd };
    virtual void placeCaret(Caret) {}
    /// Where entering leaves the caret, for a widget that has only now got the focus.
    void placeEnteredCaret() { placeCaret(filledOnEntry_ ? Caret::Whole : Caret::OnEntering); }
    virtual QWidget* textWidget() const { return nullptr; }
    /// F2, when there is no pick list.
    virtual void dropDown() {}
    /// A memo takes a phrase as the list gives it, leading blanks and all; a line, trimmed.
    virtual bool keepsPhraseAsListed() const { return false; }

    /// The kinds report the user's changes here.
    void noteTyping();
    void noteChoice();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const QString& maskText() const { return mask_; }
    /// The widget is being given the binding's value; the user has changed nothing.
    bool isDisplaying() const { return displaying_; }
    bool isPassword() const { return password_; }
    bool isReplacedByTyping() const { return replacedByTyping_; }
    /// Big5 bytes that typing may fill; 0 is no limit.
    int typedBytes() const;
    bool wantsCapitals() const;
    Grid* grid() const { return grid_; }

private:
    friend class Grid;
    struct Gesture {
        Action action;
        When when = When::Editing;
    };
    /// Who set the double-click: the window's own comes first, then the offers in the order they are tried.
    enum class Offer { Own, Phrases, Calendar, Photo, Spreadsheet, None };
    Input& offer(Offer offer, Action action);

    void commitTyped();
    bool runChecks();
    bool checkCode();
    bool hooksApply() const;
    bool perform(const Gesture& gesture);
    void rightClick(QPoint place);
    bool doubleClick();
    void switchKeyboard(bool toChinese) const;

    Binding binding_;
    Grid* grid_ = nullptr;
    std::optional<Value> shown_;
    bool typed_ = false;
    bool displaying_ = false;
    bool filledOnEntry_ = false;
    bool picked_ = false;

    QString mask_;
    int digits_ = 0;
    int typedBytes_ = 0;
    bool readOnly_ = false;
    bool alwaysEditable_ = false;
    bool password_ = false;
    bool replacedByTyping_ = false;
    bool chineseInput_ = false;
    Condition editableWhen_;

    std::optional<Lookup> lookup_;
    bool primaryKey_ = false;
    Check unknownCode_;

    std::vector<Action> entered_;
    std::vector<Check> checks_;
    std::vector<Action> left_;
    std::vector<Action> changed_;
    Gesture click_;
    Gesture rightClick_;
    Gesture doubleClick_;
    Offer offered_ = Offer::None;
    std::map<int, Action> keys_;
};

/// "此編號已存在檔內"
void sayKeyIsTaken();
/// "此資料不在檔內"
void sayCodeIsUnknown();

} // namespace zf
