/*
 * Registers the windows for finding returns, under the names by which other windows open them. The
 * pick list serves the return number, the query passes its selection to a result list, and the
 * browse window shows returns with their totals. One more list shows sales slips, for taking their
 * lines over into a return. The columns and criteria for returns are built from the shared
 * description of that document.
 */
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sales/windows.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

// The amount column differs by window: the pick list shows `tamount`, the result list `amount`.
ListColumns returnColumns(const ListColumn& amount)
{
    return documentColumns(salesReturns(), "退貨", amount);
}

Piece returnCriteria(QueryWindow& query)
{
    // Creates the inputs and ties them to the query; the form below only places them.
    const DocumentCriteria common(query, salesReturns(), "seekoutpback", "outpcsfmt",
                                  {"退貨單號", "查詢退貨日期範圍 從:"});
    return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
}

} // namespace

void selling::registerReturnFinders()
{
    registerWindow(PickList{.name = "seekoutpback",
                            .caption = "客戶退貨單查詢視窗",
                            .view = views::outpback_sv,
                            .columns = returnColumns({"銷貨金額", outback::tamount, amountMask})});
    // `resultList` must name a registered window, here the one that follows.
    registerWindow(Query{.name = "outpbacksfmt",
                         .caption = "客戶退貨查詢處理",
                         .criteria = returnCriteria,
                         .selection = ofKnownParties(salesReturns()),
                         .order = inDateOrder(salesReturns()),
                         .resultList = "lookoutpback",
                         .okCaption = "確定",
                         .quitCaption = "取消"});
    registerWindow(ResultList{.name = "lookoutpback",
                              .caption = "退貨單據瀏覽",
                              .columns = returnColumns({"銷貨金額", outback::amount, amountMask}),
                              .result = outback::tradeno},
                   sampleDocuments(salesReturns()));
    // The return window opens this with the slips of one customer; the chosen slip number comes
    // back as the key.
    registerWindow(ResultList{.name = "lookoutp1",
                              .caption = "銷貨單據瀏覽",
                              .columns = {{"銷貨單號", outp::tradeno},
                                          {"銷貨日期", outp::tradedate},
                                          {"客戶代號", outp::ctmno},
                                          {"客戶名稱", ctm::ctmname},
                                          {"銷貨金額", outp::tamount, amountMask},
                                          {"發票號碼", outp::recpno}},
                              .result = outp::tradeno},
                   sampleDocuments(salesSlips()));
    registerWindow(documentBrowse(salesReturns(), {.name = "lookoutbbrs",
                                                   .caption = "客戶銷貨退回資料瀏覽",
                                                   .document = "銷退",
                                                   .total = "銷貨總計",
                                                   .extra = Browse::Sort{"出貨單號", outback::otradeno}}));
}

} // namespace zf
