/*
 * Registers the finders for placements, returns and sales on consignment: query forms, result
 * lists, browses and pick lists. A query pairs its criteria with a selection and an order and
 * names the result list that shows what was found; that list answers with the document's number.
 * Browses select through withNames(), which joins the names in SQL, whereas pick lists read
 * database views and get the customer's name through customerName(). The finders refer to each
 * other, and document windows to them, by plain strings, so a name changed here has to be changed
 * wherever it is opened.
 */
#include "consignment/documents/consignment_kinds.h"
#include "consignment/windows.h"
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "services/settings/settings.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

// The name is looked up by the row's customer code, so a list can show it although its rows bring
// no ctmname; they must contain ctmno, however. The result lists below do without this and read
// ctmname from the row itself.
ListColumn customerName()
{
    return {"客戶名稱", CellSource::lookedUp(ctm::ctmno, ctm::ctmname)};
}

/// Every document of the kind with the names of its customer, warehouse and representative, known or not.
Sql withNames(const DocumentKind& kind, const Sql& more = {})
{
    // The left joins are what keeps a document whose customer, warehouse or representative has no
    // record: it appears with that name empty, while an inner join would drop the whole document.
    // The customer's column differs by kind and is taken from it; warehouse and representative
    // have the same column in each header table. `more` is appended directly to the list of names
    // and must therefore start with its own comma, as in ", ctm.idno".
    const Table& headers = kind.headerTable();
    return "SELECT" + Sql(headers) + ".*," + listOf({ctm::ctmname, stock::stname, sales::salesname}) + more + "FROM" +
           Sql(headers) + "LEFT JOIN ctm ON" + (ctm::ctmno == headers[kind.is.party.code]) + "LEFT JOIN stock ON" +
           (stock::stno == headers[head::stno]) + "LEFT JOIN sales ON" + (sales::salesno == headers[head::salesno]);
}

/// The number, the customer's code and name and the period of the documents; a number alone is the answer.
std::function<Piece(QueryWindow&)> criteriaOf(const DocumentKind& kind, const char* pickList,
                                              DocumentCriteria::Captions captions)
{
    // The function runs when a query window is built, long after this call. It keeps `kind` by
    // reference and `pickList` as a bare pointer, so both must live as long as the registration;
    // the callers below pass string literals for the latter. The captions are copied.
    return [&kind, pickList, captions](QueryWindow& query) -> Piece {
        const DocumentCriteria common(query, kind, pickList, "outpcsfmt", captions);
        return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
    };
}

void registerQueries()
{
    // Ordered by number, with the row id as a second key, whereas the other two queries go by
    // date. Its result list "lookcab" is registered later, in registerFinders(), so the name must
    // not be needed before a query is actually run.
    registerWindow(Query{.name = "cabsfmt",
                         .caption = "客戶上櫃查詢處理",
                         .criteria = criteriaOf(placements(), "seekcabinet", {"上櫃單號", " 查詢上櫃日期範圍"}),
                         .selection = withPartyNames(placements()),
                         .order = listOf({cabinet::cabino, rowIdOf(cabinet::table)}),
                         .resultList = "lookcab",
                         .okCaption = "確定",
                         .quitCaption = "取消"});
    // Selects through ofKnownParties(), while the queries for placements and sales use
    // withPartyNames(); keep the difference in mind when copying one of these entries.
    registerWindow(Query{.name = "upobsfmt",
                         .caption = "上櫃銷退貨查詢處理",
                         .criteria = criteriaOf(consignmentReturns(), "seekupob", {"退回單號", "查詢退貨日期範圍"}),
                         .selection = ofKnownParties(consignmentReturns()),
                         .order = inDateOrder(consignmentReturns()),
                         .resultList = "lookupob",
                         .okCaption = "確定",
                         .quitCaption = "取消"});
    registerWindow(Query{.name = "upoisfmt",
                         .caption = "寄售銷貨查詢處理",
                         .criteria = criteriaOf(consignmentSales(), "seekupoi", {"寄售銷貨單", "查詢寄銷日期範圍"}),
                         .selection = withPartyNames(consignmentSales()),
                         .order = inDateOrder(consignmentSales()),
                         .resultList = "lookupoi",
                         .okCaption = "確定",
                         .quitCaption = "取消"});
    // The customer's name is read straight from the row, so the selection of the query that opens
    // this list has to supply ctm::ctmname. The column given as result is what the query hands
    // back to the return window, so it must be the key of that window's documents.
    registerWindow(ResultList{.name = "lookupob",
                              .caption = "上櫃銷退單瀏覽",
                              .columns = {{"上櫃銷退單號", upob::upno},
                                          {"建檔日期", upob::tradedate},
                                          {"形態", upob::obtype},
                                          {"客戶代號", upob::ctmno},
                                          {"客戶名稱", ctm::ctmname}},
                              .result = upob::upno},
                   sampleDocuments(consignmentReturns()));
    // Counterpart of the list above for sales, with the same demand on its selection; "upoisfmt"
    // names it as its result list.
    registerWindow(ResultList{.name = "lookupoi",
                              .caption = "寄售銷貨單瀏覽",
                              .columns = {{"寄售銷貨單號", upoi::upno},
                                          {"建檔日期", upoi::tradedate},
                                          {"客戶代號", upoi::ctmno},
                                          {"客戶名稱", ctm::ctmname}},
                              .result = upoi::upno},
                   sampleDocuments(consignmentSales()));
}

