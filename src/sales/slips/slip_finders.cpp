/*
 * Registers the windows through which a stored sales slip is found: a pick list, a query form, the
 * list of its results and a browser. The query `outpsfmt` takes its form from slipCriteria and
 * names `lookoutp` as the list for its matches, which in turn yields the number of the chosen
 * slip. The pick list and the result list share their columns through slipColumns and differ there
 * in the amount alone.
 */
#include "master/user_fields.h"
#include "sales/slips/sales_slip.h"
#include "sales/windows.h"
#include "trade/window/document_finders.h"
#include "trade/window/header_fields.h"

namespace zf {
namespace {

ListColumns slipColumns(const ListColumn& amount)
{
    return documentColumns(salesSlips(), "銷貨", amount);
}

Piece slipCriteria(QueryWindow& query)
{
    const DocumentCriteria common(query, salesSlips(), "seekoutp", "outpcsfmt", {"銷貨單號", "查詢銷貨日期範圍 從:"});
    const auto part = [&query](const QString& name, const QString& caption, const Field& field) -> Input& {
        return query.containedIn(query.input(name, caption, field.type).phrases().width(44), field);
    };
    Input& address = part("getkey4", "送貨地址", outp::addresss);
    // The customer code is read at the time of the check, not when the form is built, so the
    // shortcut is looked up for the customer then in the query.
    address.onChecked(
        [&address, &code = common.party] { expandAddressShortcut(address, lookUp(ctm::ctmno, code.value())); });

    std::vector<Pieces> rows{{common.number},    {Row{common.party, common.partySearch}},
                             {common.partyName}, {common.period},
                             {address},          {part("getkey5", "備        註", outp::remark)}};
    const bool used = settings().on(param::slipUserFieldsModule);
    for (int index = 0; const UserField& parameters : param::slipUserFields) {
        // The first pass takes udfkey1 itself and leaves index at 1, so the next line captions it
        // 自定欄1. The increment has to stay ahead of the caption.
        const TextField field = outp::udfkey1.plus(index++);
        Input& input = asUserField(part(field.nameText(), QString("自定欄%1").arg(index), field), parameters);
        // With the module off the rows are still added, but hidden. With it on, an input that is
        // already invisible stays so.
        rows.push_back({input.visible(used && input.isVisible())});
    }
    return Form(rows);
}

} // namespace

void selling::registerSlipFinders()
{
    // Works the total out from its two parts: 1000 with a tax of 50 shows as 1050. The result list
    // below shows the stored tamount instead.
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
    // Its voucher dates sort by the calendar, as the return's do not.
    registerWindow(documentBrowse(salesSlips(), {.name = "lookoutpbrs",
                                                 .caption = "客戶銷貨資料瀏覽",
                                                 .document = "銷貨",
                                                 .total = "銷貨總計",
                                                 .voucherDatesAsShown = false}));
}

} // namespace zf
