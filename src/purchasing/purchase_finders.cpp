/*
 * Registers the windows that find stored purchases and returns. Both kinds go through
 * registerFinders, which makes a pick list, a query and a result list from one set of words, so
 * their columns agree. The query leads to its result list by name. A second list of purchases and
 * two browse windows follow.
 */
#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

// The captions that differ between purchases and returns. The kind is held by reference, so it
// must outlive every copy; purchases() and purchaseReturns() return objects that last as long as
// the program.
struct Words {
    const DocumentKind& kind;
    QString document;
    QString total;
    QString period;
};

// Calls the shared function of the same name and adds the total, read from the header table of
// this kind.
ListColumns documentColumns(const Words& words)
{
    return documentColumns(words.kind, words.document,
                           {words.total, words.kind.headerTable()[head::tamount], amountMask});
}

// DocumentCriteria makes the fields for the query, and the form only places them: the supplier
// stands in one row with its search, the others each have their own.
Piece criteria(QueryWindow& query, const DocumentKind& kind, const char* pickList, const Words& words)
{
    const DocumentCriteria common(query, kind, pickList, "supssfmt", {words.document + "單號", words.period});
    return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
}

void registerFinders(const Words& words, const char* pickList, const char* pickCaption, const char* query,
                     const char* queryCaption, const char* resultList, const char* resultCaption, const View& seekView)
{
    const DocumentKind& kind = words.kind;
    registerWindow(
        PickList{.name = pickList, .caption = pickCaption, .view = seekView, .columns = documentColumns(words)});
    // The words are copied into the criteria, because the caller's may be a temporary that is gone
    // when the window opens. The kind itself is static and may be held by reference.
    registerWindow(Query{
        .name = query,
        .caption = queryCaption,
        .criteria = [&kind, pickList, words](QueryWindow& window) { return criteria(window, kind, pickList, words); },
        .selection = withPartyNames(kind),
        .order = inDateOrder(kind),
        .resultList = resultList,
        .okCaption = "確定",
        .quitCaption = "取消"});
    // Must carry the same name as the query's resultList above, or the query would point to a
    // window that this function does not register.
    registerWindow(
        ResultList{
            .name = resultList, .caption = resultCaption, .columns = documentColumns(words), .result = kind.key()},
        sampleDocuments(kind));
}

} // namespace

void purchasing::registerPurchaseFinders()
{
    // Kept in a variable because the list for returns to copy from needs the same columns.
    const Words purchased{purchases(), "進貨", "進貨金額", "查詢進貨日期範圍 從:"};
    registerFinders(purchased, "seekinp", "廠商進貨單查詢視窗", "inpsfmt", "廠商進貨查詢處理", "lookinp",
                    "進貨單據瀏覽", views::inp_sv);
    registerFinders({purchaseReturns(), "退貨", "退貨金額", "查詢進退日期範圍 從:"}, "seekibp", "廠商退貨單查詢視窗",
                    "ibpsfmt", "廠商退貨查詢處理", "lookibp", "退貨單據瀏覽", views::inpback_sv);
    // A supplier's purchases, for a return to copy.
    registerWindow(ResultList{.name = "lookinp1",
                              .caption = "進貨單據瀏覽",
                              .columns = documentColumns(purchased),
                              .result = inp::tradeno},
                   sampleDocuments(purchases()));
    registerWindow(documentBrowse(
        purchases(), {.name = "lookinpbrs", .caption = "廠商進貨資料瀏覽", .document = "進貨", .total = "進貨總計"}));
    // Unlike the browse of purchases, this one can also be sorted by the number of the purchase
    // that a return goes back to.
    registerWindow(documentBrowse(purchaseReturns(), {.name = "lookinpbbrs",
                                                      .caption = "廠商進貨退回資料瀏覽",
                                                      .document = "進退",
                                                      .total = "進退總計",
                                                      .extra = Browse::Sort{"進貨單號", inpback::otradeno}}));
}

} // namespace zf
