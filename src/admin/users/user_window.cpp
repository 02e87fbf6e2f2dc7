/*
 * Registers the window in which users and their rights are maintained, along with its pick list,
 * browse and print windows. The user's own fields are bound to `master` and the rights to the
 * lines in `rights_`. A new record starts with full rights, an edited one is first compared with
 * the edition's functions, and saving derives the rights string from the flags before the optional
 * update of the sales representative. The print window takes the user's key from its opening and
 * reads its data from the database.
 */
#include "admin/users/user_window.h"

#include "admin/users/user_rights.h"
#include "framework/controls/password.h"
#include "framework/finders/finders.h"
#include "framework/record_window.h"
#include "framework/report_window.h"
#include "schema/views.h"
#include "services/login.h"
#include "services/menus/rights_items.h"

namespace zf {
namespace {

class UserWindow : public RecordWindow {
public:
    explicit UserWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "系統權限設定", .modal = false}, views::usermark_v)
    {
        toolbar["showbtn"].withdraw();
        // This name and the one for browsing must match those given in registerUserWindows.
        printWith("pusermark");
        browseWith("lookusermarkbrs", NoChoice::Stay);
        addHelpBar("users");
        setBody(Column{Group(header()), Stretch(rightsGrid(), 100)});
    }

private:
    Piece header()
    {
        const auto text = [this](const char* name, const char* caption, const Field& field) -> Input& {
            return input(name, caption, {master, field});
        };
        const auto representatives = Choices::ofTable(sales::salesno, sales::salesname);
        return Form{
            {id_, text("getkey1", "名    稱", usermark::logname).chineseInput(),
             input("getkey2", "使用者密碼", password()).password()},
            {Span{text("getkey3", "地      址", usermark::address).chineseInput(), 2},
             text("getkey4", "連絡電話", usermark::tel)},
            {text("getkey5", "部    門", usermark::deptno).chineseInput(),
             combo("combo1", "人員代號", {master, usermark::salesno}, representatives),
             text("getkey6", "分機號碼", usermark::telidno).visible(settings().on(param::callerModuleOn))},
            {Span{memo("textget1", "備    註", {master, usermark::rem}, 2).chineseInput(), 2},
             Row{checkBox("chkbox1", "顯示成本", {master, usermark::costmark}),
                 checkBox("chkbox3", "前檯不可改價", {master, usermark::umark1}), updatesRepresentative_}},
        };
    }

    Piece rightsGrid()
    {
        Grid& list = grid("xbrowse1", rights_).withoutAppending().withoutButtons().rows(14);
        list.column("代 號", useritem::funno).readOnly();
        list.column("功 能 名 稱", useritem::funname).readOnly();
        // The row is looked up when the box changes, not when the column is made, so the rule
        // applies to the row the user is on.
        list.checkColumn("可用", useritem::ok0).onChanged([this] { followUseFlag(rights_.current()); });
        // The captions run in step with the flag fields: 新增 goes to ok1, 查詢 to ok1.plus(1), and
        // 預3, the ninth, to ok1.plus(8). Putting a caption in between shifts the meaning of those
        // after it.
        for (int flag = 0; const char* caption : {"新增", "查詢", "修改", "刪除", "列印", "調整", "預1", "預2", "預3"})
            list.checkColumn(caption, useritem::ok1.plus(flag++));
        list.column("特  別  說  明", useritem::rem).readOnly();
        return list;
    }

    /// No more can be typed than the login reads, or two users could not be told apart.
    Binding idBinding()
    {
        return {Field(usermark::logno.name, type::text(10)), [this] { return master[usermark::logno]; },
                [this](const Value& typed) { master.set(usermark::logno, loginId(typed.toText())); }};
    }

    Binding password()
    {
        // What reaches `master` is the hash that passwordBinding hands over, so the record holds
        // no password as typed.
        return passwordBinding([this] { return master[usermark::logid]; },
                               [this](const QString& hash) { master.set(usermark::logid, hash); });
    }

    void prepareNewRecord() override
    {
        msgbox("C功能表整理中,請稍待!");
        // The box is bound to no field, so loading a record does not change it; without this reset
        // a tick made for one user would carry over to the next.
        updatesRepresentative_.setValue(false);
        grantEverything(rights_, rightsItems(edition()));
        rights_.moveTo(0);
    }

