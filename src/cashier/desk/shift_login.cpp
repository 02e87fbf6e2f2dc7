#include "cashier/desk/desk.h"

#include "cashier/desk/counter_dialog.h"
#include "cashier/desk/keypad.h"
#include "core/big5.h"
#include "core/clock.h"
#include "core/dates.h"
#include "data/database.h"
#include "framework/controls/clock_box.h"
#include "schema/cashier_tables.h"
#include "schema/master_tables.h"
#include "services/login.h"
#include "services/search_path.h"

#include <QLineEdit>

namespace zf::cashier {
namespace {

/// Today's shift of that member of staff that has not ended; a row that is not stored when there is none. Today is
/// the computer's, not the working date.
Record openShiftOf(const QString& staff)
{
    return db().first(tsclasslog::table,
                      tsclasslog::mltime == "" && tsclasslog::datadate == clock::today() &&
                          tsclasslog::salesno == staff,
                      Sql("salesno, datadate DESC, mtime DESC,") + rowIdOf(tsclasslog::table));
}

QString greeting(const QString& staff, const QString& done, const QString& time)
{
    const QString name = lookUp(sales::salesno, staff)[sales::salesname].trimmed();
    return "S" + name + " 您好\r\r" + done + "\r\r" + formatDate(clock::today(), dateStyle()) + "  " + time;
}

/// `class2`: a cashier proves who they are with account and password, typed or touched, and takes over the till,
/// clocks in to a shift or out of it.
class ShiftLogin : public CounterDialog {
public:
    explicit ShiftLogin(const Opening& opening) : CounterDialog(opening, "換班登入作業"), machine_(opening.key)
    {
        account_.onLeft([this] {
            if (const Record user = findUser(account_.text()); user.isStored()) {
                if (const Record staff = lookUp(sales::salesno, user[usermark::salesno]); staff.isStored())
                    staffName_ = staff[sales::salesname];
            }
        });
        for (Input* field : {&account_, &password_, &shift_})
            field->onEntered([this, field] { aimAt(*field); });
        keypad_.serve(box_);

        setBody(Column{
            Row{Form{{account_},
                     {input("getkey2", "人員名稱", [this] { return staffName_; }).width(10)},
                     {password_},
                     {shift_},
                     {input("schname", "班別名稱",
                            [this] { return lookUp(possch::schno, shift_.text())[possch::schname]; })
                          .width(20)},
                     {input("stno", "機台號碼", [this] { return machine_; }).width(10)},
                     {input("today", "今天日期", [] { return workingDate(); })},
                     {clockBox(*this, "nowtime", "現在時間", "HH:mm").width(6)}},
                Column{Row{box_, button("keybbtn", "", [this] { callKeyboard(); }).icon("keyboard").withoutCheck()},
                       keypad_.piece(),
                       Row{button("clearbtn", "清除", [this] { clearBox(); }).withoutCheck(),
                           button("phrasebtn", "片語", [this] { addPhrase(); }).withoutCheck(),
                           button("fetchbtn", "取回", [this] { fetch(); }).withoutCheck()}}},
            Row{Stretch{}, button("okbtn", "確定", [this] { takeOver(); }).icon("ok").confirms(),
                button("onbtn", "上班", [this] { clockIn(); }), button("offbtn", "下班", [this] { clockOut(); }),
                button("quitbtn", "取消", [this] { finish(); }).icon("cancel").cancels()},
        });
    }

private:
    void aimAt(Input& field)
    {
        target_ = &field;
        box_.setValue(field.text());
        if (auto* line = qobject_cast<QLineEdit*>(box_.widget()))
            line->setEchoMode(&field == &password_ ? QLineEdit::Password : QLineEdit::Normal);
    }

    void clearBox()
    {
        box_.setValue(QString());
        box_.focus();
    }

    void addPhrase()
    {
        if (const Outcome phrase = open("seekphra")) {
            box_.setValue(box_.text().trimmed() + phrase.key.trimmed());
            box_.focusAtEnd();
        }
    }

    void fetch()
    {
        if (!target_)
            return;
        target_->setValue(box_.text());
        box_.setValue(QString());
        target_->focusAtEnd();
    }

