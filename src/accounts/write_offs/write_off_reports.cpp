/*
 * Builds the printed voucher of a stored write-off, and recalculates from the stored lines what
 * write-offs leave on documents and returns. Receipts and payments share the same functions; a
 * WriteOffPrintTexts, with the WriteOffSide it refers to, supplies the tables, fields and captions
 * that differ. The voucher is a flat list of text rows, so titles, headings, lines and totals all
 * pass through addRow. Both rebuilds reset a whole range first and then write the values found in
 * the lines, which is why they belong inside one transaction.
 */
#include "accounts/write_offs/write_off_reports.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

// Every column is text, because headings, dates and formatted amounts share the same columns from
// row to row.
constexpr TextField column1{"field01", type::text(20)};
constexpr TextField column2{"field02", type::text(20)};
constexpr TextField column3{"field03", type::text(20)};
constexpr TextField column4{"field04", type::text(20)};
constexpr TextField column5{"field05", type::text(20)};
constexpr TextField column6{"field06", type::text(20)};
constexpr TextField column7{"field07", type::text(20)};
constexpr TextField column8{"field08", type::text(20)};
const Shape voucherShape{column1, column2, column3, column4, column5, column6, column7, column8};
const std::array<TextField, 6> cells{column1, column2, column3, column4, column5, column6};

/// Amounts on the voucher are whole numbers, after the firm's decimals.
Decimal whole(Decimal amount)
{
    // The two steps can differ from rounding once. With two decimals and halves rounded up, 10.496
    // becomes 10.50 and then 11, while rounding straight to a whole number would give 10.
    return amount.rounded(amountDecimals()).rounded(0);
}

QString amountText(Decimal amount)
{
    // Padded on the left to ten characters so that amounts line up inside a text column: 1234 gets
    // six spaces before it. A longer number is not cut.
    return whole(amount).toString(0).rightJustified(10);
}

void addRow(Records& rows, const QStringList& texts, const QString& mark = {})
{
    Record& row = rows.append();
    // A shorter list leaves the remaining cells unset, as the title rows do with their single
    // text. The bound also keeps a list longer than the cells from indexing past them.
    for (int index = 0; index < std::min<int>(texts.size(), cells.size()); ++index)
        row.set(cells[index], texts[index]);
    row.set(column8, mark);
}

QString dateText(const Record& document, const Field& date)
{
    // A number whose document is not found prints no date.
    return document.isStored() ? formatDate(document[DateField(date)]) : QString();
}

} // namespace

const WriteOffPrintTexts& receiptPrint()
{
    // Built on the first call and shared afterwards. The order of the headings must match the
    // order in which writeOffVoucher passes its texts to addRow.
    static const WriteOffPrintTexts texts{
        .side = receipts(),
        .layout = "rpcashin",
        .partyCodeName = "cCtmno",
        .partyNameName = "cCtmname",
        .settledTitle = "銷貨資料",
        .settledHeadings = {"銷貨單號", "銷貨日期", "銷貨金額", "未收款金額", "本筆折讓金額", "沖帳總額(含折讓)"},
        .offsetHeadings = {"退貨單號", "退貨日期", "退貨金額", "出貨單號", "訂單單號"},
        .offsetOrder = outback::salcno};
    return texts;
}

const WriteOffPrintTexts& paymentPrint()
{
    static const WriteOffPrintTexts texts{
        .side = payments(),
        .layout = "rpcashout",
        .partyCodeName = "csupno",
        .partyNameName = "csupname",
        .settledTitle = "進貨資料",
        .settledHeadings = {"進貨單號", "進貨日期", "進貨金額", "目前未付額", "本筆折讓金額", "沖帳總額(含折讓)"},
        .offsetHeadings = {"退貨單號", "退貨日期", "退貨金額", "進貨單號", "採購單號"},
        .offsetOrder = inpback::pono};
    return texts;
}

