#include "purchasing/purchase_documents.h"
#include "purchasing/purchasing_windows.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

struct Words {
    const DocumentKind& kind;
    QString document;
    QString total;
    QString period;
};

ListColumns documentColumns(const Words& words)
{
    const TextField number = words.kind.key();
    return {{words.document + "單號", number},
            {words.document + "日期", words.kind.is.date},
            {"廠商代號", words.kind.headerTable()[words.kind.is.party.code]},
            {"廠商名稱", sup::supname},
            {words.total, words.kind.headerTable()[head::tamount], amountMask},
            {"發票號碼", words.kind.headerTable()[head::recpno]}};
}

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
    registerWindow(Query{
        .name = query,
        .caption = queryCaption,
        .criteria = [&kind, pickList, words](QueryWindow& window) { return criteria(window, kind, pickList, words); },
        .selection = withPartyNames(kind),
        .order = inDateOrder(kind),
        .resultList = resultList,
        .okCaption = "確定",
        .quitCaption = "取消"});
    registerWindow(
        ResultList{
            .name = resultList, .caption = resultCaption, .columns = documentColumns(words), .result = kind.key()},
        sampleDocuments(kind));
}

/// `extra` comes before the voucher's columns, and can be sorted by.
Browse documentBrowse(const char* name, const char* caption, const DocumentKind& kind, const QString& document,
                      std::optional<Browse::Sort> extra)
{
    const Table& table = kind.headerTable();
    ListColumns columns{{document + "單號", kind.key()},
                        {document + "日期", kind.is.date},
                        {"廠商代號", table[kind.is.party.code]},
                        {"廠商名稱", sup::supname},
                        {"帳款月份", table[head::monthsec]},
                        {"發票號碼", table[head::recpno]},
                        {"出貨庫別", table[head::stno]},
                        {"加值稅", &invoiceKindName, {}, 6},
                        {"幣別", table[head::curtype]},
                        {"匯率", table[head::exrate]},
                        {"金額小計", table[head::amount], amountMask},
                        {"營業稅", table[head::tax], amountMask},
                        {document + "總計", table[head::tamount], amountMask},
                        {"業務代號", table[head::salesno]},
                        {"業務人員", sales::salesname}};
    std::vector<Browse::Sort> sorts{{document + "單號", kind.key()},         {document + "日期", kind.is.date, true},
                                    {"廠商代號", table[kind.is.party.code]}, {"廠商名稱", sup::supname},
                                    {"帳款月份", table[head::monthsec]},     {"發票號碼", table[head::recpno]}};
    if (extra) {
        columns.push_back({extra->caption, extra->field});
        sorts.push_back(*extra);
    }
    const std::vector<std::pair<QString, Field>> voucher{{"傳票編號", table[head::accno]},
                                                         {"傳票日期", acc::accdate},
                                                         {"登入日期", acc::indate},
                                                         {"主要摘要", acc::memo}};
    for (const auto& [heading, field] : voucher) {
        columns.push_back({heading, field});
        sorts.push_back({heading, field, field.type.kind == Value::Kind::Date});
    }
    return {.name = name,
            .caption = caption,
            .selection = withNamesAndVouchers(kind),
            .columns = columns,
            .sorts = sorts,
            .result = kind.key()};
}

} // namespace

void purchasing::registerPurchaseFinders()
{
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
    registerWindow(documentBrowse("lookinpbrs", "廠商進貨資料瀏覽", purchases(), "進貨", std::nullopt));
    registerWindow(documentBrowse("lookinpbbrs", "廠商進貨退回資料瀏覽", purchaseReturns(), "進退",
                                  Browse::Sort{"進貨單號", inpback::otradeno}));
}

} // namespace zf
