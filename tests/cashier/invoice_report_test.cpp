/*
 * Follows an invoice from a sale and its lines to the printed page, and checks when a range of
 * invoice numbers is refused. An InvoiceForm gives the layout and the lines on a page,
 * invoiceReport turns it, the sale and the lines into padded rows and named variables, and
 * runReport prints or previews them for PrintedReports to read back. The tests that print set the
 * page total by hand between those two steps. Check codes, capital numerals and refusals are
 * tested as plain functions, the refusals on a record that is valid until a test spoils it.
 */
#include "cashier/till/invoice_report.h"

#include "schema/views.h"
#include "services/settings/settings.h"
#include "support/printed_reports.h"
#include "support/trading_firm.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;

class InvoiceReport : public TradingFirm {
protected:
    // Builds a range that passes for May and June of the Republic's year 113, which is 2024, so
    // that a test names just the fields it spoils.
    static Record range(std::initializer_list<std::pair<Field, Value>> changes)
    {
        Record row(recpseq::table);
        row.set(recpseq::tradeno, "V00001").set(recpseq::brecpmoth, "11305").set(recpseq::erecpmoth, "11306");
        for (const TextField& letters : {recpseq::rphead3, recpseq::rphead2})
            row.set(letters, "AB");
        for (const TextField& first : {recpseq::init3, recpseq::init2})
            row.set(first, "00000001");
        for (const TextField& last : {recpseq::final3, recpseq::final2})
            row.set(last, "00000050");
        // The counter holds the last number taken, so one below the first number means that none
        // is used yet.
        for (const TextField& counter : {recpseq::nowcount3, recpseq::nowcount2})
            row.set(counter, "00000000");
        // The changes go in after the defaults and so win over them.
        for (const auto& [field, value] : changes)
            row.set(field, value);
        return row;
    }

    // The lines carry a goods code but no name, so the name the tests find in the report has to be
    // looked up by that code.
    static Records linesOf(int count)
    {
        Records lines(opitem::table);
        for (int line = 0; line < count; ++line)
            lines.append().set(opitem::goodno, "A").set(opitem::tradeqty, 1).set(opitem::saleprice, 100);
        return lines;
    }
};

TEST_F(InvoiceReport, CheckCodesFollowTheCompanysScheme)
{
    EXPECT_EQ(invoiceCheckCode("AB12345678", 1), 5);
    EXPECT_EQ(invoiceCheckCode("AB12345678", 2), 3);
    EXPECT_EQ(invoiceCheckCode("AB12345678", 3), 4);
    // Z counts 9, like Y; 9 + 27 + 7·0 … + 3·9 = 63.
    EXPECT_EQ(invoiceCheckCode("ZZ00000009", 1), 6);
    // An invoice has the parts 1 to 3; a part on either side of them gives no code instead of a
    // wrong digit.
    EXPECT_EQ(invoiceCheckCode("AB12345678", 0), std::nullopt);
    EXPECT_EQ(invoiceCheckCode("AB12345678", 4), std::nullopt);
}

TEST_F(InvoiceReport, TheTotalsDigitsAreItsLastEightInCapitalNumerals)
{
    // 1050 has four digits, so four zeros fill the front; 123456789 has nine, and its leading 1 is
    // dropped.
    EXPECT_THAT(totalDigits(1050), ElementsAre("零", "零", "零", "零", "壹", "零", "伍", "零"));
    EXPECT_THAT(totalDigits(123456789), ElementsAre("貳", "參", "肆", "伍", "陸", "柒", "捌", "玖"));
}

TEST_F(InvoiceReport, FormsHaveTheirLayoutsAndPageLengths)
{
    const std::vector<std::tuple<int, QString, int>> known{{1, "rprecp1", 8}, {2, "rprecpn", 8},  {3, "rprecpa", 8},
                                                           {4, "rprecp6", 6}, {5, "rprecpa6", 6}, {6, "rpoutptax", 20},
                                                           {7, "rprecp5", 5}, {10, "rprecps", 8}};
    for (const auto& [recpform, layout, lines] : known) {
        const auto form = InvoiceForm::of(recpform, 0);
        ASSERT_TRUE(form) << recpform;
        EXPECT_EQ(form->layout, layout);
        EXPECT_EQ(form->linesPerPage, lines) << recpform;
    }
    // A line count other than 0 replaces the form's own 8, while the 0 passed above keeps it.
    EXPECT_EQ(InvoiceForm::of(2, 12)->linesPerPage, 12);
    for (const int unknown : {0, 8, 9, 11})
        EXPECT_FALSE(InvoiceForm::of(unknown, 0)) << unknown;
}

