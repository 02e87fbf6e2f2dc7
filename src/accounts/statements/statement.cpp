/*
 * Works out what a customer's or supplier's statement shows: the figures for its variables and the
 * rows for its body. partyDocuments loads the slips and returns of one party, and whenOf places
 * each of them before, in or after the month or period. statementFigures sums them, while
 * listedDocuments and listedLines turn those that isListed accepts into rows. Callers may then add
 * the brought-forward row, sort with inStatementOrder and thin out repeated amounts, in that
 * order. What differs between customers and suppliers comes from a StatementSide, and what differs
 * between windows from StatementRules.
 */
#include "accounts/statements/statement.h"

#include "core/big5.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/fields.h"
#include "trade/rules/tax.h"

namespace zf {
namespace {

using When = PartyDocuments::When;

// The header's figures on each listed line.
constexpr DecimalField taxrate2{"taxrate2", type::decimal(10, 4)};
// Tells the kinds of row apart: "a" for a return, "u" for the brought-forward row, otherwise the
// slip's own mark.
constexpr TextField clsmark{"clsmark", type::text(1)};
constexpr TextField monthsec{"monthsec", type::text(10)};
constexpr DecimalField tax{"tax", type::decimal(14, 4)};
constexpr DecimalField tamount{"tamount", type::decimal(14, 4)};
constexpr DecimalField moneypay{"moneypay", type::decimal(14, 4)};
constexpr DecimalField discount{"discount", type::decimal(14, 4)};
constexpr DecimalField amount{"amount", type::decimal(14, 4)};
constexpr IntegerField taxmark{"taxmark", type::integer(1)};
constexpr IntegerField paymark{"paymark", type::integer(1)};
// The amount of a single line, worked out in listedLines from its price and quantity.
constexpr DecimalField iamount{"iamount", type::decimal(14, 4)};
constexpr TextField salesno{"salesno", type::text(10)};

const QString returned = "a";

bool isReturn(const Record& row)
{
    return row[clsmark] == returned;
}

/// Of the slips: open unless settled ones are listed too. Of the returns: open unless written-off ones are too.
bool isListed(const Record& document, bool isReturnDocument, const StatementRules& rules)
{
    // With `listsSettled` on and `listsSettledReturns` off, settled slips pass here, while returns
    // fall through to the test below and need `paymark` 1.
    if (rules.listsSettled && (!isReturnDocument || rules.listsSettledReturns))
        return true;
    return isReturnDocument ? document[outback::paymark] == 1 : !openAmount(document).isZero();
}

} // namespace

const StatementSide& customerStatements()
{
    // Built on the first call, so that constants at namespace level in other sources can already
    // bind to it while they are being initialised. It lives until the program ends, which lets
    // others keep references and pointers to it.
    static const StatementSide side{.side = receipts(),
                                    .documentLines = opitem::table,
                                    .returnLines = obitem::table,
                                    .broughtForward = "上期未收",
                                    .monthByPrefix = false,
                                    .mayBeInSalesUnits = true,
                                    .codeVariable = "lcCtmno",
                                    .nameVariable = "lcCtmname",
                                    .details = {{"lcTel", ctm::tel1},
                                                {"lcFax", ctm::fax1},
                                                {"lcAddresss", ctm::addresss},
                                                {"lcAddressc", ctm::addressc},
                                                {"lcCtmrem", ctm::rem},
                                                {"lcIdno", ctm::idno}}};
    return side;
}

const StatementSide& supplierStatements()
{
    static const StatementSide side{
        .side = payments(),
        .documentLines = ipitem::table,
        .returnLines = ibitem::table,
        .broughtForward = "上期未付",
        .monthByPrefix = true,
        .mayBeInSalesUnits = false,
        .codeVariable = "lcSupno",
        .nameVariable = "lcSupname",
        .details = {{"lcTel", sup::tel1}, {"lcFax", sup::fax1}, {"lcAddresss", sup::addresss}}};
    return side;
}

PartyDocuments::When PartyDocuments::whenOf(const Record& document) const
{
    // A period takes precedence, and the month is then not looked at.
    if (period) {
        const QDate date = document[outp::tradedate];
        return date < period->first ? When::Earlier : date > period->second ? When::Later : When::This;
    }
    QString of = document[monthsec].trimmed();
    // For suppliers, the document's month is cut to the width of the month typed. With "113"
    // typed, "11305" becomes "113" and counts as this month, while "11212" becomes "112" and is
    // earlier. An empty month cuts each one to nothing, so they all count as this month.
    if (side->monthByPrefix)
        of = big5::left(of, big5::width(month));
    const int order = big5::compare(of, month);
    return order < 0 ? When::Earlier : order == 0 ? When::This : When::Later;
}

PartyDocuments partyDocuments(const StatementSide& side, const QString& party, const QString& month)
{
    const auto ofParty = [&](const Table& table) {
        // No condition on the date: the open documents of earlier months are needed for the amount
        // brought forward. The row id settles the order of equal numbers.
        return db().select(table, table[side.side.party.code] == party, listOf({table[head::tradeno], rowIdOf(table)}));
    };
    // Keeps a pointer to `side`, which must therefore outlive the result.
    return {ofParty(side.side.documents), ofParty(side.side.returns), &side, month.trimmed(), {}};
}

PartyDocuments partyDocuments(const StatementSide& side, const QString& party, QDate from, QDate to)
{
    // The empty month is only a filler, since whenOf goes by the period once it is set.
    PartyDocuments documents = partyDocuments(side, party, QString());
    documents.period = {from, to};
    return documents;
}

Decimal converted(const Record& document, Decimal figure)
{
    // A document without an exchange rate counts as home currency. With a rate of 30, 100 becomes
    // 3000.
    return (figure * document[head::exrate].orElse(1)).rounded(amountDecimals());
}

std::pair<Decimal, Decimal> splitIncludedTax(const Record& document)
{
    const Decimal total = document[head::tamount];
    const Decimal rate = document[head::taxrate].orElse(5);
    const Decimal net = (total / (1 + rate / 100)).rounded();
    // The tax is what remains of the total, not a rounding of its own, so the two parts always add
    // up to it. A total of 1050 at 5 gives 1000 and 50.
    return {net, total - net};
}

StatementFigures statementFigures(const PartyDocuments& documents, const StatementRules& rules)
{
    StatementFigures figures;
    // The pre-tax amount less everything settled, including whatever part of the payment covered
    // tax.
    const auto net = [](const Record& document) {
        return document[head::amount] - document[head::moneypay] - document[head::discount];
    };
    const auto totals = [&](const Record& document, int sign) {
        auto [before, onTop] = std::pair{document[head::amount], document[head::tax]};
        // Only documents marked as tax-included are split again; the others keep the amount and
        // tax stored on them.
        if (rules.splitsIncludedTax && document[head::taxmark] == static_cast<int>(TaxKind::Included))
            std::tie(before, onTop) = splitIncludedTax(document);
        figures.amount += converted(document, before * sign);
        figures.tax += converted(document, onTop * sign);
        figures.settled += converted(document, document[head::moneypay] + document[head::discount]);
    };

    for (const Record& slip : documents.documents) {
        const When when = documents.whenOf(slip);
        const bool open = !openAmount(slip).isZero();
        if (when == When::Earlier && open) {
            figures.broughtForward += converted(slip, openAmount(slip));
            figures.broughtForwardNet += converted(slip, net(slip));
        } else if (when == When::This) {
            // A settled slip adds 0 to `monthOpen`, so letting it in matters only for the net
            // figure.
            if (open || rules.listsSettled) {
                figures.monthOpen += converted(slip, openAmount(slip));
                figures.monthOpenNet += converted(slip, net(slip));
            }
            // The month's amount, tax and settlement count only documents that have at least one
            // line. The open figures above do without this check.
            if (db().exists(documents.side->documentLines[opitem::tradeno], slip[head::tradeno]))
                totals(slip, 1);
        }
    }
    for (const Record& document : documents.returns) {
        const When when = documents.whenOf(document);
        const bool open = document[outback::paymark] == 1;
        if (when == When::Earlier && open) {
            // Summed as negatives, ready to be added to the slips' share below, whereas the
            // month's returns are kept positive.
            figures.earlierReturns -= converted(document, document[head::tamount]);
            figures.earlierReturnsNet -= converted(document, document[head::amount]);
        } else if (when == When::This) {
            if (open) {
                figures.monthReturns += converted(document, document[head::tamount]);
                figures.monthReturnsNet += converted(document, document[head::amount]);
            }
            // Returns with `paymark` 2 stay out of the month's totals, even when the rules have
            // them listed.
            if (isListed(document, true, rules) && document[outback::paymark] != 2 &&
                db().exists(documents.side->returnLines[opitem::tradeno], document[head::tradeno]))
                totals(document, -1);
        }
    }
    if (rules.bringsNothingForward) {
        figures.broughtForward = 0;
    } else {
        // With 1000 open on earlier slips and an earlier open return of 200, `earlierReturns` is
        // -200 and 800 is brought forward. This has to wait until both loops are done.
        figures.broughtForward += figures.earlierReturns;
        figures.broughtForwardNet += figures.earlierReturnsNet;
    }
    return figures;
}

Records listedDocuments(const PartyDocuments& documents, const StatementRules& rules)
{
    const Table& table = documents.side->side.documents;
    // Slips and returns share one shape based on the slip table. `paymark` is added so that a row
    // can tell whether its return is written off.
    Records rows(Shape(table).with({paymark}));
    const auto take = [&](const Records& from, bool returns) {
        Records month(rows.shape());
        for (const Record& document : from) {
            if (documents.whenOf(document) == When::This && isListed(document, returns, rules)) {
                Record& row = month.append().assign(document);
                if (returns)
                    row.set(clsmark, returned);
                else
                    row.set(paymark, 0);
            }
        }
        // Sorted within each kind before it is appended, which keeps all slips ahead of all
        // returns.
        month.sortBy({outp::tradedate, head::tradeno});
        rows.append(month);
    };
    take(documents.documents, false);
    take(documents.returns, true);
    return rows;
}

Records listedLines(const PartyDocuments& documents, const StatementRules& rules)
{
    const StatementSide& side = *documents.side;
    const std::vector<Field> figures{taxrate2, clsmark, monthsec, tax,     tamount, moneypay,
                                     discount, amount,  taxmark,  paymark, iamount, salesno};
    Shape shape(side.documentLines);
    for (const Field& field : figures) {
        // Some line tables may already hold one of these columns, so only the missing ones are
        // added.
        if (!shape.has(field))
            shape = shape.with({field});
    }
    Records rows(shape);
    const bool inSalesUnits = side.mayBeInSalesUnits && settings().flag(param::slipLayout) == '6';
    const auto take = [&](const Records& headers, const Table& lineTable, bool returns) {
        Records month(shape);
        for (const Record& header : headers) {
            if (documents.whenOf(header) != When::This || !isListed(header, returns, rules))
                continue;
            for (const Record& item : db().select(lineTable, lineTable[opitem::tradeno] == header[head::tradeno])) {
                // The line is copied first and the header's figures over it, so where both have
                // such a field the header's value stands.
                Record& row = month.append().assign(item);
                row.assign(header, {monthsec, tax, tamount, moneypay, discount, amount, taxmark, salesno})
                    .set(taxrate2, header[head::taxrate])
                    .set(clsmark, returns ? returned : header[head::clsmark])
                    .set(paymark, returns ? header[outback::paymark] : 0);
                // Has to come before `iamount`, which is multiplied from the row's own price and
                // quantity. Returns keep the units they are stored in.
                if (inSalesUnits && !returns)
                    row.set(line::tradeqty, item[line::pqty1]).set(line::saleprice, item[line::saleprice2]);
                row.set(iamount, (row[line::saleprice] * row[line::tradeqty]).rounded(amountDecimals()));
            }
        }
        // Lines of two slips of the same day can be mixed here; inStatementOrder brings each
        // document's lines together.
        month.sortBy({outp::tradedate, line::line_no});
        rows.append(month);
    };
    take(documents.documents, side.documentLines, false);
    take(documents.returns, side.returnLines, true);
    return rows;
}

Record broughtForwardRow(const StatementSide& side, const Records& shape, Decimal forward)
{
    Record row(shape.shape());
    // The row has no date, so its place at the top rests on the mark "u", which inStatementOrder
    // looks for.
    return row.set(head::tradeno, side.broughtForward).set(tamount, forward).set(clsmark, "u");
}

void inStatementOrder(Records& rows)
{
    const auto first = [](const Record& row) { return row[clsmark] == "u" ? 0 : 1; };
    std::vector<Record> sorted(rows.begin(), rows.end());
    // The sort does not compare line numbers. It is stable, so the lines of one document keep the
    // order that listedLines gave them.
    std::ranges::stable_sort(sorted, [&](const Record& a, const Record& b) {
        if (first(a) != first(b))
            return first(a) < first(b);
        if (a[outp::tradedate] != b[outp::tradedate])
            return a[outp::tradedate] < b[outp::tradedate];
        if (const int order = big5::compare(a[head::tradeno], b[head::tradeno]); order != 0)
            return order < 0;
        // A slip and a return may share date and number; the slip then comes first, and their
        // lines do not mix.
        return !isReturn(a) && isReturn(b);
    });
    rows = Records(rows.shape(), std::move(sorted));
}

namespace {

bool sameDocument(const Record& a, const Record& b)
{
    // The number alone is not enough, because a slip and a return can have the same one.
    return a[head::tradeno] == b[head::tradeno] && isReturn(a) == isReturn(b);
}

void clearAmounts(Record& row)
{
    // These repeat the header's figure on each line. `iamount` belongs to the line itself and is
    // left alone.
    for (const DecimalField& field : {tax, tamount, moneypay, discount})
        row.set(field, 0);
}

} // namespace

void amountsOnLastRow(Records& rows)
{
    // Only neighbours are compared, so a document's rows must stand together. Three lines of a
    // slip of 105 end up with totals 0, 0 and 105. An empty list or a single row is left as it is.
    for (int index = 0; index + 1 < rows.size(); ++index) {
        if (sameDocument(rows[index], rows[index + 1]))
            clearAmounts(rows[index]);
    }
}

void amountsOnFirstRow(Records& rows)
{
    // The mirror image of amountsOnLastRow, with the same need for adjacent rows: three lines of a
    // slip of 105 become 105, 0 and 0.
    for (int index = rows.size() - 1; index > 0; --index) {
        if (sameDocument(rows[index], rows[index - 1]))
            clearAmounts(rows[index]);
    }
}

ReportVariables statementVariables(const StatementSide& side, const QString& party, const StatementFigures& figures)
{
    const Record found = lookUp(side.side.party.code, party);
    // The layouts read these variables by name, so a name changed here has to change in them too.
    ReportVariables variables{{side.codeVariable, party},
                              {side.nameVariable, found[side.side.party.name]},
                              {"lnPredebt", figures.broughtForward},
                              {"lnPredebt2", figures.broughtForwardNet},
                              {"lnPredebtu", figures.earlierReturns},
                              {"lnPredebtu2", figures.earlierReturnsNet},
                              {"lnPredent", figures.monthOpen},
                              {"lnPredent2", figures.monthOpenNet},
                              {"lnPredent1", figures.monthReturns},
                              {"lnPredent11", figures.monthReturnsNet},
                              {"lnTax", figures.tax},
                              {"lnAmount", figures.amount},
                              {"lnTotpay", figures.settled},
                              {"cPmark", settings().text(param::statementsShowSettled)}};
    // The side decides which contact details are passed on; suppliers have fewer than customers.
    for (const auto& [name, field] : side.details)
        variables[name] = found.value(field);
    return variables;
}

} // namespace zf
