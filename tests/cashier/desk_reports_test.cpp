/*
 * Checks the invoice list and the daily sales list twice over: as rows straight from their
 * queries, and as printed reports started from their windows. One fixture stores three sales slips
 * and a return over two days, and the tests change single amounts or settings before asking again.
 * Rows are compared as texts joined by bars, so the order of rows and of fields counts too. The
 * printed side is read back from the recorded reports, of which the last one is examined.
 */
#include "cashier/desk/desk_reports.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "support/clerk.h"
#include "support/printed_reports.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DeskReports : public WindowTest {
protected:
    DeskReports()
    {
        db().insert(ctm::table, {{ctm::ctmno, "C1"}, {ctm::ctmname, "永豐行"}, {ctm::idno, "12345675"}});
        for (const char* staff : {"R1", "R2"})
            db().insert(sales::table, {{sales::salesno, staff}});
        // S1's stored tax of 4 differs from the 5 that 105 contains at 5%, so a result shows
        // whether the tax was read or worked out. S2 is voided and its customer C9 has no record.
        // S3 has no invoice number.
        struct Slip {
            const char* number;
            QDate date;
            const char* staff;
            const char* invoice;
            int kind;
            int taxed;
            int tax;
            int total;
            int voided;
        };
        const QDate earlier = today().addDays(-1);
        for (const Slip& slip : {Slip{"S1", today(), "R1", "AB00000002", 2, 105, 4, 110, 0},
                                 Slip{"S2", today(), "R2", "AB00000001", 1, 200, 10, 210, 1},
                                 Slip{"S3", earlier, "R1", "", 2, 50, 2, 50, 0}})
            db().insert(outp::table, {{outp::tradeno, slip.number},
                                      {outp::ctmno, slip.number == QString("S2") ? "C9" : "C1"},
                                      {outp::tradedate, slip.date},
                                      {outp::salesno, slip.staff},
                                      {outp::recpno, slip.invoice},
                                      {outp::taxmark, slip.kind},
                                      {outp::taxrate, Decimal(5)},
                                      {outp::taxamount, Decimal(slip.taxed)},
                                      {outp::tax, Decimal(slip.tax)},
                                      {outp::tamount, Decimal(slip.total)},
                                      {outp::outmark, slip.voided}});
        db().insert(outback::table, {{outback::tradeno, "B1"},
                                     {outback::ctmno, "C1"},
                                     {outback::tradedate, earlier},
                                     {outback::salesno, "R1"},
                                     {outback::tamount, Decimal(30)}});
    }

    // Bounds wide enough for the fixture's codes: they begin with capitals or digits, which sort
    // before z.
    static Bounds all() { return {QString(), QString("zzzzzzzzzz")}; }
    static Bounds days(QDate from, QDate to) { return {from, to}; }

    static QStringList invoices(const InvoiceListAsked& asked)
    {
        return textsOf(invoiceListRows(asked),
                       {outp::recpno, outp::tradeno, ctm::ctmname, ctmidno, outp::tax, ntxamount});
    }

    InvoiceListAsked everything() const { return {days(today().addDays(-9), today()), all(), all(), all(), all()}; }

    PrintedReports printed;
};

TEST_F(DeskReports, TheInvoiceListHasTheInvoicedSlipsInInvoiceOrder)
{
    InvoiceListAsked asked = everything();
    // S2 comes first by its invoice number and has blank customer fields. The last field is what
    // the total holds beyond the invoice: 110 - 105 = 5 for S1, whose tax lies within the 105, and
    // 210 - 200 - 10 = 0 for S2, whose tax comes on top.
    EXPECT_THAT(invoices(asked), ElementsAre("AB00000001|S2|||10|0", "AB00000002|S1|永豐行|12345675|4|5"));
    asked.withoutVoided = true;
    // With places given, the contained tax is worked out and takes the place of the stored 4: 105
    // - 105 / 1.05 = 5.
    asked.containedTaxPlaces = 0;
    EXPECT_THAT(invoices(asked), ElementsAre("AB00000002|S1|永豐行|12345675|5|5"));

    // S1's amount falls to 100, which contains 100 - 100 / 1.05 = 4.76 at two places, and 110 -
    // 100 = 10 is left beyond the invoice.
    db().transaction([] { db().add(outp::taxamount, Decimal(-5), outp::tradeno == "S1"); });
    asked.containedTaxPlaces = 2;
    EXPECT_THAT(invoices(asked), ElementsAre("AB00000002|S1|永豐行|12345675|4.76|10"));
    // A period that ends before it begins gives no rows rather than an error.
    asked.dates = days(today(), today().addDays(-1));
    EXPECT_THAT(invoices(asked), IsEmpty());
}

