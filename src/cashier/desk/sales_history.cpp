#include "cashier/desk/desk.h"

#include "core/big5.h"
#include "data/database.h"
#include "framework/finders/finders.h"
#include "schema/master_tables.h"
#include "schema/trade_tables.h"

namespace zf::cashier {
namespace {

/// Each stored line of the customer with its slip's invoice and tax number and its goods' name, lines whose slip or
/// goods are gone included.
Sql historyOf(const QString& customer)
{
    const Sql today = settings().on(param::cashierHistoryTodayOnly) ? opitem::tradedate == workingDate() : Sql();
    return Sql("SELECT opitem.ctmno, opitem.rem, opitem.goodno, opitem.tradeno, opitem.tradedate, opitem.line_no,"
               " opitem.tradeqty, opitem.saleprice, outp.idno, outp.recpno, goods.goodname"
               " FROM opitem LEFT JOIN outp ON outp.tradeno = opitem.tradeno"
               " LEFT JOIN goods ON goods.goodno = opitem.goodno") +
           where(opitem::ctmno == customer && today);
}

QString shownName(const Record& line)
{
    const QString name = line[goods::goodname];
    if (!settings().on(param::cashierHistoryShowsCode) || name.isEmpty())
        return name;
    return big5::left(line[opitem::goodno].trimmed() + " " + name.trimmed(), goods::goodname.type.width);
}

} // namespace

void showSalesHistory(Window& opener, const QString& customer)
{
    Listing lines(historyOf(customer), listOf({Sql(opitem::tradeno), Sql(opitem::line_no), rowIdOf(opitem::table)}));
    if (!lines.row(0))
        return void(msgbox("S 目前尚無歷史資料"));
    showResults(opener, "lookoutph", std::move(lines));
}

void registerSalesHistory()
{
    registerWindow(ResultList{
        .name = "lookoutph",
        .caption = "客戶歷史銷售瀏覽視窗",
        .columns = {{"銷貨單號", opitem::tradeno},
                    {"銷貨日期", opitem::tradedate},
                    {"發票號碼", outp::recpno},
                    {"統一編號", outp::idno},
                    {"貨品名稱", &shownName, {}, goods::goodname.type.width},
                    {"備註", opitem::rem},
                    {"數量", opitem::tradeqty, &quantityMask},
                    {"單價", opitem::saleprice, &priceMask},
                    {.caption = "小計",
                     .source =
                         [](const Record& line) {
                             return (line[opitem::tradeqty] * line[opitem::saleprice]).rounded(amountDecimals());
                         },
                     .mask = &amountMask,
                     .chooses = false}},
        .result = opitem::tradeno,
    });
}

} // namespace zf::cashier
