/*
 * Registers the lists through which a user finds a quotation or an earlier quoted price. The query
 * "quosfmt" gathers criteria and names "lookquot" as the list for its results, while "seekquot"
 * and "lookquotbrs" are windows of their own. The picking lists share their columns through
 * quotationColumns, and the result list and the browse window both return the quotation number.
 * The names given here are the ones other windows open by, so a name must change on both sides.
 */
#include "sales/quotations/quotation.h"
#include "sales/windows.h"
#include "trade/rules/pricing.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

// The first five columns are common to both lists; the caller supplies only the sixth, such as the
// sales code or the validity.
ListColumns quotationColumns(const ListColumn& last)
{
    return {{"報價單號", quot::quotno},
            {"報價日期", quot::datadate},
            {"客戶代號", quot::ctmno},
            {"客戶名稱", ctm::ctmname},
            {"報價金額", quot::tamount, amountMask},
            last};
}

Piece quotationCriteria(QueryWindow& query)
{
    // The inputs are created on the query window by this object; the form below only arranges
    // them.
    const DocumentCriteria common(query, quotations(), "seekquot", "outpcsfmt", {"報價單號", "查詢報價日期範圍 從:"});
    return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
}

ListColumns browseColumns()
{
    // Passed as a function, so registering the window does not itself ask for the right. The three
    // cost and profit columns share it.
    const Condition costs = [] { return session().userMaySeeCosts(); };
    return {{"報價單號", quot::quotno},
            {"報價日期", quot::datadate},
            {"客戶代號", quot::ctmno},
            {"客戶名稱", ctm::ctmname},
            {"有效日期", quot::vaidity},
            {"付款方式", quot::payment},
            {"幣別", quot::curtype},
            {"匯率NT$", quot::exrate},
            {"稅別", &invoiceKindName, {}, 6},
            {"報價小計", quot::amount, amountMask},
            {"稅金", quot::tax, amountMask},
            {"合計", quot::tamount, amountMask},
            {"成本小計", quot::totcost, amountMask, 0, costs},
            {"毛利", quot::totprofit, amountMask, 0, costs},
            {"毛利率", quot::prate, {}, 0, costs}};
}

} // namespace

void selling::registerQuotationFinders()
{
    registerWindow(PickList{.name = "seekquot",
                            .caption = "客戶報價查詢視窗",
                            .view = views::quot_sv,
                            .columns = quotationColumns({"業務代號", quot::salesno})});
    registerWindow(Query{.name = "quosfmt",
                         .caption = "客戶報價查詢處理",
                         .criteria = quotationCriteria,
                         .selection = ofKnownParties(quotations()),
                         .order = inDateOrder(quotations()),
                         .resultList = "lookquot"});
    registerWindow(ResultList{.name = "lookquot",
                              .caption = "報價單據瀏覽",
                              .columns = quotationColumns({"有效日期", quot::vaidity}),
                              .result = quot::quotno},
                   sampleDocuments(quotations()));
    registerWindow(Browse{.name = "lookquotbrs",
                          .caption = "客戶報價資料瀏覽",
                          .selection = withPartyNames(quotations()),
                          .columns = browseColumns(),
                          .sorts = {{"報價單號", quot::quotno},
                                    {"報價日期", quot::datadate, true},
                                    {"客戶代號", quot::ctmno},
                                    {"客戶名稱", ctm::ctmname}},
                          .result = quot::quotno});

    // The captions go by position, so their order has to match the columns of the history list.
    registerPriceHistoryList({.name = "lookcqpri",
                              .caption = "客戶最近報價單價",
                              .history = quotationHistory,
                              .lines = qitem::table,
                              .number = qitem::quotno,
                              .captions = {"報價日期", "報價單號", "客戶代號", "客戶名稱", "報價單價"}});
}

} // namespace zf
