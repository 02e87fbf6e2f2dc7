#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "sales/windows.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

ListColumns returnColumns(const ListColumn& amount)
{
    return {{"退貨單號", outback::tradeno},
            {"退貨日期", outback::tradedate},
            {"客戶代號", outback::ctmno},
            {"客戶名稱", ctm::ctmname},
            amount,
            {"發票號碼", outback::recpno}};
}

Piece returnCriteria(QueryWindow& query)
{
    const DocumentCriteria common(query, salesReturns(), "seekoutpback", "outpcsfmt",
                                  {"退貨單號", "查詢退貨日期範圍 從:"});
    return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
}

Browse returnBrowse()
{
    return {.name = "lookoutbbrs",
            .caption = "客戶銷貨退回資料瀏覽",
            .selection = withNamesAndVouchers(salesReturns()),
            .columns = {{"銷退單號", outback::tradeno},
                        {"銷退日期", outback::tradedate},
                        {"客戶代號", outback::ctmno},
                        {"客戶名稱", ctm::ctmname},
                        {"帳款月份", outback::monthsec},
                        {"發票號碼", outback::recpno},
                        {"出貨庫別", outback::stno},
                        {"加值稅", &invoiceKindName, {}, 6},
                        {"幣別", outback::curtype},
                        {"匯率", outback::exrate},
                        {"金額小計", outback::amount, amountMask},
                        {"營業稅", outback::tax, amountMask},
                        {"銷貨總計", outback::tamount, amountMask},
                        {"業務代號", outback::salesno},
                        {"業務人員", sales::salesname},
                        {"出貨單號", outback::otradeno},
                        {"傳票編號", outback::accno},
                        {"傳票日期", acc::accdate},
                        {"登入日期", acc::indate},
                        {"主要摘要", acc::memo}},
            .sorts = {{"銷退單號", outback::tradeno},
                      {"銷退日期", outback::tradedate, true},
                      {"客戶代號", outback::ctmno},
                      {"客戶名稱", ctm::ctmname},
                      {"帳款月份", outback::monthsec},
                      {"發票號碼", outback::recpno},
                      {"出貨單號", outback::otradeno},
                      {"傳票編號", outback::accno},
                      {"傳票日期", acc::accdate, true},
                      {"登入日期", acc::indate, true},
                      {"主要摘要", acc::memo}},
            .result = outback::tradeno};
}

} // namespace

void selling::registerReturnFinders()
{
    registerWindow(PickList{.name = "seekoutpback",
                            .caption = "客戶退貨單查詢視窗",
                            .view = views::outpback_sv,
                            .columns = returnColumns({"銷貨金額", outback::tamount, amountMask})});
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
    registerWindow(returnBrowse());
}

} // namespace zf
