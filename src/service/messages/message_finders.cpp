/*
 * Sets up the windows through which message records in svevent are looked up. They are tied
 * together by name: the query "svevsfmt" hands its selection to the result list "looksvev", and
 * the number criterion opens the pick list "seeksvevent". The result lists and the browse give
 * back a message number, by which the caller finds the record. A name changed here has to be
 * changed wherever it is opened.
 */
#include "core/big5.h"
#include "framework/finders/finders.h"
#include "master/lookups.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"
#include "service/windows.h"

namespace zf {
namespace {

// The staff name is not part of the message row; it is looked up in sales by the staff code, so a
// column list needs nothing but this entry to show it.
const ListColumn staffName{"人員名稱", CellSource::lookedUp(sales::salesno, sales::salesname)};

// Shows the start of a memo in one cell. The limit counts Big5 bytes, in which a Chinese character
// takes two: with 100 bytes, at most 50 Chinese characters or 100 Latin letters are shown.
// Trimming comes after the cut, so blanks at the start of the memo use up part of the limit.
// `width` affects the column alone and not how much text is taken.
ListColumn memoColumn(const QString& caption, const TextField& memo, int bytes, int width)
{
    // The field and the limit are captured by value because the cell function runs long after this
    // call has returned.
    return {caption, [memo, bytes](const Record& row) { return big5::left(row[memo], bytes).trimmed(); }, {}, width};
}

// Customer code, name and telephone are search conditions, whereas the number is the answer of the
// query itself. The criterion at the end therefore tests those three and not the number: it yields
// the false condition 0 when all three are empty, and an empty condition otherwise.
Piece messageCriteria(QueryWindow& query)
{
    Input& number = query.answer(query.input("fgetkey1", "留言單號", svevent::tradeno.type))
                        .lookUp({svevent::tradeno, "seeksvevent"});
    // The code has to be equal, while the name and the telephone need only contain what was typed.
    Input& customer = query.equalTo(
        asCodeCriterion(query.input("fgetkey2", "客戶代號", ctm::ctmno.type), lookups::customer), svevent::ctmno);
    Input& name = query.containedIn(query.input("getkey1", "客戶名稱", type::text(40)), svevent::ctmname);
    Input& telephone = query.containedIn(query.input("getkey2", "電　　話", type::text(40)), svevent::tel);
    // With nothing filled in there is nothing to look for.
    query.criterion([&] { return customer.isEmpty() && name.isEmpty() && telephone.isEmpty() ? Sql("0") : Sql(); });
    // The number joins the lock although it is no search condition, so that it is not combined
    // with the other three.
    lockEachOther({&number, &customer, &name, &telephone});
    return Form(1, {number, customer, name, telephone});
}

} // namespace

void service::registerMessageFinders()
{
    registerWindow(PickList{.name = "seeksvevent",
                            .caption = "留言資料查詢視窗",
                            .view = views::svevent_sv,
                            .columns = {{"留言單號", svevent::tradeno},
                                        {"留言名稱", svevent::ctmname, {}, 26},
                                        {"電話", svevent::tel},
                                        {"轉交人員", svevent::salesno},
                                        staffName,
                                        {"留言日期", svevent::tradedate},
                                        {"留言時間", svevent::tradetime, {}, 8}}});
    // The row id after the number gives records with equal numbers a fixed order.
    registerWindow(Query{.name = "svevsfmt",
                         .caption = "留言記錄查詢視窗",
                         .criteria = messageCriteria,
                         .selection = "SELECT * FROM" + Sql(svevent::table),
                         .order = listOf({svevent::tradeno, rowIdOf(svevent::table)}),
                         .resultList = "looksvev"});
    registerWindow(ResultList{.name = "looksvev",
                              .caption = "留言記錄資料瀏覽視窗",
                              .columns = {{"留言單號", svevent::tradeno},
                                          {"留言日期", svevent::tradedate},
                                          {"留言時間", svevent::tradetime, {}, 8},
                                          {"客戶名稱", svevent::ctmname, {}, 26},
                                          {"電話", svevent::tel},
                                          {"轉交人員", svevent::salesno},
                                          memoColumn("問題", svevent::askmemo, 100, 50)},
                              .result = svevent::tradeno},
                   sampleListing(svevent::table));
    // Puts question and reply side by side, each cut to 150 bytes, or 75 Chinese characters. The
    // number is not among the columns, yet it remains the result.
    registerWindow(ResultList{.name = "looksvev1",
                              .caption = "歷史客服記錄瀏覽視窗",
                              .columns = {{"留言日期", svevent::tradedate},
                                          {"留言時間", svevent::tradetime, {}, 8},
                                          memoColumn("留言", svevent::askmemo, 150, 50),
                                          {"回覆日期", svevent::svokdate},
                                          {"轉交人員", svevent::salesno},
                                          memoColumn("回覆", svevent::wksos, 150, 50)},
                              .result = svevent::tradeno,
                              .showsOnly = true},
                   sampleListing(svevent::table));
    // The message record window opens this browse by its name, passing the number of the record it
    // shows, and then moves to the record whose number comes back.
    registerWindow(Browse{.name = "looksvevbrs",
                          .caption = "留言記錄資料瀏覽",
                          .selection = "SELECT * FROM" + Sql(svevent::table),
                          .columns = {{"留言單號", svevent::tradeno},
                                      {"留言日期", svevent::tradedate},
                                      {"客戶名稱", svevent::ctmname, {}, 26},
                                      {"電話", svevent::tel},
                                      {"轉交人員", svevent::salesno},
                                      staffName},
                          .sorts = {{"留言單號", svevent::tradeno},
                                    {"留言日期", svevent::tradedate, true},
                                    {"客戶名稱", svevent::ctmname},
                                    {"轉交人員", svevent::salesno}},
                          .result = svevent::tradeno});
}

} // namespace zf