TEST_F(InvoiceReport, EveryFormPrintsItsLinesAPageAndTheRowThatSaysTheRestIsBlank)
{
    // It is not handed to runReport, yet it receives what is printed, so it has to be alive before
    // the first run.
    PrintedReports printed;
    Record sale(outp::table);
    sale.set(outp::taxmark, 1).set(outp::amount, 700).set(outp::tax, 35).set(outp::tradedate, QDate(2024, 5, 3));
    for (const int recpform : {1, 2, 3, 4, 5, 6, 7, 10}) {
        const InvoiceForm form = *InvoiceForm::of(recpform, 0);
        // One line more than a page: the second page holds it and the row after it.
        Records lines = linesOf(form.linesPerPage + 1);
        // The index is zero-based, so this is the extra line, the first on page two. With form 1
        // it is lines[8], the ninth of nine.
        lines[form.linesPerPage].set(opitem::rem, "贈品");
        Report invoice = invoiceReport(sale, lines, form, 1, 5);
        // The total is not left to the report here: nine lines padded to sixteen rows of eight
        // make 2 pages.
        invoice.variables["nTotpage"] = 2;
        runReport(invoice, {.mode = OutputMode::Printer});
        const Printed& shown = printed.last();
        EXPECT_EQ(shown.pageCount(), 2) << recpform;
        const QString second = shown.lines(2).join(u'\n');
        EXPECT_TRUE(second.contains("----- 以下空白 -----")) << recpform;
        // Form 10 is the one that prints a line's remark behind the goods name; the others leave
        // it out.
        EXPECT_EQ(second.contains("棉襪 贈品"), recpform == 10) << recpform;
    }
}

TEST_F(InvoiceReport, TheAmountInWordsOfASaleOfReturnsSaysItIsNegativeOnEveryFormPrintedOrShown)
{
    PrintedReports printed;
    Record sale(outp::table);
    sale.set(outp::taxmark, 1).set(outp::tradedate, QDate(2024, 5, 3));
    Records lines = linesOf(1);
    lines[0].set(opitem::tradeqty, -1).set(opitem::saleprice, 80);
    for (const int recpform : {1, 2, 3, 4, 5, 6, 7, 10}) {
        for (const OutputMode mode : {OutputMode::Printer, OutputMode::Preview}) {
            // The words are for amount and tax together: 76 + 4 gives 80, and -76 - 4 gives the
            // same digits behind the negative mark. The positive text includes the label before
            // the first digit, which proves that no mark stands between them.
            for (const auto& [amount, tax, words] : std::vector<std::tuple<int, int, QString>>{
                     {-76, -4, "＜負＞零 仟 零 佰 零 拾 零 萬 零 仟 零 佰 捌 拾 零 元"},
                     {76, 4, "總計新台幣|零 仟 零 佰 零 拾 零 萬 零 仟 零 佰 捌 拾 零 元"}}) {
                sale.set(outp::amount, amount).set(outp::tax, tax);
                Report invoice = invoiceReport(sale, lines, *InvoiceForm::of(recpform, 0), 1, 5);
                invoice.variables["nTotpage"] = 1;
                runReport(invoice, {.mode = mode});
                EXPECT_TRUE(printed.last().text().contains(words)) << recpform << " " << amount;
            }
        }
    }
}

