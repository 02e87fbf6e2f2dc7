#include "master/user_fields.h"
#include "sales/slips/sales_slip.h"
#include "sales/windows.h"
#include "trade/window/document_finders.h"
#include "trade/window/header_fields.h"

namespace zf {
namespace {

ListColumns slipColumns(const ListColumn& amount)
{
    return {{"銷貨單號", outp::tradeno},
            {"銷貨日期", outp::tradedate},
            {"客戶代號", outp::ctmno},
            {"客戶名稱", ctm::ctmname},
            amount,
            {"發票號碼", outp::recpno}};
}

Piece slipCriteria(QueryWindow& query)
{
    const DocumentCriteria common(query, salesSlips(), "seekoutp", "outpcsfmt", {"銷貨單號", "查詢銷貨日期範圍 從:"});
    const auto part = [&query](const QString& name, const QString& caption, const Field& field) -> Input& {
        return query.containedIn(query.input(name, caption, field.type).phrases().width(44), field);
    };
    Input& address = part("getkey4", "送貨地址", outp::addresss);
    address.onChecked(
        [&address, &code = common.party] { expandAddressShortcut(address, lookUp(ctm::ctmno, code.value())); });

    std::vector<Pieces> rows{{common.number},    {Row{common.party, common.partySearch}},
                             {common.partyName}, {common.period},
                             {address},          {part("getkey5", "備        註", outp::remark)}};
    const bool used = settings().flag(param::slipUserFieldsModule) == '1';
    for (int index = 0; const UserField& parameters : param::slipUserFields) {
        const TextField field = outp::udfkey1.plus(index++);
        Input& input = asUserField(part(field.nameText(), QString("自定欄%1").arg(index), field), parameters);
        rows.push_back({input.visible(used && input.isVisible())});
    }
    return Form(rows);
}

Browse slipBrowse()
{
    return {.name = "lookoutpbrs",
            .caption = "客戶銷貨資料瀏覽",
            .selection = withNamesAndVouchers(salesSlips()),
            .columns = {{"銷貨單號", outp::tradeno},
                        {"銷貨日期", outp::tradedate},
                        {"客戶代號", outp::ctmno},
                        {"客戶名稱", ctm::ctmname},
                        {"帳款月份", outp::monthsec},
                        {"發票號碼", outp::recpno},
                        {"出貨庫別", outp::stno},
                        {"加值稅", &invoiceKindName, {}, 6},
                        {"幣別", outp::curtype},
                        {"匯率", outp::exrate},
                        {"金額小計", outp::amount, amountMask},
                        {"營業稅", outp::tax, amountMask},
                        {"銷貨總計", outp::tamount, amountMask},
                        {"業務代號", outp::salesno},
                        {"業務人員", sales::salesname},
                        {"傳票編號", outp::accno},
                        {"傳票日期", acc::accdate},
                        {"登入日期", acc::indate},
                        {"主要摘要", acc::memo}},
            .sorts = {{"銷貨單號", outp::tradeno},
                      {"銷貨日期", outp::tradedate, true},
                      {"客戶代號", outp::ctmno},
                      {"客戶名稱", ctm::ctmname},
                      {"帳款月份", outp::monthsec},
                      {"發票號碼", outp::recpno},
                      {"傳票編號", outp::accno},
                      {"傳票日期", acc::accdate},
                      {"登入日期", acc::indate},
                      {"主要摘要", acc::memo}},
            .result = outp::tradeno};
}

} // namespace

void selling::registerSlipFinders()
{
    const auto withTax = [](const Record& slip) { return (slip[outp::amount] + slip[outp::tax]).rounded(); };
    registerWindow(PickList{.name = "seekoutp",
                            .caption = "客戶銷貨單查詢視窗",
                            .view = views::outp_sv,
                            .columns = slipColumns({"銷貨金額", withTax, "9999999999", 10})});
    registerWindow(Query{.name = "outpsfmt",
                         .caption = "客戶銷貨查詢處理",
                         .criteria = slipCriteria,
                         .selection = ofKnownParties(salesSlips()),
                         .order = inDateOrder(salesSlips()),
                         .resultList = "lookoutp",
                         .nothingFound = "W查無此銷貨資料",
                         .okCaption = "確定",
                         .quitCaption = "取消"});
    registerWindow(ResultList{.name = "lookoutp",
                              .caption = "銷貨單據瀏覽",
                              .columns = slipColumns({"銷貨金額", outp::tamount, amountMask}),
                              .result = outp::tradeno},
                   sampleDocuments(salesSlips()));
    registerWindow(slipBrowse());
}

} // namespace zf