    void editRecord() override
    {
        RecordWindow::editRecord();
        // The base class decides whether editing begins. If it did not, the rights must stay as
        // loaded and the check is pointless.
        if (!isEditing())
            return;
        updatesRepresentative_.setValue(false);
        msgbox("C項目檢核中,請稍待!");
        // The same function list serves the check and the rebuilding, so the rows fit exactly what
        // was compared.
        const Records items = rightsItems(edition());
        const bool outOfDate = isOutOfDate(rights_, items);
        // Rebuilding goes back to the stored rows for the flags, and functions new to the user
        // come with every flag on, which is why the closing message asks for the rights to be
        // defined again.
        if (outOfDate)
            rebuildRights(rights_, items, key());
        rights_.moveTo(0);
        refresh();
        msgbox(outOfDate ? "S檢核項目有更新,請再定義權限" : "C檢核項目完成");
    }

    bool prepareSave() override
    {
        // An empty identifier is refused before completeRights, which would otherwise write it
        // into each row as the user.
        if (key().isEmpty()) {
            msgbox("W使用識別碼不可為空白");
            id_.focus();
            return false;
        }
        msgbox("C密碼設定檢核中,請稍待!");
        // Left until saving because the flags can change in the grid up to this moment; a string
        // made earlier would no longer agree with them.
        completeRights(rights_, key());
        msgbox("C檢核完成,存檔中!");
        return true;
    }

    void writeMore() override
    {
        // Code and name come from the record being saved, and without the tick the table of
        // representatives is left alone.
        if (updatesRepresentative_.isChecked())
            updateRepresentative(master.current());
    }

    // Members are initialised in this order and before the constructor's body, so the layout can
    // already refer to the rows, the identifier and the tick box.
    Cursor& rights_ = addLines(views::useritem_v);
    Input& id_ = input("fgetkey1", "使用識別碼", idBinding()).primaryKey({usermark::logno, "seekuser"});
    Input& updatesRepresentative_ = checkBox("chkbox2", "更新業務");
};

class UserPrintWindow : public ReportWindow {
public:
    explicit UserPrintWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "使用者密碼列印視窗", .maximisable = false})
    {
        // Shows whose rights will be printed; the key is fixed by the opening and cannot be
        // changed here.
        setBody(input("getkey1", "使用識別碼", {usermark::logno.type, opening.key}).readOnly());
    }

private:
    void run(const Output& output) override
    {
        // Not even the hash goes to a layout or an export program.
        const Record user = db().find(usermark::logno, opening().key).set(usermark::logid, {});
        // Read from the table and sorted by function number, so changes not yet saved in the user
        // window do not appear on paper.
        const Records rights = db().select(useritem::table, useritem::logno == opening().key, useritem::funno);
        runReport({.layout = "rpumark", .rows = rights, .master = user}, output);
    }
};

Opening firstUser()
{
    // Gives the print window a user to open with when it is shown as a sample.
    return {.key = db().smallest(usermark::logno).toText()};
}

} // namespace

void registerUserWindows()
{
    registerWindow<UserWindow>("usermark");
    registerWindow<UserPrintWindow>("pusermark", {.sample = firstUser});
    registerWindow(PickList{
        .name = "seekuser",
        .caption = "業務選擇視窗",
        .view = views::usermark_sv,
        .columns = {{"識別碼", usermark::logno}, {"名稱", usermark::logname}},
    });
    // Each field under columns has to be named in the SELECT as well, so a new column needs both.
    // Choosing a row hands back its logno.
    registerWindow(Browse{
        .name = "lookusermarkbrs",
        .caption = "系統權限資料瀏覽",
        .selection =
            "SELECT" + rowIdOf(usermark::table) + ", logno, logname, deptno, address, tel, telidno FROM usermark",
        .columns = {{"使用識別碼", usermark::logno},
                    {"名稱", usermark::logname},
                    {"部門", usermark::deptno},
                    {"地址", usermark::address},
                    {"聯絡電話", usermark::tel},
                    {"分機", usermark::telidno}},
        .sorts = {{"使用識別碼", usermark::logno}, {"名稱", usermark::logname}},
        .result = usermark::logno,
        .searchCaption = "速        查",
        .maximisable = false,
    });
}

} // namespace zf
