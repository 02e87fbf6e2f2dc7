/*
 * Sets up the windows for finding receipts and payments: for each side a pick list, a query form,
 * the list of its results and a browse window. registerFinders builds all four from one
 * FinderTexts, which supplies their names, captions and tables. The windows refer to each other by
 * name: the criteria of the query are given the pick list, and the query names the list that shows
 * its results. Both sides address their header fields through cashin and bind them to their own
 * table.
 */
#include "accounts/windows.h"
#include "framework/finders/finders.h"
#include "trade/rules/settlement.h"
#include "trade/window/document_finders.h"

namespace zf {
namespace {

/// What the finders of receipts and payments call things.
struct FinderTexts {
    // Supplies the header table and the party, from which the selections and columns below are
    // built.
    const WriteOffSide& side;
    // The pick list reads this view, whereas the query and the browse window build their own
    // SELECT.
    View seekView;
    /// Kept by the fields that open it.
    const char* pickList;
    QString pickListCaption;
    // The name the query form is registered under; resultList and browse are such names too.
    QString query;
    QString queryCaption;
    /// Empty for a side without a party search.
    QString partySearch;
    // Used twice, by the query to say where its results go and by the result list to register
    // itself, so the two can't drift apart.
    QString resultList;
    QString resultListCaption;
    QString resultNumber;
    QString browse;
    QString browseCaption;
    // The wording of this and the next two differs by side, while the columns beneath them are the
    // same fields.
    QString cashCaption;
    QString prepayCaption;
    QString chequeDateCaption;
};

const FinderTexts receiptFinders{.side = receipts(),
                                 .seekView = views::cashin_sv,
                                 .pickList = "seekcashin",
                                 .pickListCaption = "收款沖帳查詢",
                                 .query = "cashinsfmt",
                                 .queryCaption = "收款沖帳查詢處理",
                                 .partySearch = "outpcsfmt",
                                 .resultList = "lookcashin",
                                 .resultListCaption = "收款沖帳瀏覽視窗",
                                 .resultNumber = "收款單號",
                                 .browse = "lookcashibrs",
                                 .browseCaption = "應收沖帳資料瀏覽",
                                 .cashCaption = "本次收現",
                                 .prepayCaption = "預收",
                                 .chequeDateCaption = "收票日期"};

// Leaves partySearch out, so it is empty and the query form withdraws that control.
const FinderTexts paymentFinders{.side = payments(),
                                 .seekView = views::cashout_sv,
                                 .pickList = "seekcashout",
                                 .pickListCaption = "付款沖帳查詢",
                                 .query = "cashoutsfmt",
                                 .queryCaption = "付款沖帳查詢處理",
                                 .resultList = "lookcashout",
                                 .resultListCaption = "付款沖帳瀏覽視窗",
                                 .resultNumber = "付款單號",
                                 .browse = "lookcashobrs",
                                 .browseCaption = "應付沖帳資料瀏覽",
                                 .cashCaption = "本次付現",
                                 .prepayCaption = "預付金額",
                                 .chequeDateCaption = "付票日期"};

/// "客  戶  名  稱"
QString spacedOut(const QString& caption)
{
    // Puts two spaces between neighbouring characters and none at the ends, so a caption of four
    // characters gets three gaps. An empty caption stays empty.
    QStringList characters;
    for (const QChar character : caption)
        characters << character;
    return characters.join("  ");
}

/// Those of parties not on file are left out.
Sql ofKnownParties(const FinderTexts& texts)
{
    const Table& headers = *texts.side.header.table;
    const Party& party = texts.side.party;
    // The inner JOIN is what leaves them out: a header whose code matches no party yields no row.
    // The browse window uses a LEFT JOIN instead and keeps such headers.
    return Sql("SELECT") + headers + ".*," + party.name + "FROM" + headers + "JOIN" + party.table + "ON" +
           (party.code == headers[party.code]);
}

ListColumns listColumns(const FinderTexts& texts, const QString& number, const QString& amount)
{
    const Table& headers = *texts.side.header.table;
    const Party& party = texts.side.party;
    // Shared by the pick list and the result list, which differ just in the headings of the number
    // and the amount. ofKnownParties takes the name from the party table, while the code comes
    // along with the header's own columns.
    return {{number, headers[cashin::cashino]},
            {"沖帳日期", headers[cashin::datadate]},
            {party.word + "代號", party.code},
            {spacedOut(party.word + "名稱"), party.name},
            {amount, headers[cashin::totpay], amountMask}};
}

void registerFinders(const FinderTexts& texts)
{
    const WriteOffSide& side = texts.side;
    const Table& headers = *side.header.table;
    // The field is declared for cashin; indexing the side's table with it gives the same field of
    // cashout for payments.
    const TextField key = headers[cashin::cashino];
    registerWindow(PickList{.name = texts.pickList,
                            .caption = texts.pickListCaption,
                            .view = texts.seekView,
                            .columns = listColumns(texts, "沖款單號", "沖抵帳款額")});

    // Called with a query window, after registerFinders has returned. The key is therefore
    // captured by value, and texts by reference, which holds because both FinderTexts are
    // constants at namespace level. The side is read from texts again for the same reason.
    const auto criteria = [&texts, key](QueryWindow& query) -> Piece {
        const WriteOffSide& side = texts.side;
        // Makes the controls for number, party and period in the query window; the form returned
        // below only arranges them.
        const DocumentCriteria common(query,
                                      {*side.header.table, key, side.party, (*side.header.table)[cashin::datadate]},
                                      texts.pickList, texts.partySearch, {"沖帳單號", "查詢沖帳日期範圍 從:"});
        // Receipts name a party search and get a tooltip made from the party's word; payments name
        // none. The form lists the control in both cases, so it has to be withdrawn here.
        if (texts.partySearch.isEmpty())
            common.partySearch.withdraw();
        else
            common.partySearch.tip(side.party.word + "資料查詢");
        return Form{{common.number}, {Row{common.party, common.partySearch}}, {common.partyName}, {common.period}};
    };
    // Sorted by date and then number, with the row id last to settle ties, so that equal entries
    // come in a definite order.
    registerWindow(Query{.name = texts.query,
                         .caption = texts.queryCaption,
                         .criteria = criteria,
                         .selection = ofKnownParties(texts),
                         .order = listOf({headers[cashin::datadate], key, rowIdOf(headers)}),
                         .resultList = texts.resultList});
    // Picking a row gives back the write-off's number, as in the browse window.
    registerWindow(ResultList{.name = texts.resultList,
                              .caption = texts.resultListCaption,
                              .columns = listColumns(texts, texts.resultNumber, "沖帳金額"),
                              .result = key});

    const Party& party = side.party;
    // Both LEFT JOINs keep write-offs that have no party on file or no voucher in acc; their
    // joined columns are then null. The second condition on accno has to stay in the ON: in a
    // WHERE it would drop each write-off without a voucher.
    const Sql vouchers = Sql("SELECT") + headers + ".*," + listOf({party.name, acc::accdate, acc::indate, acc::memo}) +
                         "FROM" + headers + "LEFT JOIN" + party.table + "ON" + (party.code == headers[party.code]) +
                         "LEFT JOIN acc ON" + (acc::accno == headers[cashin::accno] && acc::accno != "");
    // Gives the money columns the common mask. It captures headers by reference, which is enough
    // because it is called just while the column list is being built.
    const auto amount = [&headers](const QString& caption, const DecimalField& field) {
        return ListColumn{caption, headers[field], amountMask};
    };
    // The columns show the header's amounts, cheque details and voucher fields together, so a
    // write-off can be found by its cheque or voucher number as well as by its own. The party,
    // cash, prepayment and cheque date headings follow the side.
    registerWindow(Browse{.name = texts.browse,
                          .caption = texts.browseCaption,
                          .selection = vouchers,
                          .columns = {{"沖帳單號", key},
                                      {"沖帳日期", headers[cashin::datadate]},
                                      {party.word + "代號", party.code},
                                      {party.word + "名稱", party.name},
                                      {"帳款月份", headers[cashin::monthsec]},
                                      {"幣別", headers[cashin::curtype]},
                                      {"匯率", headers[cashin::exrate]},
                                      amount(texts.cashCaption, cashin::cashpay),
                                      amount("期票", cashin::checkpay),
                                      amount("折讓", cashin::dispay),
                                      amount(texts.prepayCaption, cashin::prepay),
                                      amount("退貨", cashin::backpay),
                                      amount("沖帳總計", cashin::totpay),
                                      {"支票號碼", headers[cashin::checkno]},
                                      {texts.chequeDateCaption, headers[cashin::paydate]},
                                      {"兌現日期", headers[cashin::cashdate]},
                                      {"付款銀行", headers[cashin::paybank]},
                                      {"預估兌現天數", headers[cashin::cashday]},
                                      {"預估兌現日", headers[cashin::pcashdate]},
                                      {"外地", headers[cashin::outplace]},
                                      {"傳票編號", headers[cashin::accno]},
                                      {"傳票日期", acc::accdate},
                                      {"登入日期", acc::indate},
                                      {"主要摘要", acc::memo}},
                          .sorts = {{"沖帳單號", key},
                                    {"沖帳日期", headers[cashin::datadate], true},
                                    {party.word + "代號", party.code},
                                    {party.word + "名稱", party.name},
                                    {"帳款月份", headers[cashin::monthsec]},
                                    {"支票號碼", headers[cashin::checkno]},
                                    {"傳票編號", headers[cashin::accno]},
                                    {"傳票日期", acc::accdate, true},
                                    {"登入日期", acc::indate, true},
                                    {"主要摘要", acc::memo}},
                          .result = key,
                          .searchCaption = "速        查"});
}

} // namespace

void accounts::registerWriteOffFinders()
{
    // The two sides use different window names, so neither registration gets in the way of the
    // other.
    registerFinders(receiptFinders);
    registerFinders(paymentFinders);
}

} // namespace zf
