#include "service/todo/todo_form.h"

#include "core/big5.h"
#include "master/lookups.h"
#include "schema/service_tables.h"
#include "service/records/record_window.h"
#include "service/records/staff.h"

namespace zf {
namespace {

Input& defaulting(const ToDoForm& form, Input& field, std::function<Value()> first)
{
    const Field bound = field.field();
    return field.onEntered([row = form.row, bound, first = std::move(first)] { row().fill(bound, first()); });
}

} // namespace

Piece toDoBody(const ToDoForm& form)
{
    const RowFields& field = form.field;
    const auto date = [&](const QString& caption, const DateField& which) {
        return form.calendar(defaulting(form, field(caption, which), [] { return Value(workingDate()); }));
    };
    const auto time = [&](const QString& caption, const TextField& which) -> Input& {
        return defaulting(form, field(caption, which), [] { return Value(timeNow()); });
    };
    const auto staff = [&](const QString& caption, const TextField& code, const QString& nameControl) {
        // The name is worked out from the code that the row holds when the function is called.
        Input& name =
            field.window.input(nameControl, "", [row = form.row, code] { return staffName(row()[code]); }).width(12);
        return Row{field(caption, code).lookUp(lookups::representative), name};
    };
    // The caller built these two inputs, so they get their defaults here and not through the
    // helpers above.
    defaulting(form, form.date, [] { return Value(workingDate()); });
    defaulting(form, form.time, [] { return Value(timeNow()); });
    return Group{Form{
        {form.number, form.calendar(form.date), form.time},
        {Span{field("待辦主旨", wkmsg::wksub).width(60), 3}},
        {date("接單日期", wkmsg::rcdate), time("接單時間", wkmsg::rctime)},
        {date("預計完成", wkmsg::pshipdate), time("預計時間", wkmsg::pshiptime)},
        {date("結案日期", wkmsg::okdate), time("結案時間", wkmsg::oktime), field.checkBox("已結案", wkmsg::okmark)},
        {Row{field("處理時數", wkmsg::wkhour).mask("999999"), Hint{"(分)"}},
         Row{field.spinner("急迫度", wkmsg::impmark, 9), Hint{"(0~9)"}}},
        {field("待辦類別", wkmsg::kindno).width(30), field("處理狀況", wkmsg::msgtype).width(30)},
        {staff("建檔人員", wkmsg::tsalesno, "tsalesname"), staff("處理人員", wkmsg::salesno, "salesname"),
         staff("轉交人員", wkmsg::chsalesno, "chsalesname")},
        {Span{field.memo("待辦內容", wkmsg::wkmemo, 4).phrases(), 3}},
        {Span{field.memo("通知人員", wkmsg::ntflister, 2).phrases(), 3}},
        {Span{field.memo("處理說明", wkmsg::keepmemo, 3).phrases(), 3}},
        {Span{field.memo("結案說明", wkmsg::okmemo, 3).phrases(), 3}},
    }};
}

} // namespace zf
