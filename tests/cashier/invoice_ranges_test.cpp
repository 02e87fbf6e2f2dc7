/*
 * Checks the rules for invoice ranges beneath the windows: the two-month period, what a
 * registration stores, which entries are refused, and how the counter moves. registerInvoiceRange
 * stores a range under the period of the session's working date and makes it current.
 * setInvoiceCounter takes no id and works on that current range, while takeInvoiceNumber is given
 * one.
 */
#include "cashier/invoice_numbers.h"
#include "cashier/invoice_ranges.h"

#include "core/clock.h"
#include "data/database.h"
#include "schema/cashier_tables.h"
#include "schema/ledger_tables.h"
#include "services/session.h"
#include "services/settings/settings.h"
#include "support/firm.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;
using testing::IsEmpty;

// The stored row mixes columns ending in 2 and in 3, so a range filled in for just one of the two
// shows up as a difference.
class InvoiceRanges : public FirmTest {
protected:
    QStringList ranges() const
    {
        return stored(recpseq::table,
                      {recpseq::tradeno, recpseq::brecpmoth, recpseq::erecpmoth, recpseq::rphead3, recpseq::rphead2,
                       recpseq::init3, recpseq::final2, recpseq::nowcount3, recpseq::nowcount2, recpseq::machno});
    }
};

TEST(InvoicePeriods, TwoMonthsFromAnOddOne)
{
    // Months are written with the year counted from 1911, so November 2024 is 2024 - 1911 = 113
    // followed by 11. A period starts in an odd month, so December belongs with November and
    // January opens a new one.
    for (const auto& [date, first, last] : {std::tuple{QDate(2024, 11, 5), "11311", "11312"},
                                            {QDate(2024, 12, 31), "11311", "11312"},
                                            {QDate(2025, 1, 1), "11401", "11402"}}) {
        const InvoicePeriod period = InvoicePeriod::of(date);
        EXPECT_EQ(InvoicePeriod::month(period.firstDay), first);
        EXPECT_EQ(InvoicePeriod::month(period.lastDay), last);
    }
    // The last day follows the calendar, here the 29th of a leap year's February.
    EXPECT_EQ(InvoicePeriod::of({2024, 2, 10}).lastDay, QDate(2024, 2, 29));
}

TEST_F(InvoiceRanges, ARegisteredRangeBecomesCurrentAndIssuesItsFirstNumberFirst)
{
    // Small letters and a short first number are accepted and stored as AB and 00000001. Both
    // counters start at 00000000, one below the first number.
    const RangeRegistration registered = registerInvoiceRange({"ab", "1", "00000050"}, "M01");
    EXPECT_EQ(registered.message, "S新增購買發票序號:" + registered.id);
    EXPECT_EQ(settings().text(param::invoiceRangeInUse), registered.id);
    EXPECT_THAT(ranges(), ElementsAre(registered.id + "|11305|11306|AB|AB|00000001|00000050|00000000|00000000|M01"));
    EXPECT_THAT(stored(rphitem::table, {rphitem::monthno, rphitem::line_no, rphitem::taxtype, rphitem::recphead}),
                ElementsAre("11306|1|2|AB", "11306|2|3|AB"));
    EXPECT_EQ(takeInvoiceNumber(registered.id, InvoiceCounter::Duplicate), "AB00000001");
    // The two kinds of invoice draw on one run of numbers: the duplicate took 1, so the triplicate
    // gets 2.
    EXPECT_EQ(takeInvoiceNumber(registered.id, InvoiceCounter::Triplicate), "AB00000002");

    registerInvoiceRange({"CD", "00000100", "00000199"}, "M01");
    // AB is already listed for this period, so this range adds no further letter rows, while CD
    // above added two. The month keeps its single head row.
    registerInvoiceRange({"AB", "00000200", "00000299"}, "M01");
    EXPECT_THAT(stored(rphead::table, {rphead::monthno}), ElementsAre("11306"));
    EXPECT_THAT(stored(rphitem::table, {rphitem::line_no, rphitem::taxtype, rphitem::recphead}),
                ElementsAre("1|2|AB", "2|3|AB", "3|2|CD", "4|3|CD"));
}

