/*
 * Checks the voucher rules as plain functions on records in memory, without a window. Each test
 * builds its lines in the fixture's shared list, stores the setting that picks the rule, and
 * compares what the ledger function returns or leaves in the lines. Because the list is shared
 * within a test, later steps start from the lines that earlier ones changed or removed.
 */
#include "ledger/vouchers/voucher.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class VoucherRules : public FirmTest {
protected:
    // The line is appended before its number is read from the size, so the first one gets 1. The
    // record is returned by reference so that a caller can overwrite a field, as the numbering
    // test does.
    Record& line(const QString& account, int debit, int credit, const QString& summary = {})
    {
        return lines_.append()
            .set(acitem::line_no, lines_.size())
            .set(acitem::itemno, account)
            .set(acitem::pricea, debit)
            .set(acitem::priceb, credit)
            .set(acitem::memo, summary);
    }

    // Cleans a copy, so every rule is tried on the same full set of lines.
    QStringList cleaned(char rule)
    {
        settings().set(param::voucherLineDropRule, rule);
        Records lines = lines_;
        ledger::cleanLines(lines);
        return textsOf(lines, {acitem::itemno, acitem::memo});
    }

    Records lines_{acitem::table};
};

TEST_F(VoucherRules, EachRuleDropsItsLines)
{
    line("1101-000", 100, 0, "收現");
    line("1102-000", 0, 0, "無金額");
    line("", 0, 0, "只有摘要");
    // An account of blanks and a dash counts as no account and comes back empty, even under '9',
    // which drops nothing.
    line("    -", 50, 0, "無科目有金額");
    EXPECT_THAT(cleaned('0'), ElementsAre("1101-000|收現"));
    // Rule '1' drops a line with only one of account and amount but keeps one that has neither;
    // rule '2' drops just the line that has neither.
    EXPECT_THAT(cleaned('1'), ElementsAre("1101-000|收現", "|只有摘要"));
    EXPECT_THAT(cleaned('2'), ElementsAre("1101-000|收現", "1102-000|無金額", "|無科目有金額"));
    EXPECT_THAT(cleaned('9'), ElementsAre("1101-000|收現", "1102-000|無金額", "|只有摘要", "|無科目有金額"));
}

TEST_F(VoucherRules, MarkedLinesMustMatchTheCashAccount)
{
    settings().set(param::cashLineMark, '#');
    line("1101-000", 500, 0);
    line("4101-000", 0, 300, "#貨款");
    // A blank before the mark is allowed: 300 + 200 match the 500 of cash.
    line("4102-000", 0, 200, " #運費");
    EXPECT_EQ(ledger::cashLineMismatch(lines_), "");

    // The marked lines now come to 300 + 100 = 400 against 500.
    lines_[2].set(acitem::priceb, 100);
    EXPECT_EQ(ledger::cashLineMismatch(lines_), "S現金傳票中，現金科目須等於對方科目(有作 [#]號) 的合計");
    // The higher index goes first, so that the other one still points at its line.
    lines_.remove(2);
    lines_.remove(1);
    EXPECT_NE(ledger::cashLineMismatch(lines_), ""); // a cash line and no marked line

    // The firm's own cash account, or no check at all.
    settings().set(param::useOwnCashAccount, true);
    settings().set(param::cashAccount, "1102");
    // With 1102 as the cash account, the one line left, on 1101-000, is no longer a cash line and
    // nothing needs matching.
    EXPECT_EQ(ledger::cashLineMismatch(lines_), "");
    settings().set(param::cashLineMark, '0');
    line("1102-000", 1, 0);
    EXPECT_EQ(ledger::cashLineMismatch(lines_), "");
}

TEST_F(VoucherRules, ASummaryCopiesTheLineItNamesAndLinesAreNumberedInTheirOrder)
{
    line("1101-000", 0, 0, "第一行");
    line("1102-000", 0, 0, "第二行");
    settings().set(param::summaryCopySymbol, '/');
    // Blanks around the number and the text after it are ignored. A number with no line, or a text
    // without the symbol, gives no value.
    EXPECT_EQ(ledger::copiedSummary("/ 2 其他", lines_), "第二行");
    EXPECT_EQ(ledger::copiedSummary("/9", lines_), std::nullopt);
    EXPECT_EQ(ledger::copiedSummary("2", lines_), std::nullopt);
    settings().set(param::summaryCopySymbol, '0');
    EXPECT_EQ(ledger::copiedSummary("02", lines_), "第二行");

    for (const int number : {1, 3, 3, 7})
        line("", 0, 0, QString::number(number)).set(acitem::line_no, number);
    // Removing the two opening lines leaves the numbers 1, 3, 3, 7, so index 1 is the first of the
    // equal pair.
    lines_.remove(0);
    lines_.remove(0);
    lines_[1].set(acitem::memo, "first 3");
    Record header(acc::table);
    header.set(acc::accno, "A13050001").set(acc::accdate, today());
    ledger::prepareLines(header, lines_);
    // Renumbering closes the gap and keeps equal numbers in the order they stood: 1, 3, 3, 7
    // become 1 to 4.
    EXPECT_THAT(textsOf(lines_, {acitem::accno, acitem::line_no, acitem::memo}),
                ElementsAre("A13050001|1|1", "A13050001|2|first 3", "A13050001|3|3", "A13050001|4|7"));
}

TEST_F(VoucherRules, AccountsAreCompletedToTheirSummaryAccount)
{
    EXPECT_EQ(ledger::completedAccount("1101-"), "1101-000");
    EXPECT_EQ(ledger::completedAccount("1101-001"), "1101-001");
    EXPECT_EQ(ledger::completedAccount("1101"), "1101");
}

} // namespace
} // namespace zf::test
