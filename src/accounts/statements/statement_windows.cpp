/*
 * Prints statements for a range of customers or suppliers, one report for each party.
 * StatementWindow serves four registered windows, which differ only in the StatementWindowTexts
 * they are given, and PeriodStatementWindow does the same for customers over sales dates. Both
 * find the party codes first, then for each code load its documents, compute the figures, build
 * the rows and hand a Report to runReport. The stop key is checked between these steps and ends
 * the whole run, not just the current party.
 */
#include "accounts/statements/statement.h"
#include "accounts/windows.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "services/reports/stop_key.h"
#include "trade/printing/print_rows.h"

namespace zf {
namespace {

// Describes one variant of StatementWindow. The windows hold it by reference, so an instance has
// to live as long as the program, as the constants further down do.
struct StatementWindowTexts {
    const StatementSide& side;
    QString caption;
    Lookup party;
    QString layout;
    /// One row for each line, or for each document.
    bool byLines = false;
    /// By `_xsysmark8:168`, for statements by lines.
    QString gridLayout;
    /// Otherwise those with slips in the range.
    bool listsEveryParty = false;
    // Handed on to StatementRules, where it replaces the default of true. Of the four variants
    // only `customerDocuments` leaves it off and so keeps the amounts and tax as stored.
    bool splitsIncludedTax = false;
    /// A party without rows gets an empty statement.
    bool printsEmpty = false;
    /// The brought-forward row stands, also at 0, whenever the month has rows.
    bool alwaysBringsForward = false;
    /// `_xsysmark:273` may list settled documents too, written-off returns show as paid, exports carry a document's
    /// amounts once, and statements are counted. A supplier's statement lists only open documents.
    bool customerHabits = false;
};

class StatementWindow : public ReportWindow {
public:
    StatementWindow(const Opening& opening, const StatementWindowTexts& texts)
        : ReportWindow(opening, {.caption = texts.caption, .modal = false}), texts_(texts)
    {
        setBody(Form{{month_}, {parties_}, {Hint{"(F4中斷查詢)"}}});
    }

private:
    // Gives the codes in the range, without regard to the month. Parties with nothing to show are
    // therefore found too, and run() decides whether they get a statement.
    QStringList parties() const
    {
        const Party& party = texts_.side.side.party;
        const Table& table = texts_.listsEveryParty ? party.table : texts_.side.side.documents;
        const TextField code = table[party.code];
        const Records found = db().query("SELECT DISTINCT" + Sql(code) + "FROM" + table + where(parties_.covers(code)) +
                                         "ORDER BY" + code);
        QStringList codes;
        for (const Record& row : found)
            codes << row[code];
        return codes;
    }