TEST_F(InvoiceReport, ARangeIsRefusedForMissingFieldsUsedUpCountersAndAnotherMonth)
{
    const QDate may{2024, 5, 20};
    EXPECT_EQ(invoiceRangeRefusal(range({}), may), "");
    // The last day of the second month still belongs to the range; the next day does not.
    EXPECT_EQ(invoiceRangeRefusal(range({}), {2024, 6, 30}), "");
    EXPECT_EQ(invoiceRangeRefusal(range({}), {2024, 7, 1}), "S 發票購買序號不屬於此銷貨月份,請檢查");
    EXPECT_EQ(invoiceRangeRefusal(Record(recpseq::table), may), "S 發票資料設定有誤,請重新確認03");
    // An empty head is refused only along with an empty counter, as the next case shows by leaving
    // the counter set.
    EXPECT_EQ(invoiceRangeRefusal(range({{recpseq::rphead2, ""}, {recpseq::nowcount2, ""}}), may),
              "S 發票資料設定有誤,請重新確認03");
    // A missing field alone passes while the counters are set and the bounds in order.
    EXPECT_EQ(invoiceRangeRefusal(range({{recpseq::rphead2, ""}}), may), "");
    // The counter has reached the last number, 50, so no number is left. One used-up side is
    // enough to refuse the range when the two sides are separate.
    EXPECT_EQ(invoiceRangeRefusal(range({{recpseq::nowcount2, "00000050"}}), may),
              "S發票號碼已用完,請輸入另一組新的號碼");
    // Shared: only the triplicate side counts.
    EXPECT_EQ(invoiceRangeRefusal(range({{recpseq::rfixmark, 1}, {recpseq::nowcount2, "00000050"}}), may), "");
    // The missing fields are now on the triplicate side, and the refusal ends in 02 where the
    // separate ranges above gave 03.
    EXPECT_EQ(
        invoiceRangeRefusal(range({{recpseq::rfixmark, 1}, {recpseq::rphead3, ""}, {recpseq::nowcount3, ""}}), may),
        "S 發票資料設定有誤,請重新確認02");
    EXPECT_EQ(invoiceRangeRefusal(range({{recpseq::rfixmark, 1}, {recpseq::nowcount3, "00000050"}}), may),
              "S發票號碼已用完,請輸入另一組新的號碼");
}

TEST_F(InvoiceReport, LinesArePaddedToWholePagesWithTheFirstBlankRowSayingSo)
{
    Record sale(outp::table);
    const InvoiceForm form{"rprecp1", 8};
    const Report thirteen = invoiceReport(sale, linesOf(13), form, 1, 5);
    // Thirteen lines need two pages of eight, so three blank rows follow: row 13 carries the note
    // and rows 14 and 15 stay empty.
    ASSERT_EQ(thirteen.rows.size(), 16);
    EXPECT_EQ(thirteen.rows[12].value("goodname").toText(), "棉襪");
    EXPECT_EQ(thirteen.rows[13].value("goodname").toText(), "     ----- 以下空白 -----");
    EXPECT_EQ(thirteen.rows[14].value("goodname").toText(), "");
    // Whole pages get no padding and therefore no note, and a sale without lines gets no page at
    // all.
    EXPECT_EQ(invoiceReport(sale, linesOf(16), form, 1, 5).rows.size(), 16);
    EXPECT_EQ(invoiceReport(sale, linesOf(0), form, 1, 5).rows.size(), 0);
}

TEST_F(InvoiceReport, ATwoPartInvoiceShowsItsTaxApartWhenTheFirmSaysSo)
{
    Record sale(outp::table);
    // Kind 2 stores the tax within the amount, so the tax field is 0 although the 1050 contains 50
    // of it.
    sale.set(outp::taxmark, 2).set(outp::amount, 1050).set(outp::tax, 0).set(outp::tradedate, QDate(2024, 5, 3));
    const InvoiceForm form{"rprecp1", 8};
    Report shown = invoiceReport(sale, linesOf(1), form, 1, 5);
    EXPECT_EQ(shown.variables["nAmount"].toDecimal(), 1050);
    EXPECT_EQ(shown.variables["nTax"].toDecimal(), 0);

    settings().set(param::taxApartOnTwoPartInvoice, true);
    // The report has to be built again, since the setting is read while it is built. 1050 is split
    // into 1000 and 5 percent of that, 50, and the total stays 1050.
    shown = invoiceReport(sale, linesOf(1), form, 1, 5);
    EXPECT_EQ(shown.variables["nAmount"].toDecimal(), 1000);
    EXPECT_EQ(shown.variables["nTax"].toDecimal(), 50);
    EXPECT_EQ(shown.variables["nTamount"].toDecimal(), 1050);
    EXPECT_EQ(shown.variables["cCapprice"].toText(), "壹仟零伍拾圓整");
    // This is the fifth of the eight digits of 00001050, the thousands.
    EXPECT_EQ(shown.variables["cGtamo5"].toText(), "壹");
    // The Republic's years under date style '0', the calendar's otherwise.
    settings().set(param::dateStyle, '0');
    // 2024 less 1911 is 113.
    EXPECT_EQ(invoiceReport(sale, linesOf(1), form, 1, 5).variables["lcYear"].toText(), "113");
    settings().set(param::dateStyle, '2');
    shown = invoiceReport(sale, linesOf(1), form, 1, 5);
    EXPECT_EQ(shown.variables["lcYear"].toText(), "2024");
    EXPECT_EQ(shown.variables["lcMon"].toText(), "5");
    EXPECT_EQ(shown.variables["lcDay"].toText(), "3");
}

} // namespace
} // namespace zf::cashier