void registerBrowses()
{
    // Only a mark of exactly 1 shows as yes; 0, an empty mark or another value shows as no. The
    // lambda captures nothing, so the browse can keep it after this function has ended.
    const auto addedOrNot = [](const Record& placement) { return placement[cabinet::addmark] == 1 ? "是" : "否"; };
    // The tax number is both a column and a sort key here, but withNames() does not select it by
    // itself, hence the additional ", ctm.idno". The column for the mark is computed from the row
    // and has no field behind it, which is why it is missing among the sorts.
    registerWindow(Browse{.name = "lookcabbrs",
                          .caption = "上櫃資料瀏覽",
                          .selection = withNames(placements(), ", ctm.idno"),
                          .columns = {{"寄櫃單號", cabinet::cabino},
                                      {"上櫃日期", cabinet::datadate},
                                      {"客戶代號", cabinet::ctmno},
                                      customerName(),
                                      {"統一編號", ctm::idno},
                                      {"庫別", cabinet::stno},
                                      {"庫別名稱", stock::stname},
                                      {"業務員", cabinet::salesno},
                                      {"業務姓名", sales::salesname},
                                      {"追加", addedOrNot, {}, 4},
                                      {"總金額", cabinet::tamount, amountMask},
                                      {"總數量", cabinet::totqty, quantityMask}},
                          .sorts = {{"寄櫃單號", cabinet::cabino},
                                    {"上櫃日期", cabinet::datadate, true},
                                    {"客戶代號", cabinet::ctmno},
                                    {"客戶名稱", ctm::ctmname},
                                    {"統一編號", ctm::idno},
                                    {"庫別名稱", stock::stname},
                                    {"業務姓名", sales::salesname}},
                          .result = cabinet::cabino});
    // The names that withNames() brings are enough here. A sort by customer name uses the joined
    // ctm::ctmname, although the column shown gets its text through the lookup; the join is
    // therefore needed even where the column alone would do without it.
    registerWindow(Browse{.name = "lookupobbrs",
                          .caption = "貨品退回資料瀏覽",
                          .selection = withNames(consignmentReturns()),
                          .columns = {{"退回單號", upob::upno},
                                      {"退貨日期", upob::tradedate},
                                      {"客戶代號", upob::ctmno},
                                      customerName(),
                                      {"寄櫃單號", upob::cabino},
                                      {"庫　　別", upob::stno},
                                      {"庫別名稱", stock::stname},
                                      {"業務人員", upob::salesno},
                                      {"業務姓名", sales::salesname},
                                      {"總金額", upob::tamount, amountMask},
                                      {"總數量", upob::totqty, quantityMask},
                                      {"備註", upob::rem}},
                          .sorts = {{"退回單號", upob::upno},
                                    {"退貨日期", upob::tradedate, true},
                                    {"客戶代號", upob::ctmno},
                                    {"客戶名稱", ctm::ctmname},
                                    {"寄櫃單號", upob::cabino},
                                    {"庫別名稱", stock::stname},
                                    {"業務姓名", sales::salesname}},
                          .result = upob::upno});
    // The last column gets its text from the function invoiceKindName, applied to the row, and so
    // cannot be sorted by field. Number, slip number and placement number are all sort keys, which
    // lets a sale be found from either of the documents it is linked to.
    registerWindow(Browse{.name = "lookupoibrs",
                          .caption = "寄售銷貨資料瀏覽",
                          .selection = withNames(consignmentSales()),
                          .columns = {{"寄售銷貨單號", upoi::upno},
                                      {"建檔日期", upoi::tradedate},
                                      {"客戶代號", upoi::ctmno},
                                      customerName(),
                                      {"寄售單號", upoi::cabino},
                                      {"單據類別", upoi::tkindno},
                                      {"出貨庫別", upoi::stno},
                                      {"庫別名稱", stock::stname},
                                      {"幣別", upoi::curtype},
                                      {"匯率", upoi::exrate},
                                      {"業務人員", upoi::salesno},
                                      {"業務姓名", sales::salesname},
                                      {"金額小計", upoi::amount, amountMask},
                                      {"營業稅", upoi::tax, amountMask},
                                      {"銷貨總計", upoi::tamount, amountMask},
                                      {"銷貨單號", upoi::tradeno},
                                      {"發票號碼", upoi::recpno},
                                      {"帳款月份", upoi::monthsec},
                                      {"預收兌現日", upoi::paydate},
                                      {"應收帳款日", upoi::paymdate},
                                      {"送貨地址", upoi::addresss},
                                      {"加值稅", &invoiceKindName, {}, 6}},
                          .sorts = {{"寄售銷貨單號", upoi::upno},
                                    {"建檔日期", upoi::tradedate, true},
                                    {"客戶代號", upoi::ctmno},
                                    {"客戶名稱", ctm::ctmname},
                                    {"寄售單號", upoi::cabino},
                                    {"庫別名稱", stock::stname},
                                    {"業務姓名", sales::salesname},
                                    {"銷貨單號", upoi::tradeno},
                                    {"發票號碼", upoi::recpno},
                                    {"送貨地址", upoi::addresss}},
                          .result = upoi::upno});
}

} // namespace