    void run(const Output& output) override
    {
        const QStringList codes = parties();
        if (codes.isEmpty())
            return void(msgbox("S無此查詢資料"));
        // Settled documents need both the variant's leave and the setting, so a supplier's
        // statement never lists them.
        const StatementRules rules{.listsSettled = texts_.customerHabits && settings().on(param::statementsShowSettled),
                                   .splitsIncludedTax = texts_.splitsIncludedTax,
                                   .bringsNothingForward = bringsNothingForward_};
        // Colour and size grids need lines, so statements by documents ignore the setting.
        const bool byGrid = texts_.byLines && settings().on(param::printStatementByColour);
        int printed = 0;
        StopKey stop;
        for (const QString& code : codes) {
            if (stop.pressed())
                return;
            const PartyDocuments documents = partyDocuments(texts_.side, code, month_.text());
            const StatementFigures figures = statementFigures(documents, rules);
            Report report{.layout = texts_.layout, .variables = statementVariables(texts_.side, code, figures)};
            report.variables["lcMonthsec"] = month_.text();
            report.variables["lxBeginno"] = parties_.from.text();
            report.variables["lxEndno"] = parties_.to.text();
            // The grid has no brought-forward row; the amount reaches the layout only through the
            // variables.
            if (byGrid) {
                // Number and mark together identify a document, just as in sameDocument, so a slip
                // and a return of equal number are told apart.
                SizeGrid grid = foldBySize(listedLines(documents, rules), codeSeparator(),
                                           {.keepsFirstQuantity = true, .apart = {outp::clsmark, outp::tradeno}});
                amountsOnFirstRow(grid.rows);
                report.layout = texts_.gridLayout;
                report.rows = grid.rows;
                report.variables.insert(grid.variables.begin(), grid.variables.end());
            } else {
                report.rows = texts_.byLines ? listedLines(documents, rules) : listedDocuments(documents, rules);
                // Taken before the brought-forward row is added, which would otherwise count as a
                // row itself.
                const bool hasRows = !report.rows.empty();
                // A negative amount, left by earlier returns, is brought forward as well. With
                // nothing to bring forward, a supplier's list by documents still gets the row at
                // 0, provided the month has documents.
                if (!figures.broughtForward.isZero() || (texts_.alwaysBringsForward && hasRows))
                    report.rows.append(broughtForwardRow(texts_.side, report.rows, figures.broughtForward));
                // Has to precede amountsOnLastRow, which compares neighbouring rows and needs each
                // document's lines side by side.
                inStatementOrder(report.rows);
                if (texts_.customerHabits) {
                    if (output.mode == OutputMode::Export && texts_.byLines)
                        amountsOnLastRow(report.rows);
                    if (rules.listsSettled) {
                        for (Record& row : report.rows) {
                            // A written-off return shows its full total as paid. On rows cleared
                            // for an export the total is 0 by now, so the payment stays 0 there
                            // too and the amount still stands once.
                            if (row[outback::paymark] == 2)
                                row.set(outp::moneypay, row[outp::tamount]);
                        }
                    }
                }
                if (stop.pressed())
                    return;
                // The brought-forward row counts here, so a party that owes only from earlier
                // months still gets its statement.
                if (report.rows.empty() && !texts_.printsEmpty) {
                    // A statement asked for one party alone would otherwise end without a sign.
                    if (parties_.from.text() == parties_.to.text())
                        msgbox("S 查無資料");
                    continue;
                }
            }
            // Raised only after the check for empty rows, so the numbers run on without gaps for
            // skipped customers.
            if (texts_.customerHabits && !byGrid)
                report.variables["nTotdebtno"] = ++printed;
            // A false result from runReport also ends the run, and the remaining parties are not
            // printed.
            if (!runReport(report, output) || stop.pressed())
                return;
        }
    }

    Scriptable scriptable() override
    {
        Scriptable object = ReportWindow::scriptable();
        // Only the customer variants offer this switch; for suppliers it stays false.
        if (texts_.customerHabits)
            object.expose("pnoshowpdebt", bringsNothingForward_);
        return object;
    }

    // Must stay declared before `parties_`, whose initialiser already reads the texts.
    const StatementWindowTexts& texts_;
    /// A firm's program may set it, to bring nothing forward.
    bool bringsNothingForward_ = false;
    Input& month_ = input("getkey1", "對帳月份", {outp::monthsec.type, accountMonth(31, workingDate())}).width(6);
    Range& parties_ = codeRange(texts_.side.side.party.word + "代號 從", texts_.party);
};

/// A statement of sales dates instead of an account month, by lines or by documents.
class PeriodStatementWindow : public ReportWindow {
public:
    explicit PeriodStatementWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "期間客戶應收對帳單列印", .modal = false})
    {
        // Both ends start at the working date, so the window opens on a period of one day.
        period_.startingWith(workingDate(), workingDate());
        setBody(Form{{customers_}, {period_}, {style_}, {Hint{"(按F4中斷列印)"}}});
    }

private:
    void run(const Output& output) override
    {
        const QStringList codes = customersWithSlips();
        if (codes.isEmpty())
            return void(msgbox("S無此查詢資料"));
        const StatementSide& side = customerStatements();
        // Only the second style lists documents; the first prints lines.
        const bool byLines = style_.integer() != 2;
        // The split of included tax stays on by default. Settled slips follow the setting, but
        // written-off returns are left out in either case.
        const StatementRules rules{.listsSettled = settings().on(param::statementsShowSettled),
                                   .listsSettledReturns = false};
        const QDate from = period_.from.date(), to = period_.to.date();
        StopKey stop;
        for (const QString& code : codes) {
            if (stop.pressed())
                return;
            // The dates take the place of the month. For 1 to 31 May, an open slip of 30 April
            // goes into the amount brought forward, and one of 31 May is still listed.
            const PartyDocuments documents = partyDocuments(side, code, from, to);
            const StatementFigures figures = statementFigures(documents, rules);
            Report report{.layout = byLines ? "rpctmded" : "rpctmdedt",
                          .rows = byLines ? listedLines(documents, rules) : listedDocuments(documents, rules),
                          .variables = statementVariables(side, code, figures)};
            if (stop.pressed())
                return;
            if (output.mode == OutputMode::Convert || output.mode == OutputMode::Export)
                amountsOnLastRow(report.rows);
            // The list by documents shows the amount brought forward as its first row, even at 0
            // when there are documents. The list by lines has it only in the variables.
            if (!byLines && (!report.rows.empty() || !figures.broughtForward.isZero())) {
                report.rows.append(broughtForwardRow(side, report.rows, figures.broughtForward));
                inStatementOrder(report.rows);
            }
            // Checked after the row above was added. A customer with nothing but older debt thus
            // appears in the list by documents and is passed over in the list by lines.
            if (report.rows.empty()) {
                // A message for each empty customer would hold up a long range, so it is shown
                // only when a single one was asked for.
                if (customers_.from.text() == customers_.to.text())
                    msgbox("S 查無資料");
                continue;
            }
            report.variables.insert({{"ldBtradedate", from},
                                     {"ldEtradedate", to},
                                     {"lxBeginno", customers_.from.text()},
                                     {"lxEndno", customers_.to.text()},
                                     {"lcAreano", lookUp(ctm::ctmno, code)[ctm::areano]}});
            if (!runReport(report, output) || stop.pressed())
                return;
        }
    }