TEST_F(DeskReports, TheDailySalesListSlipsThenReturnsOfEachDay)
{
    const auto daily = [](const Bounds& period, const QString& staff, bool withoutVoided) {
        return textsOf(dailySalesRows(period, staff, withoutVoided),
                       {outp::tradedate, outp::tradeno, ctm::ctmname, outp::tamount, backpay});
    };
    const Bounds both = days(today().addDays(-1), today());
    // B1 follows S3 on the same day although its number sorts first, because slips precede
    // returns. A return has 0 as its sale amount and its 30 in backpay; an empty staff number
    // takes everyone.
    EXPECT_THAT(daily(both, "", false), ElementsAre("2024-05-23|S3|永豐行|50|0", "2024-05-23|B1|永豐行|0|30",
                                                    "2024-05-24|S1|永豐行|110|0", "2024-05-24|S2||210|0"));
    EXPECT_THAT(daily(both, "R1", true),
                ElementsAre("2024-05-23|S3|永豐行|50|0", "2024-05-23|B1|永豐行|0|30", "2024-05-24|S1|永豐行|110|0"));
    EXPECT_THAT(daily(days(today(), today().addDays(-1)), "", false), IsEmpty());
}

TEST_F(DeskReports, BothWindowsPrintWithEveryNameTheirLayoutsUse)
{
    open("precp");
    click("chkbox1");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rprecp");
    // A name the layout uses but the report never sets would be listed here, so this catches a
    // layout and its data drifting apart.
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    EXPECT_THAT(printed.last().text().toStdString(),
                HasSubstr("AB00000002|2024.05.24|S1|C1 永豐行|12345675|二聯|105|0|4|5|110\n總計 1 張|105|0|4|5|110"));
    // The box appears only in the later test, which first turns on invoiceAmountsByGoods.
    EXPECT_FALSE(isShown("chkbox2"));
    click("exitbtn");

    open("pdatesales");
    fill("員工編號", "R9");
    press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre("此資料不在檔內"));
    fill("員工編號", "");
    click("prvbtn");
    EXPECT_EQ(printed.last().layout, "rpdatesales");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    // The fixture has two documents on each of its two days, so two rows mean that the untouched
    // period covers one day.
    EXPECT_EQ(printed.last().rows.size(), 2);
    fill("pchoice_x1.xbeginno", "2024.05.25");
    click("prvbtn");
    EXPECT_THAT(messages(), ElementsAre("此期間內沒有資料"));
}

TEST_F(DeskReports, TheInvoiceListBacksOutTheTaxOfTwoPartInvoicesToItsOwnDecimals)
{
    // These settings must be in place before the window opens: the first brings up chkbox2, the
    // other two give the report amounts two decimals.
    settings().set(param::invoiceAmountsByGoods, true);
    settings().set(param::useOwnReportAmountDecimals, '1');
    settings().set(param::ownReportAmountDecimals, '2');
    db().transaction([] { db().update(outp::table, {{outp::taxamount, Decimal(100)}}, outp::tradeno == "S1"); });
    open("precp");
    ASSERT_TRUE(isShown("chkbox2"));
    click("chkbox2");
    click("prvbtn");
    // 100 holds 100 - 95.24 of tax, and the total has 10 beyond the invoice.
    const std::string list = printed.last().text().toStdString();
    EXPECT_THAT(list, HasSubstr("AB00000002|2024.05.24|S1|C1 永豐行|12345675|二聯|100.00|0.00|4.76|10.00|110.00"));
    // The voided S2 stays out of this total although chkbox1 isn't clicked here; its 200 would
    // have made the first sum 300.00.
    EXPECT_THAT(list, HasSubstr("總計 1 張|100.00|0.00|4.76|10.00|110.00"));
    // The 4.76 exists in the report alone; the slip keeps its stored tax of 4.
    EXPECT_THAT(stored(outp::table, {outp::tradeno, outp::tax}), ElementsAre("S1|4", "S2|10", "S3|2"));
}

} // namespace
} // namespace zf::cashier
