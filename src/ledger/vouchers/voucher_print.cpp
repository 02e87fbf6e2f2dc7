/*
 * Prints one voucher of any of the three kinds by a single path. The public functions choose a
 * `VoucherPaper` and a form; `print` then reads the header, settles the layout, reads the lines
 * and hands rows and variables to the report runner. The lines are read twice, bare for the count
 * and the sums and then as they go on paper, so filler rows never enter the figures. What differs
 * between the kinds is held in the papers as data.
 */
#include "ledger/vouchers/voucher_print.h"

#include "core/mask.h"
#include "data/database.h"
#include "ledger/vouchers/voucher.h"
#include "schema/tables.h"
#include "services/settings/settings.h"

namespace zf::ledger {
namespace {

// Both the filling of the last page and the page count go by this number.
constexpr int linesPerPage = 10;

/// What differs between the prints of a kind of voucher.
struct VoucherPaper {
    const Table& header;
    const Table& lines;
    /// Plain, pre-printed, A5 and A4.
    std::array<QString, 4> layouts;
    bool printsMemo;
    /// Whether the line and page counts are set for an A4 voucher too.
    bool alwaysCounts;
    /// Whether `_xsysmark3:244` chooses among the layouts, or the first serves.
    bool chosenLayout = true;
};

// The flags that close each paper are `printsMemo`, `alwaysCounts` and, where it is given,
// `chosenLayout`.
const VoucherPaper transferPaper{
    acc::table, acitem::table, {"rpaccfmt", "rpaccform", "rpaccfmta5", "rpaccfmta4"}, true, false};
const VoucherPaper cashPaper{
    cashacc::table, cacitem::table, {"rpcashaccfmt", "rpcashaccform", "rpcashaccfmtA5", "rpcashaccfmtA4"}, false, true};
// Only the first layout is named. The other three stay empty and are not read, as `chosenLayout`
// is false.
const VoucherPaper pastPaper{hacc::table, hacitem::table, {"rpaccfmt"}, true, true, false};

/// The layout, and whether its lines are filled.
std::pair<QString, bool> layoutOf(const VoucherPaper& paper, VoucherForm form)
{
    if (!paper.chosenLayout)
        return {paper.layouts[0], true};
    // A flag that matches no case, like '3' for a continuous run, ends at the plain layout with
    // filled lines.
    switch (settings().flag(param::voucherLayout)) {
    case '1': return {paper.layouts[1], true};
    case '2': return {paper.layouts[2], true};
    case '3':
        if (form == VoucherForm::Chosen)
            return {paper.layouts[3], false};
        break;
    default: break;
    }
    return {paper.layouts[0], true};
}

Records printLines(const Table& table, const QString& number, bool filled)
{
    // The account name comes from a subquery, not a join, so a line still appears exactly once
    // when its account is missing from `items` or stands there twice. The row id settles the order
    // of lines with equal numbers.
    Records lines = db().query(
        "SELECT *, (SELECT itemname FROM items WHERE items.itemno =" + Sql(table[acitem::itemno]) +
        "ORDER BY items.rowid LIMIT 1) AS [itemname:text] FROM" + Sql(table) + where(table[acitem::accno] == number) +
        "ORDER BY" + listOf({table[acitem::line_no], rowIdOf(table)}));
    // Seven lines get the marker as the eighth row and two empty rows, ten in all. Ten lines are a
    // full page and get nothing, and so does a voucher without lines, since 0 % 10 is 0.
    if (filled && lines.size() % linesPerPage != 0) {
        lines.append().set(acitem::memo, "***   以   下   空   白   ***");
        while (lines.size() % linesPerPage != 0)
            lines.append();
    }
    return lines;
}

bool print(const VoucherPaper& paper, const QString& number, VoucherForm form, const Output& output)
{
    const Record header = db().first(paper.header, paper.header[acc::accno] == number);
    const auto [layout, filled] = layoutOf(paper, form);
    const Records stored = printLines(paper.lines, number, false);
    const int count = stored.size();
    ReportVariables variables{{"cAccno", header[acc::accno]},
                              {"cTitleno", header[acc::titleno]},
                              {"dAccdate", header[acc::accdate]},
                              {"dIndate", header[acc::indate]},
                              {"nPno", header[acc::pno]},
                              {"cCheckman", header[acc::checkman]},
                              {"cAcsource", header[acc::acsource]},
                              {"cTradeno", header[acc::tradeno]},
                              {"cPridec", QString::number(ledgerDecimals())},
                              {"cPripic", digitMask(14, ledgerDecimals())},
                              {"nTpricea", stored.sum(acitem::pricea)},
                              {"nTpriceb", stored.sum(acitem::priceb)},
                              {"nTotpage", form == VoucherForm::Chosen ? -1 : 0}};
    if (paper.printsMemo)
        variables.insert({"cMemo", header[acc::memo]});
    // The page count is rounded up: 10 lines make 1 page, 11 make 2. Both counts use the stored
    // lines, not the filled rows.
    if (filled || paper.alwaysCounts) {
        variables.insert({"nTotrecno", count});
        variables.insert({"nTotalpage", (count + linesPerPage - 1) / linesPerPage});
    }
    return runReport({.layout = layout, .rows = printLines(paper.lines, number, filled), .variables = variables},
                     output);
}

} // namespace

Records voucherPrintLines(const QString& number, bool filled)
{
    return printLines(acitem::table, number, filled);
}

bool printVoucher(const QString& number, VoucherForm form, const Output& output)
{
    return print(transferPaper, number, form, output);
}

bool printCashVoucher(const QString& number, const Output& output)
{
    return print(cashPaper, number, VoucherForm::Chosen, output);
}

bool printPastVoucher(const QString& number, const Output& output)
{
    return print(pastPaper, number, VoucherForm::Chosen, output);
}

} // namespace zf::ledger
