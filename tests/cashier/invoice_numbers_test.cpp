/*
 * Checks how invoice numbers are taken from a purchased range that holds one counter for
 * triplicate and one for duplicate invoices. Each test stores a range, takes numbers from it and
 * then compares the counters and the closing mark left in the table. Depending on letters, bounds
 * and the shared mark, the two kinds run separately or draw on one run. The later tests cover two
 * programs taking numbers at once and counters that can't be read.
 */
#include "cashier/invoice_numbers.h"

#include "data/database.h"
#include "schema/cashier_tables.h"
#include "support/firm.h"

namespace zf::cashier {
namespace {

using namespace zf::test;
using testing::ElementsAre;

class InvoiceNumbers : public FirmTest {
protected:
    // By default both kinds have the same letters and bounds, which makes them one run of three
    // numbers. A counter holds the last number issued, so 00000000 means that 00000001 comes next.
    struct Range {
        QString letters3 = "AB", letters2 = "AB";
        QString first3 = "00000001", first2 = "00000001";
        QString last3 = "00000003", last2 = "00000003";
        QString counter3 = "00000000", counter2 = "00000000";
        int shared = 0;
    };

    void add(const QString& id, const Range& range)
    {
        db().insert(recpseq::table, {{recpseq::tradeno, id},
                                     {recpseq::rphead3, range.letters3},
                                     {recpseq::rphead2, range.letters2},
                                     {recpseq::init3, range.first3},
                                     {recpseq::init2, range.first2},
                                     {recpseq::final3, range.last3},
                                     {recpseq::final2, range.last2},
                                     {recpseq::nowcount3, range.counter3},
                                     {recpseq::nowcount2, range.counter2},
                                     {recpseq::rfixmark, range.shared}});
    }

    QStringList takes(const QString& id, std::initializer_list<InvoiceCounter> counters)
    {
        QStringList numbers;
        for (const InvoiceCounter counter : counters)
            numbers << takeInvoiceNumber(id, counter).value_or("NODATA");
        return numbers;
    }

