#include "schema/views.h"
#include "service/boards/board.h"
#include "service/records/numbering.h"
#include "service/records/record_window.h"
#include "service/todo/todo_form.h"
#include "service/windows.h"

namespace zf {
namespace {

// The view's key and the number shown are the same column, `tradeno`; a change of one entry needs
// the other changed too.
const NumberedRecord toDoItem{
    .caption = "待辦事項建立系統",
    .view = View::updatable("wkmsg", wkmsg::table, wkmsg::tradeno),
    .numbering = toDoNumbering,
    .number = {wkmsg::tradeno, "seekwkmsg"},
    .date = wkmsg::tradedate,
    .missingDate = "X　建檔日期未輸入",
    .blankNumber = "S 待辦單號無法為空白,故不可存檔",
    .query = "wkmsgsfmt",
    .browse = "lookwkmsgbrs",
};

/// Opened with the key "ADD", it is modal and begins a new item at once.
class ToDoWindow : public NumberedRecordWindow {
public:
    explicit ToDoWindow(const Opening& opening) : NumberedRecordWindow(opening, toDoItem)
    {
        const RowFields field(*this, master);
        addHelpBar("todo");
        setBody(toDoBody({.field = field,
                          .row = [this]() -> Record& { return master.current(); },
                          .number = numberField("待辦單號"),
                          .date = numberDate("tradedate", "建檔日期"),
                          .time = field("建檔時間", wkmsg::tradetime),
                          .calendar = [this](Input& date) { return withCalendar(date); }}));
    }
};

// Works on the one item in `row_`. Number, creation date and creation time are read-only here, so
// an item keeps its identity while it is processed.
class ToDoProcessingWindow : public ProcessingWindow {
public:
    explicit ToDoProcessingWindow(const Opening& opening)
        : ProcessingWindow(opening, "待辦事項建立系統", wkmsg::table, wkmsg::tradeno)
    {
        const RowFields field(*this, row_);
        const auto fixedDate = [](Input& date) { return Piece(date); };
        Input& date = field("建檔日期", wkmsg::tradedate).readOnly();
        setBody(Column{toDoBody({.field = field,
                                 .row = [this]() -> Record& { return row_; },
                                 .number = field("待辦單號", wkmsg::tradeno).readOnly(),
                                 .date = date,
                                 .time = field("建檔時間", wkmsg::tradetime).readOnly(),
                                 .calendar =
                                     [this, &date, fixedDate](Input& which) {
                                         return &which == &date ? fixedDate(which) : withCalendar(which);
                                     }}),
                       saveAndCancel()});
    }
};

const BoardKind toDoBoard{
    .caption = "待辦事項查詢系統",
    .list = views::wkmsg_tv,
    .number = wkmsg::tradeno,
    .date = wkmsg::tradedate,
    .staffCaption = "處理人員",
    .texts = {{{"待辦主旨", wkmsg::wksub}, {"待辦類別", wkmsg::kindno}}},
    .closed = wkmsg::okmark,
    .columns = {{"處理狀況", wkmsg::msgtype, {}, 10},
                {"日    期", wkmsg::tradedate},
                {"時間", wkmsg::tradetime, {}, 8},
                {"待辦單號", wkmsg::tradeno},
                {"建檔人員", staffNameOf(wkmsg::tsalesno), {}, 10},
                {"處理人員", staffNameOf(wkmsg::salesno), {}, 10},
                {"待辦主旨", wkmsg::wksub, {}, 30},
                {"待辦內容", memoStart(wkmsg::wkmemo, 100), {}, 50}},
    .colour = [](const Record& row) { return urgencyColour(row[wkmsg::impmark]); },
    .processing = "newwkmsg",
    .combinedPosition = {16, 19},
    .salesPosition = {11, 19},
};

} // namespace

void service::registerToDoWindows()
{
    registerWindow<ToDoWindow>("wkmsg");
    registerBoard("wkregistry", toDoBoard);
    // The sample opening is built when the function is called, so registering the window does not
    // read the table.
    registerWindow<ToDoProcessingWindow>(
        "newwkmsg", {.sample = [] { return Opening{.key = "EDI", .argument = db().first(wkmsg::table)}; }});
}

} // namespace zf