    void callKeyboard()
    {
        box_.focus();
        startScreenKeyboard();
    }

    /// The user's row when account and password pass the login's own check.
    std::optional<Record> verified()
    {
        const Record user = findUser(account_.text());
        if (!user.isStored() || !loginPasswordMatches(password_.text(), user[usermark::logid])) {
            msgbox("S 無法通過驗證,請重新輸入密碼");
            return std::nullopt;
        }
        duty_ = {user[usermark::salesno], shift_.text()};
        return user;
    }

    /// As the login does: the user's rights in place of all others.
    bool takeRights(const Record& user)
    {
        const auto rights = storedRightsOf(user[usermark::logno]);
        if (!rights) {
            msgbox("W使用等級未建立,請洽系統管理員");
            account_.focus();
            return false;
        }
        session().user = loginId(user[usermark::logno]);
        session().rights = *rights;
        return true;
    }

    void takeOver()
    {
        if (const auto user = verified(); user && takeRights(*user))
            finish(Outcome::of(duty_));
    }

    void clockIn()
    {
        const auto user = verified();
        if (!user || !takeRights(*user))
            return;
        if (!duty_.shift.trimmed().isEmpty())
            session().shift = duty_.shift;
        if (openShiftOf(duty_.staff).isStored()) {
            msgbox("S 目前已上班");
        } else {
            const QString time = clock::now().toString("HH:mm:ss");
            db().transactionOn({&tsclasslog::table}, [&] {
                db().insert(tsclasslog::table, {{tsclasslog::salesno, duty_.staff},
                                                {tsclasslog::datadate, clock::today()},
                                                {tsclasslog::mtime, time},
                                                {tsclasslog::schno, duty_.shift}});
            });
            msgbox(greeting(duty_.staff, "上班登入OK!", time));
        }
        finish(Outcome::of(duty_));
    }

    void clockOut()
    {
        if (!verified())
            return;
        if (duty_.staff.trimmed().isEmpty()) {
            msgbox("S 請輸入正確的資訊,否則無法下班");
            return finish(Outcome::of(duty_));
        }
        session().shift.clear();
        const QString time = clock::now().toString("HH:mm:ss");
        bool ended = false;
        db().transactionOn({&tsclasslog::table}, [&] {
            const Record open = openShiftOf(duty_.staff);
            if (!open.isStored())
                return;
            const Sql same = tsclasslog::salesno == duty_.staff && tsclasslog::datadate == open[tsclasslog::datadate] &&
                             tsclasslog::mtime == open[tsclasslog::mtime];
            for (const Record& row : db().select(tsclasslog::table, same)) {
                Record changed = row;
                changed.set(tsclasslog::mltime, time).set(tsclasslog::datadate2, clock::today());
                db().update(tsclasslog::table, row, changed);
            }
            ended = true;
        });
        msgbox(ended ? greeting(duty_.staff, "下班登出OK!", time) : "S 尚未上班");
        finish(Outcome::of(duty_));
    }

    QString machine_;
    QString staffName_;
    OnDuty duty_;
    Input* target_ = nullptr;
    Input& account_ = input("getkey1", "人員帳號", {type::text(10)}).width(12);
    Input& password_ = input("getkey3", "登入密碼", {type::text(20)}).width(12).password();
    Input& shift_ = input("fgetkey1", "班別代號", {type::text(10)}).lookUp({possch::schno, "seekpossch"}).width(12);
    Input& box_ = input("keybox", "", {type::text(100)}).phrases().width(20);
    Keypad keypad_{*this, {digitKeys(), steppedLetterKeys()}};
};

} // namespace

std::optional<OnDuty> changeShift(Window& opener, const QString& machine)
{
    for (;;) {
        const Outcome outcome = opener.open("class2", {.key = machine});
        if (!outcome)
            return std::nullopt;
        const OnDuty duty = *outcome.as<OnDuty>();
        if (!settings().on(param::loginRequired) || (!isBlank(duty.staff) && !isBlank(duty.shift)))
            return duty;
        msgbox("S 請輸入正確的登入資訊及班別,否則無法使用結帳系統");
    }
}

void registerShiftLogin()
{
    registerWindow<ShiftLogin>("class2");
}

} // namespace zf::cashier
