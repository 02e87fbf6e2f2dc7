/*
 * Sets up the windows through which to-do items in wkmsg are found: a pick list, a query with its
 * result list, and a browse. The query's criteria are alternatives, not conditions to be combined,
 * and the first filled one decides. The windows refer to each other by name, "wkmsgsfmt" to
 * "lookwkmsg" and the number criterion to "seekwkmsg", and those names must stay in step.
 */
#include "framework/finders/finders.h"
#include "master/lookups.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"
#include "service/boards/board.h"
#include "service/windows.h"

namespace zf {
namespace {

/// Typed `%` and `_` are wildcards too; the text reaches the query as a bound value.
Sql matching(const TextField& field, const QString& text)
{
    // Trims the text and looks for it anywhere in the field: " ab " becomes %ab%. Since typed
    // wildcards count, a_c also finds abc.
    return likePattern(field, "%" + text.trimmed() + "%");
}

Piece toDoCriteria(QueryWindow& query)
{
    // The number criterion holds ten characters, as the query always had it.
    Input& number =
        query.answer(query.input("fgetkey1", "待辦單號", type::text(10))).lookUp({wkmsg::tradeno, "seekwkmsg"});
    // This is the staff member who entered the item, compared with tsalesno below, and not the
    // handler in salesno.
    Input& staff = query.input("fgetkey2", "建檔人員", sales::salesno.type).lookUp(lookups::representative);
    Input& subject = query.input("getkey1", "待辦主旨", type::text(40));
    Input& content = query.input("getkey2", "待辦內容", type::text(40));
    // A code brought in by the pick list does not lock the others, so the first filled criterion decides.
    query.criterion([&] {
        // Tested in the order staff, subject, content. With a staff code and a subject both
        // filled, the code alone selects and the subject is ignored.
        if (!staff.isEmpty())
            return wkmsg::tsalesno == staff.value();
        if (!subject.isEmpty())
            return matching(wkmsg::wksub, subject.text());
        if (!content.isEmpty())
            return matching(wkmsg::wkmemo, content.text());
        // With all three empty no condition is added, unlike the message query, which then asks
        // for the false condition 0.
        return Sql();
    });
    // Locks the criteria against each other while the user types, which fits a query that uses
    // only one of them.
    lockEachOther({&number, &staff, &subject, &content});
    return Form(1, {number, staff, subject, content});
}

} // namespace

void service::registerToDoFinders()
{
    registerWindow(PickList{.name = "seekwkmsg",
                            .caption = "客戶待辦選擇視窗",
                            .view = views::wkmsg_sv,
                            .columns = {{"待辦單號", wkmsg::tradeno},
                                        {"建檔日期", wkmsg::tradedate},
                                        {"待辦主旨", wkmsg::wksub, {}, 40},
                                        {"建檔人員", wkmsg::tsalesno}}});
    // The row id follows the number so that the order stays fixed even where numbers are equal.
    registerWindow(Query{.name = "wkmsgsfmt",
                         .caption = "待辦事項查詢視窗",
                         .criteria = toDoCriteria,
                         .selection = "SELECT * FROM" + Sql(wkmsg::table),
                         .order = listOf({wkmsg::tradeno, rowIdOf(wkmsg::table)}),
                         .resultList = "lookwkmsg"});
    // The name shown is that of the staff member who entered the item, so the lookup is told to
    // use tsalesno.
    registerWindow(ResultList{.name = "lookwkmsg",
                              .caption = "待辦事項資料瀏覽視窗",
                              .columns = {{"待辦單號", wkmsg::tradeno},
                                          {"待辦日期", wkmsg::tradedate},
                                          {"待辦主旨", wkmsg::wksub, {}, 40},
                                          {"建檔人員", wkmsg::tsalesno},
                                          {"人員名稱", staffNameOf(wkmsg::tsalesno), {}, 10}},
                              .result = wkmsg::tradeno},
                   sampleListing(wkmsg::table));
    // The join makes the handler's name a column of the selection, so the browse can sort by it.
    // Being a left join, it keeps items whose handler code is not in sales, with no name. Only
    // salesname is taken from sales: selecting all its columns would bring in a second salesno
    // beside that of wkmsg.
    registerWindow(Browse{.name = "lookwkmsgbrs",
                          .caption = "待辦事項記錄資料瀏覽",
                          .selection = "SELECT wkmsg.*, sales.salesname FROM" + Sql(wkmsg::table) + "LEFT JOIN" +
                                       Sql(sales::table) + "ON" + (sales::salesno == wkmsg::table[sales::salesno]),
                          .columns = {{"待辦單號", wkmsg::tradeno},
                                      {"建檔日期", wkmsg::tradedate},
                                      {"處理人員", wkmsg::salesno},
                                      {"人員名稱", sales::salesname},
                                      {"待辦主旨", wkmsg::wksub, {}, 40},
                                      {"處理說明", memoStart(wkmsg::keepmemo, 100), {}, 40},
                                      {"結案日期", wkmsg::okdate}},
                          .sorts = {{"待辦單號", wkmsg::tradeno},
                                    {"建檔日期", wkmsg::tradedate, true},
                                    {"處理人員", wkmsg::salesno},
                                    {"人員名稱", sales::salesname},
                                    {"結案日期", wkmsg::okdate}},
                          .result = wkmsg::tradeno});
}

} // namespace zf