    // The period plays no part in this query, so customers without documents in it are sorted out
    // later, in run().
    QStringList customersWithSlips() const
    {
        QStringList codes;
        for (const Record& row : db().query("SELECT DISTINCT" + Sql(outp::ctmno) + "FROM outp" +
                                            where(customers_.covers(outp::ctmno)) + "ORDER BY" + outp::ctmno))
            codes << row[outp::ctmno];
        return codes;
    }

    Range& customers_ = codeRange("客戶代號 從", lookups::customer);
    Range& period_ = dateRange("銷貨期間 從", outp::tradedate);
    Input& style_ = options("opkey1", "報表格式", {"明細表", "總表"});
};

const StatementWindowTexts customerLines{.side = customerStatements(),
                                         .caption = "客戶對帳單明細查詢列印",
                                         .party = lookups::customer,
                                         .layout = "rpctmdel",
                                         .byLines = true,
                                         .gridLayout = "rpctmdecolor",
                                         .splitsIncludedTax = true,
                                         .customerHabits = true};
// The only variant that takes its codes from the party table and prints empty statements, so each
// supplier in the range gets one, with or without documents.
const StatementWindowTexts supplierLines{.side = supplierStatements(),
                                         .caption = "廠商應付對帳明細單",
                                         .party = lookups::supplier,
                                         .layout = "rpsupde",
                                         .byLines = true,
                                         .gridLayout = "rpsupdecolor",
                                         .listsEveryParty = true,
                                         .splitsIncludedTax = true,
                                         .printsEmpty = true};
const StatementWindowTexts customerDocuments{.side = customerStatements(),
                                             .caption = "應收對帳單總計表",
                                             .party = lookups::customer,
                                             .layout = "rpctmde3",
                                             .customerHabits = true};
// Takes its codes from the documents, and a supplier without rows is passed over.
const StatementWindowTexts supplierDocuments{.side = supplierStatements(),
                                             .caption = "廠商對帳單查詢列印",
                                             .party = lookups::supplier,
                                             .layout = "rpsupde3",
                                             .splitsIncludedTax = true,
                                             .alwaysBringsForward = true};

} // namespace

void accounts::registerStatementWindows()
{
    // std::cref passes a reference to the constant itself, in keeping with StatementWindow, which
    // stores a reference and no copy.
    registerDescribed<StatementWindow>("pctmde", std::cref(customerLines));
    registerDescribed<StatementWindow>("psupde", std::cref(supplierLines));
    registerDescribed<StatementWindow>("pctmde3", std::cref(customerDocuments));
    registerDescribed<StatementWindow>("psupde3", std::cref(supplierDocuments));
    registerWindow<PeriodStatementWindow>("pctmded");
}

} // namespace zf