    QStringList stored() const
    {
        // The qualifier is needed: inside the class the bare name finds this method, which hides
        // the helper of the same name.
        return test::stored(recpseq::table, {recpseq::nowcount3, recpseq::nowcount2, recpseq::clsmark});
    }
};

TEST_F(InvoiceNumbers, EachKindRunsToItsLastNumberAndThenCloses)
{
    add("V00001", {.letters2 = "CD", .first2 = "00000051", .last2 = "00000052", .counter2 = "00000050"});
    EXPECT_THAT(takes("V00001", {InvoiceCounter::Triplicate, InvoiceCounter::Triplicate, InvoiceCounter::Triplicate,
                                 InvoiceCounter::Triplicate}),
                ElementsAre("AB00000001", "AB00000002", "AB00000003", "NODATA"));
    // The closing mark is already set while the duplicate counter stands at its start of 50, and
    // yet 51 and 52 can still be taken.
    EXPECT_THAT(stored(), ElementsAre("00000003|00000050|1"));
    EXPECT_THAT(takes("V00001", {InvoiceCounter::Duplicate, InvoiceCounter::Duplicate, InvoiceCounter::Duplicate}),
                ElementsAre("CD00000051", "CD00000052", "NODATA"));
    EXPECT_EQ(lastInvoiceNumber("V00001", 2), "CD00000052");
    EXPECT_EQ(lastInvoiceNumber("V00001", 1), "AB00000003");
}

TEST_F(InvoiceNumbers, KindsWithTheSameLettersAndBoundsNeverShareANumber)
{
    // The triplicate counter is at 1 and the duplicate one at 0. As both draw on one run, the
    // higher counts: the duplicate gets 2, the triplicate 3, and both counters end at 3.
    add("V00001", {.counter3 = "00000001"});
    EXPECT_EQ(lastInvoiceNumber("V00001", 2), "AB00000001");
    EXPECT_THAT(takes("V00001", {InvoiceCounter::Duplicate, InvoiceCounter::Triplicate, InvoiceCounter::Duplicate}),
                ElementsAre("AB00000002", "AB00000003", "NODATA"));
    EXPECT_THAT(stored(), ElementsAre("00000003|00000003|1"));
}

TEST_F(InvoiceNumbers, AnUnknownRangeHasNoNumbersAndALastNumberOfFewerDigitsNeverCloses)
{
    add("V00002", {.letters3 = "E", .letters2 = "FG", .last3 = "2", .shared = 1});
    EXPECT_THAT(takes("V00009", {InvoiceCounter::Triplicate}), ElementsAre("NODATA"));
    EXPECT_EQ(lastInvoiceNumber("V00009", 1), "");
    // The single letter is padded to two places. The limit of 2 is compared as a number and stops
    // the third take, but the closing mark stays at 0.
    EXPECT_THAT(takes("V00002", {InvoiceCounter::Triplicate, InvoiceCounter::Triplicate, InvoiceCounter::Triplicate}),
                ElementsAre("E 00000001", "E 00000002", "NODATA"));
    EXPECT_THAT(stored(), ElementsAre("00000002|00000000|0"));
    // The shared mark makes kind 2 answer with the triplicate's letters and counter, not with its
    // own FG.
    EXPECT_EQ(lastInvoiceNumber("V00002", 2), "E 00000002");
}

TEST_F(InvoiceNumbers, TwoProgramsOnOneFolderNeverIssueTheSameNumber)
{
    // Being constexpr, this can be read inside the lambda, which captures nothing but this.
    constexpr int rounds = 30;
    add("V00001", {.last3 = "00000200", .last2 = "00000200"});
    QStringList taken = takenByTwoPrograms([this] {
        QStringList taken;
        for (int round = 0; round < rounds; ++round)
            taken << takes("V00001", {InvoiceCounter::Triplicate, InvoiceCounter::Duplicate});
        return taken;
    });
    taken.removeDuplicates();
    // Two programs take two numbers in each of 30 rounds, so 120 must remain once duplicates are
    // removed. The limit of 200 keeps NODATA out of the lists.
    EXPECT_EQ(taken.size(), 4 * rounds);
    const auto connection = otherWorkstation();
    const DatabaseScope scope(*connection);
    EXPECT_THAT(stored(), ElementsAre("00000120|00000120|0"));
}

TEST_F(InvoiceNumbers, NoNumberIsTakenFromACounterThatIsNotEightDigits)
{
    // Eight characters aren't enough: the letters and the signed number are refused just like
    // those of the wrong length.
    for (const char* damaged : {"", "ABCDEFGH", "-0000005", "1e5", "0000012"}) {
        SCOPED_TRACE(damaged);
        // Each round stores V00001 afresh, and the check below expects a single row.
        db().execute(Sql("DELETE FROM recpseq"));
        add("V00001", {.counter3 = damaged});
        // A duplicate is asked for while the triplicate counter is the damaged one: in a common
        // run both are needed to find the next number. The error quotes the damaged text, and
        // neither counter is changed.
        EXPECT_EQ(errorOf([&] { takeInvoiceNumber("V00001", InvoiceCounter::Duplicate); }),
                  QString("購買序號 V00001 的發票號碼計數「%1」已損壞,請以調整發票重新設定").arg(damaged));
        EXPECT_THAT(stored(), ElementsAre(QString(damaged) + "|00000000|0"));
    }
    // Kinds that keep runs of their own answer for their own counter alone.
    db().execute(Sql("DELETE FROM recpseq"));
    // Other letters are enough to separate the runs, although the bounds are still the same.
    add("V00002", {.letters2 = "CD", .counter3 = "1e5"});
    EXPECT_THAT(takes("V00002", {InvoiceCounter::Duplicate}), ElementsAre("CD00000001"));
}

} // namespace
} // namespace zf::cashier
