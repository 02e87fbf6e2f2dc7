#pragma once

#include "services/reports/report_runner.h"
#include "trade/rules/settlement.h"

namespace zf {

/// What tells customers' statements from suppliers'.
struct StatementSide {
    const WriteOffSide& side;
    const Table& documentLines;
    const Table& returnLines;
    /// The tradeno of the row that brings the earlier months forward.
    QString broughtForward;
    /// A supplier's month is compared over the length typed, so that "113" takes the whole year.
    bool monthByPrefix;
    /// Unit-conversion slips list the quantity and price as sold.
    bool mayBeInSalesUnits;
    /// `lcCtmno` and `lcCtmname`, and the details that the layouts read.
    QString codeVariable;
    QString nameVariable;
    std::vector<std::pair<QString, Field>> details;
};

const StatementSide& customerStatements();
const StatementSide& supplierStatements();

/// What a statement leaves out and how it counts.
struct StatementRules {
    /// `_xsysmark:273` not '0': settled slips and written-off returns of the month are listed too.
    bool listsSettled = false;
    /// Tax-included documents are split again at their own rate for the month's tax and amount.
    bool splitsIncludedTax = true;
    /// `pnoshowpdebt`: nothing is brought forward but the slips' pre-tax part.
    bool bringsNothingForward = false;
    /// With settled slips, written-off returns are listed too.
    bool listsSettledReturns = true;
};

/// One party's figures for one account month, each document converted to the home currency and rounded by itself.
struct StatementFigures {
    /// `lnPredebt`, `lnPredebt2`: what earlier months leave open, on totals and on pre-tax amounts.
    Decimal broughtForward, broughtForwardNet;
    /// `lnPredebtu`, `lnPredebtu2`: the earlier open returns' part of it, negative.
    Decimal earlierReturns, earlierReturnsNet;
    /// `lnPredent`, `lnPredent2`: what the month's slips leave open.
    Decimal monthOpen, monthOpenNet;
    /// `lnPredent1`, `lnPredent11`: the month's open returns.
    Decimal monthReturns, monthReturnsNet;
    /// `lnTax`, `lnAmount`, `lnTotpay`: the month's documents, returns negative, and what was settled of them.
    Decimal tax, amount, settled;
};

/// A party's documents and returns, and where each stands against the month.
struct PartyDocuments {
    enum class When { Earlier, This, Later };

    Records documents;
    Records returns;
    When whenOf(const Record& document) const;

    const StatementSide* side;
    QString month;
    /// In place of the month: by their dates, both days included.
    std::optional<std::pair<QDate, QDate>> period;
};

PartyDocuments partyDocuments(const StatementSide& side, const QString& party, const QString& month);
PartyDocuments partyDocuments(const StatementSide& side, const QString& party, QDate from, QDate to);
/// A document's amount in the home currency, rounded to the firm's decimals.
Decimal converted(const Record& document, Decimal amount);
/// A tax-included total at the document's rate, 5 when it has none: its amount, rounded half away from zero, and tax.
std::pair<Decimal, Decimal> splitIncludedTax(const Record& document);

StatementFigures statementFigures(const PartyDocuments& documents, const StatementRules& rules);

/// The month's documents that the statement lists: slips first, then returns, each in date order.
Records listedDocuments(const PartyDocuments& documents, const StatementRules& rules);
/// Their lines, with the header's figures on each; returns marked 'a'.
Records listedLines(const PartyDocuments& documents, const StatementRules& rules);
/// The row of the earlier months, whose `tamount` is the amount brought forward.
Record broughtForwardRow(const StatementSide& side, const Records& shape, Decimal amount);
/// The brought-forward row first, then by date and number.
void inStatementOrder(Records& rows);
/// For exports: each document's amounts stand once, on its last row.
void amountsOnLastRow(Records& rows);
/// In the size grid: on its first row.
void amountsOnFirstRow(Records& rows);

/// The variables that every statement of that party has.
ReportVariables statementVariables(const StatementSide& side, const QString& party, const StatementFigures& figures);

} // namespace zf