Report writeOffVoucher(const WriteOffPrintTexts& texts, const QString& number)
{
    const WriteOffSide& side = texts.side;
    const Record header = db().find(side.header.key, big5::left(number, 10));
    // In stored order, as the lines were saved.
    const auto linesOf = [&header](const View& view) {
        // The field constants of one table serve here as names: the view's own table turns them
        // into its own field, so the same condition works for settled and offset lines and for
        // both sides.
        return db().select(*view.table, (*view.table)[cashtra::cashino] == header[cashin::cashino]);
    };
    const Records settled = linesOf(side.settled), offset = linesOf(side.offset);
    Records rows(voucherShape);
    Decimal totals[4], returned;
    // Without a stored header the section is skipped, whatever lines the query returned.
    if (header.isStored() && !settled.empty()) {
        addRow(rows, {texts.settledTitle}, "01");
        addRow(rows, texts.settledHeadings);
        for (const Record& line : settled) {
            const Record document = lookUp(side.documents[head::tradeno], line[cashtra::tradeno]);
            // In the order of the third to sixth headings: document total, amount still open,
            // discount, and settled amount including the discount.
            const Decimal amounts[4] = {document[head::tamount], document.isStored() ? openAmount(document) : 0,
                                        line[cashtra::tdis], line[cashtra::tpay]};
            // Adds the rounded figures, so that the total agrees with the column above it. Two
            // amounts of 10.40 print as 10 and 10 with a total of 20, not 21.
            for (int index = 0; index < 4; ++index)
                totals[index] += whole(amounts[index]);
            // The number, discount and settled amount come from the line itself, so a line still
            // prints when its document is gone; just the cells taken from the document stay blank.
            addRow(rows, {line[cashtra::tradeno], dateText(document, outp::tradedate),
                          document.isStored() ? amountText(amounts[0]) : QString(),
                          document.isStored() ? amountText(amounts[1]) : QString(), amountText(amounts[2]),
                          amountText(amounts[3])});
        }
        // The empty second text holds the place of the date, which keeps the totals under their
        // amounts.
        addRow(rows, {"合計", "", amountText(totals[0]), amountText(totals[1]), amountText(totals[2]),
                      amountText(totals[3])});
    }
    if (header.isStored() && !offset.empty()) {
        addRow(rows, {"退貨資料"}, "01");
        addRow(rows, texts.offsetHeadings);
        for (const Record& line : offset) {
            const Record document = lookUp(side.returns[head::tradeno], line[cashtrb::tradeno]);
            returned += whole(document[head::amount]);
            addRow(rows, {line[cashtrb::tradeno], dateText(document, outback::tradedate),
                          document.isStored() ? amountText(document[head::amount]) : QString(),
                          document[outback::otradeno], document[texts.offsetOrder]});
        }
        addRow(rows, {"合計", "", amountText(returned)});
    }

    // Filled even when there are no rows. The party's name is looked up at printing time, since
    // the header supplies just the code.
    ReportVariables variables{{"cCashino", header[cashin::cashino]},
                              {"dDatadate", header[cashin::datadate]},
                              {texts.partyCodeName, header[side.party.code]},
                              {texts.partyNameName, lookUp(side.party.code, header[side.party.code])[side.party.name]},
                              {"cCurtype", header[cashin::curtype]},
                              {"nExrate", header[cashin::exrate]},
                              {"cMonthsec", header[cashin::monthsec]},
                              {"lnTamount", totals[0]},
                              {"lnUppay", totals[1]},
                              {"lnTdis", totals[2]},
                              {"lnTpay", totals[3]},
                              {"lnBackamount", returned}};
    // These header amounts go to the layout as stored, without the rounding to whole numbers that
    // the rows get.
    for (const auto& [name, field] : {std::pair{"nCashpay", cashin::cashpay},
                                      {"nCheckpay", cashin::checkpay},
                                      {"nDispay", cashin::dispay},
                                      {"nPrepay", cashin::prepay},
                                      {"nBackpay", cashin::backpay},
                                      {"nTotpay", cashin::totpay}})
        variables[name] = header[field];
    return {.layout = texts.layout, .rows = rows, .variables = variables};
}

void rebuildSettledAmounts(const WriteOffSide& side, const QString& firstDocument, const QString& lastDocument,
                           const std::function<void(const QString&)>& checking)
{
    const Table& documents = side.documents;
    const Table& settled = *side.settled.table;
    // One row per document, summed over the lines of all write-offs. The aliases repeat the field
    // names so that the sums can be read below through the same field constants.
    const Records sums = db().query(Sql("SELECT") + settled[cashtra::tradeno] + ", sum(" + settled[cashtra::tdis] +
                                    ") AS [tdis:decimal], sum(" + settled[cashtra::tpay] + ") AS [tpay:decimal] FROM" +
                                    settled + where(between(settled[cashtra::tradeno], firstDocument, lastDocument)) +
                                    "GROUP BY" + settled[cashtra::tradeno] + "ORDER BY" + settled[cashtra::tradeno]);
    // Clears the whole range first, since the loop reaches only documents that still have lines;
    // one whose last line was deleted must end at zero.
    db().update(documents, {{documents[head::moneypay], Decimal(0)}, {documents[head::discount], Decimal(0)}},
                between(documents[head::tradeno], firstDocument, lastDocument));
    for (const Record& sum : sums) {
        checking(sum[cashtra::tradeno]);
        // The settled amount includes the discount, so the money part is the difference. Lines of
        // 500 with a discount of 20 and 300 with none sum to 800 and 20, giving a `moneypay` of
        // 780 and a `discount` of 20.
        db().update(documents,
                    {{documents[head::moneypay], sum[cashtra::tpay] - sum[cashtra::tdis]},
                     {documents[head::discount], sum[cashtra::tdis]}},
                    documents[head::tradeno] == sum[cashtra::tradeno]);
    }
}

void rebuildOffsetMarks(const WriteOffSide& side, const QString& firstReturn, const QString& lastReturn,
                        const std::function<void(const QString&)>& checking)
{
    const Table& returns = side.returns;
    const Table& offset = *side.offset.table;
    // Takes only the lines ticked as offset; a return listed on a write-off without the tick
    // counts as not offset.
    const Records lines = db().query(
        Sql("SELECT") + offset[cashtrb::tradeno] + "FROM" + offset +
        where(between(offset[cashtrb::tradeno], firstReturn, lastReturn) && offset[cashtrb::cashmark] == true) +
        "ORDER BY" + offset[cashtrb::tradeno]);
    // Must come before the loop: every return in the range goes to 1, then those with a ticked
    // line go to 2. In the other order the 2 would be overwritten. A return with several ticked
    // lines is set repeatedly, with the same result.
    db().update(returns, {{returns[outback::paymark], 1}}, between(returns[head::tradeno], firstReturn, lastReturn));
    for (const Record& line : lines) {
        checking(line[cashtrb::tradeno]);
        db().update(returns, {{returns[outback::paymark], 2}}, returns[head::tradeno] == line[cashtrb::tradeno]);
    }
}

} // namespace zf