TEST_F(InvoiceRanges, ANonsensicalRangeIsRefusedAndNothingWritten)
{
    // In order: no letters, a digit among them, three letters, a number that is not all digits,
    // numbers of nine digits, and a last number below the first.
    for (const BoughtRange& typed : std::initializer_list<BoughtRange>{{"", "1", "50"},
                                                                       {"A1", "1", "50"},
                                                                       {"ABC", "1", "50"},
                                                                       {"AB", "1a", "50"},
                                                                       {"AB", "123456789", "123456790"},
                                                                       {"AB", "50", "49"}}) {
        SCOPED_TRACE(typed.letters.toStdString() + " " + typed.first.toStdString() + "~" + typed.last.toStdString());
        EXPECT_EQ(registerInvoiceRange(typed, "M01").message, "S 輸入資料不完整,請檢查");
    }
    // The range itself is now a good one, so the refusal comes from the numbering setting alone.
    settings().set(param::invoiceRangeNumbering, '1');
    EXPECT_EQ(registerInvoiceRange({"AB", "1", "50"}, "M01").message, "S 發票購買設定序號未設定流水號,請檢查");
    EXPECT_THAT(ranges(), IsEmpty());
    EXPECT_THAT(stored(rphitem::table, {rphitem::recphead}), IsEmpty());
    EXPECT_EQ(settings().text(param::invoiceRangeInUse), "");
}

TEST_F(InvoiceRanges, TheCounterIsSetWithinTheRangeOnly)
{
    const QString id = registerInvoiceRange({"AB", "00000101", "00000200"}, "M01").id;
    EXPECT_EQ(setInvoiceCounter("00000150"), "");
    EXPECT_EQ(takeInvoiceNumber(id, InvoiceCounter::Duplicate), "AB00000151");
    // In order: fewer than eight digits, two below the first number, one above the last, and a
    // character that is no digit.
    for (const char* refused : {"150", "00000099", "00000201", "0000015x"})
        EXPECT_EQ(setInvoiceCounter(refused), "S 新的購買序號未輸入或輸入長度不為8碼,請檢查") << refused;
    // The counter may stand one below the first number, which makes 101 the next to be issued. At
    // the last number, 200, the range is used up and a request gets nullopt.
    EXPECT_EQ(setInvoiceCounter("00000100"), "");
    EXPECT_EQ(setInvoiceCounter("00000200"), "");
    EXPECT_EQ(takeInvoiceNumber(id, InvoiceCounter::Triplicate), std::nullopt);
}

TEST_F(InvoiceRanges, ARangeThatSharesNumbersWithOneOfItsPeriodIsRefused)
{
    const QString first = registerInvoiceRange({"AB", "00000001", "00000100"}, "M01").id;
    // The cases are a partial overlap, the same range in small letters, and a single shared number
    // at the very end. Both ends count as part of a range, so one common number is enough to
    // refuse it.
    for (const BoughtRange& typed : std::initializer_list<BoughtRange>{
             {"AB", "00000050", "00000150"}, {"ab", "00000001", "00000100"}, {"Ab", "00000100", "00000100"}}) {
        SCOPED_TRACE(typed.letters.toStdString() + " " + typed.first.toStdString());
        EXPECT_EQ(registerInvoiceRange(typed, "M01").message,
                  "S 發票號碼與已登錄的購買序號 " + first + " (AB00000001-00000100) 重疊,請檢查");
    }
    // A refusal leaves the stored ranges and the current one as they were.
    EXPECT_EQ(ranges().size(), 1);
    EXPECT_EQ(settings().text(param::invoiceRangeInUse), first);
    // Other letters, the numbers after, and the same numbers in the next period are other invoices.
    EXPECT_FALSE(registerInvoiceRange({"AC", "00000001", "00000100"}, "M01").id.isEmpty());
    EXPECT_FALSE(registerInvoiceRange({"AB", "00000101", "00000200"}, "M01").id.isEmpty());
    // July opens the period after May and June, so the same letters and numbers are free again.
    session().workingDate = {2024, 7, 1};
    EXPECT_FALSE(registerInvoiceRange({"AB", "00000001", "00000100"}, "M01").id.isEmpty());
}

TEST_F(InvoiceRanges, TwoWorkstationsCannotRegisterOverlappingRangesAtOnce)
{
    // Both programs ask for the same range, and either may come first, so the outcomes are
    // compared without regard to order. The check for overlap and the storing have to hold
    // together, or both could find the range free and register it.
    const QStringList registered = takenByTwoPrograms([] {
        const RangeRegistration registration = registerInvoiceRange({"AB", "00000001", "00000100"}, "M01");
        return QStringList{registration.id.isEmpty() ? "refused" : "registered"};
    });
    EXPECT_THAT(registered, testing::UnorderedElementsAre("registered", "refused"));
}

} // namespace
} // namespace zf::cashier
