/*
 * Provides the front desk's small dialogs for an amount, a card number and the proof of who is
 * acting. Each public function opens a window by its registered name and turns the outcome into a
 * plain value, with zero or blank standing for a cancelled dialog. The place of the keypad dialogs
 * travels as the opening's argument, while the staff check is one class registered under three
 * names, with the guarded action deciding its texts and how it ends.
 */
#include "cashier/desk/desk.h"

#include "cashier/desk/counter_dialog.h"
#include "cashier/desk/keypad.h"
#include "framework/window.h"
#include "schema/master_tables.h"
#include "services/login.h"
#include "services/look_up.h"
#include "services/search_path.h"

namespace zf::cashier {
namespace {

// The counterpart of placeOf: the type packed here must be the one unpacked there.
Opening placed(const DialogPlace& place)
{
    return {.argument = place};
}

DialogPlace placeOf(const Opening& opening)
{
    return opening.argumentAs<DialogPlace>();
}

class AmountKeypad : public CounterDialog {
public:
    explicit AmountKeypad(const Opening& opening) : CounterDialog(opening, "輸入金額視窗", placeOf(opening))
    {
        keypad_.serve(entry_);
        setBody(Column{
            entry_, keypad_.piece(),
            okAndQuit([this] { finish(Outcome::of(Decimal::leading(entry_.text().trimmed()))); }, "確定", "取消")});
    }

private:
    Input& entry_ = input("getkey1", "", {type::text(20)}).width(16);
    Keypad keypad_{*this, {digitKeys(), backspaceKey(), amountSteps()}};
};

class CardNumberDialog : public CounterDialog {
public:
    explicit CardNumberDialog(const Opening& opening) : CounterDialog(opening, "信用卡號輸入視窗", placeOf(opening))
    {
        setWindowFlag(Qt::FramelessWindowHint);
        keypad_.serve(entry_);
        setBody(Column{entry_, cardType_, keypad_.piece(), okAndQuit([this] { confirm(); }, "確定", "取消")});
    }

private:
    void confirm() { finish(Outcome::of(CardEntry{entry_.text(), cardType_.integer()})); }

    Input& entry_ = input("getkey1", "信用卡號", {type::text(30)}).width(22);
    // The order of the choices is the code handed to the caller, as CardEntry lists them from 1
    // for VISA to 5 for 其它; new kinds belong at the end.
    Input& cardType_ = options("opkey1", "信用卡別", {"VISA", "MASTER", "JCB", "大萊", "其它"});
    Keypad keypad_{*this, {digitKeys(), backspaceKey()}};
};

struct GuardedTexts {
    QString caption;
    QString noStaff;
    /// Whether an account without staff ends the dialog, or may be tried again.
    bool noStaffEnds;
};

GuardedTexts textsOf(Guarded action)
{
    // Drawer leaves the switch for the last return, so each path yields texts. Without a default,
    // compilers can warn when a new action is not handled.
    switch (action) {
    case Guarded::Return: return {"退貨驗證視窗", "S此帳號人員未設定,故不可做退貨", false};
    case Guarded::Checkout: return {"結帳驗證視窗", "S此帳號人員未設定,故不可結帳", true};
    case Guarded::Drawer: break;
    }
    return {"錢櫃驗證視窗", "S此帳號人員未設定,故不可開錢櫃", true};
}

class StaffVerification : public CounterDialog {
public:
    StaffVerification(const Opening& opening, Guarded action)
        : CounterDialog(opening, textsOf(action).caption), texts_(textsOf(action))
    {
        account_.onLeft([this] { showStaff(); });
        setBody(Column{
            Form{{Row{account_, button("keybbtn", "", [this] { callKeyboard(); }).icon("keyboard").withoutCheck()}},
                 {input("getkey2", "人員名稱", [this] { return staffName_; }).width(10)},
                 {password_}},
            okAndQuit([this] { confirm(); }, "確定", "取消"),
        });
        control("keybbtn").setTip("呼叫螢幕鍵盤");
    }

private:
    // The result is dereferenced at once, so the name must belong to a control that has already
    // been made.
    Control& control(const QString& name) const { return *findControl(name); }

    void showStaff()
    {
        // For display alone: the user's salesno leads to the name, and confirm looks the account
        // up again.
        if (const Record user = findUser(account_.text()); user.isStored())
            staffName_ = lookUp(sales::salesno, user[usermark::salesno])[sales::salesname];
    }

    void callKeyboard()
    {
        // The focus goes back to the account first, since pressing the button took it away and the
        // screen keyboard types wherever the focus is.
        account_.focus();
        startScreenKeyboard();
    }

    void confirm()
    {
        const Record user = findUser(account_.text());
        // An unknown account and a wrong password get the same message, and both leave the dialog
        // open for another try.
        if (!user.isStored() || !loginPasswordMatches(password_.text(), user[usermark::logid])) {
            msgbox("S 無法通過驗證,請重新輸入密碼");
            return account_.focus();
        }
        const QString staff = user[usermark::salesno];
        // Trimmed for this test only; the code goes back to the caller as stored.
        if (staff.trimmed().isEmpty()) {
            msgbox(texts_.noStaff);
            // For a return the clerk may try another account; for checkout and drawer the dialog
            // ends with a blank outcome, which verifyStaff passes on as nobody.
            if (texts_.noStaffEnds)
                finish(Outcome::blank());
            return;
        }
        finish(Outcome::chosen(staff));
    }

    GuardedTexts texts_;
    QString staffName_;
    Input& account_ = input("getkey1", "人員帳號", {type::text(10)}).width(12);
    Input& password_ = input("getkey3", "登入密碼", {type::text(20)}).width(12).password();
};

QString guardedName(Guarded action)
{
    // Used for both registering and opening, so the two cannot drift apart.
    switch (action) {
    case Guarded::Return: return "chklogin";
    case Guarded::Checkout: return "chklogin2";
    case Guarded::Drawer: break;
    }
    return "chklogin3";
}

} // namespace

Decimal askAmount(Window& opener, const DialogPlace& place)
{
    return opener.open("priceadd", placed(place)).as<Decimal>().value_or(Decimal());
}

CardEntry askCardNumber(Window& opener, const DialogPlace& place)
{
    return opener.open("idnoadd", placed(place)).as<CardEntry>().value_or(CardEntry{});
}

QString verifyStaff(Window& opener, Guarded action)
{
    return opener.open(guardedName(action)).key;
}

void registerDeskDialogs()
{
    registerWindow<AmountKeypad>("priceadd");
    registerWindow<CardNumberDialog>("idnoadd");
    // The action is handed on to the constructor, which is how one class serves three windows.
    for (const Guarded action : {Guarded::Return, Guarded::Checkout, Guarded::Drawer})
        registerDescribed<StaffVerification>(guardedName(action), action);
}

} // namespace zf::cashier