void consignment::registerFinders()
{
    // The order of these registrations is free as long as names are resolved on opening: the
    // queries already name pick lists and a result list that follow further down.
    registerQueries();
    registerBrowses();
    // Serves several places: the number fields of placements, the reference to a placement in
    // returns and sales, and the criteria of "cabsfmt". A change of its columns shows in each of
    // them.
    registerWindow(PickList{.name = "seekcabinet",
                            .caption = "寄櫃瀏覽視窗",
                            .view = views::cabinet_sv,
                            .columns = {{"上櫃單號", cabinet::cabino},
                                        {"上櫃日期", cabinet::datadate},
                                        {"客戶代號", cabinet::ctmno},
                                        customerName(),
                                        {"出庫倉庫", cabinet::stno}}});
    // Opened from the return window's number field and from the criteria of "upobsfmt".
    registerWindow(PickList{
        .name = "seekupob",
        .caption = "上櫃退貨查詢",
        .view = views::upob_sv,
        .columns = {{"退回單號", upob::upno}, {"日期", upob::tradedate}, {"客戶代號", upob::ctmno}, customerName()}});
    // Shows the sales slip's number as well, so that a sale can be recognised by the slip that was
    // drawn for it on saving.
    registerWindow(PickList{.name = "seekupoi",
                            .caption = "寄售銷貨資料查詢",
                            .view = views::upoi_sv,
                            .columns = {{"寄售銷貨單號", upoi::upno},
                                        {"建檔日期", upoi::tradedate},
                                        {"客戶代號", upoi::ctmno},
                                        customerName(),
                                        {"銷貨單號", upoi::tradeno}}});
    // Has two users: the query "cabsfmt" and fetchPlacement() in the sale window, which passes a
    // listing of its own and reads cabino from the chosen row. Both have to select ctm::ctmname
    // along with the placement's columns. The sample is a function, so its select over the whole
    // table runs when a sample is asked for and not at registration.
    registerWindow(ResultList{.name = "lookcab",
                              .caption = "上櫃單據瀏覽",
                              .columns = {{"上櫃單號", cabinet::cabino},
                                          {"上櫃日期", cabinet::datadate},
                                          {"客戶代號", cabinet::ctmno},
                                          {"客戶名稱", ctm::ctmname},
                                          {"出貨倉庫", cabinet::stno}},
                              .result = cabinet::cabino},
                   {.sample = [] { return Opening{.argument = Listing(db().select(cabinet::table, {}, {}))}; }});
}

} // namespace zf
