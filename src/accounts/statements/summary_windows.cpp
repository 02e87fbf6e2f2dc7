/*
 * Reports what each party in a range of codes owes around one account month, as one row of amounts
 * with a total. The window's run gathers the codes from the document and return tables, turns each
 * into a row through summaryRow and keeps the rows whose total isn't zero. On the customer side it
 * can then add customers that have no row, before it sorts the rows and hands them to runReport.
 * Two constant descriptions make the same window serve customers and suppliers; a window holds a
 * reference to its description, which must therefore outlive it.
 */
#include "accounts/statements/statement.h"
#include "accounts/windows.h"
#include "core/big5.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "trade/rules/fields.h"

namespace zf {
namespace {

constexpr DecimalField punpay{"punpay", type::decimal(14, 3)};
constexpr DecimalField nowamo{"nowamo", type::decimal(14, 3)};
constexpr DecimalField nowback{"nowback", type::decimal(14, 3)};
constexpr DecimalField nowpay{"nowpay", type::decimal(14, 3)};
constexpr DecimalField nextamo{"nextamo", type::decimal(14, 3)};
constexpr DecimalField nextback{"nextback", type::decimal(14, 3)};
constexpr DecimalField nextpay{"nextpay", type::decimal(14, 3)};
constexpr DecimalField nowunpay{"nowunpay", type::decimal(14, 3)};
constexpr DecimalField subtot{"subtot", type::decimal(14, 3)};
// Set to 1 on the rows that run adds for customers without amounts; summaryRow leaves it unset, so
// it can group the two kinds when sorting.
constexpr IntegerField upay{"upay", type::integer(1)};

struct SummaryTexts {
    const StatementSide& side;
    QString caption;
    Lookup party;
    QString layout;
    /// What the month leaves unpaid includes what earlier months did.
    bool unpaidIncludesEarlier;
    /// Idle customers, the exclusion field, the order and the message when nothing is left.
    bool customerHabits;
};

/// What a party owes for one account month: earlier, the month's and later documents, each converted by itself.
Record summaryRow(const PartyDocuments& documents, const Shape& shape, const SummaryTexts& texts)
{
    using When = PartyDocuments::When;
    Record row(shape);
    for (const Record& slip : documents.documents) {
        // An earlier slip brings in just its open amount, already net of what was settled. Slips
        // of this month and later bring in the full amount, with the payments in a column of their
        // own.
        switch (documents.whenOf(slip)) {
        case When::Earlier: row.add(punpay, converted(slip, openAmount(slip))); break;
        case When::This:
            // A discount counts as payment: a slip of 1000 with 300 paid and 50 discount,
            // converted one to one, adds 1000 to nowamo and 350 to nowpay.
            row.add(nowamo, converted(slip, slip[head::tamount]))
                .add(nowpay, converted(slip, slip[head::moneypay]) + converted(slip, slip[head::discount]));
            break;
        case When::Later:
            row.add(nextamo, converted(slip, slip[head::tamount]))
                .add(nextpay, converted(slip, slip[head::moneypay]) + converted(slip, slip[head::discount]));
            break;
        }
    }
    for (const Record& document : documents.returns) {
        // A return with any other paymark adds nothing to the row, though run still collects its
        // party's code.
        if (document[outback::paymark] != 1)
            continue;
        const Decimal total = converted(document, document[head::tamount]);
        const When when = documents.whenOf(document);
        // There is no column for earlier returns, so they lower punpay directly: 200 returned adds
        // -200. The other two columns hold positive totals, which the sums below subtract.
        row.add(when == When::Earlier ? punpay
                : when == When::This  ? nowback
                                      : nextback,
                when == When::Earlier ? -total : total);
    }
    // With nowamo 1000, nowback 100 and nowpay 350 the month comes to 550.
    const Decimal month = row[nowamo] - row[nowback] - row[nowpay];
    // With punpay 200 and that 550, nowunpay is 550 for customers and 750 for suppliers. subtot
    // takes in punpay on both sides, so a nextamo of 300 without later returns or payments makes
    // it 1050 either way.
    row.set(nowunpay, texts.unpaidIncludesEarlier ? row[punpay] + month : month)
        .set(subtot, row[punpay] + month + row[nextamo] - row[nextback] - row[nextpay]);
    return row;
}

class SummaryWindow : public ReportWindow {
public:
    SummaryWindow(const Opening& opening, const SummaryTexts& texts)
        : ReportWindow(opening, {.caption = texts.caption, .modal = false}), texts_(texts)
    {
        // The exclusion field and its label need both this setting and a ticked idle box to show.
        const bool excludes = settings().on(param::customerUserFieldShown5);
        const QString caption = settings().text(param::customerUserFieldCaption5).trimmed();
        exclusion_.setCaption(caption.isEmpty() ? "自定(C5)" : caption);
        exclusion_.tip("排除欄位用").visibleWhen([this, excludes] { return excludes && idle_.isChecked(); });
        excludeLabel_.visibleWhen([this, excludes] { return excludes && idle_.isChecked(); });
        // These four controls are for the customer side; run checks customerHabits again before it
        // reads them.
        for (Control* control : std::initializer_list<Control*>{&idle_, &exclusion_, &excludeLabel_, &order_})
            control->setVisible(texts.customerHabits);
        setBody(
            Form{{Row{month_, Stretch{}}}, {parties_}, {Row{idle_, exclusion_, excludeLabel_, Stretch{}}}, {order_}});
    }

private:
    void run(const Output& output) override
    {
        const Party& party = texts_.side.side.party;
        const TextField code = party.code;
        // The party's own code field leads the shape, so the rows carry the customer's or the
        // supplier's code under its usual name.
        const Shape shape{code, punpay, nowamo, nowback, nowpay, nextamo, nextback, nextpay, nowunpay, subtot, upay};
        const QString month = month_.text();

        // Every party that has a document or a return in the range.
        QStringList codes;
        // Both tables are asked, so a party that has returns but no documents in the range is
        // found too.
        for (const Table* table : {&texts_.side.side.documents, &texts_.side.side.returns}) {
            const TextField of = (*table)[code];
            for (const Record& found :
                 db().query("SELECT DISTINCT" + Sql(of) + "FROM" + *table + where(parties_.covers(of))))
                codes << found[of];
        }
        // DISTINCT works within one table, so a code found in both tables is still here twice.
        codes.removeDuplicates();
        std::ranges::sort(codes, big5::Less());

        Records rows(shape);
        for (const QString& partyCode : codes) {
            Record row = summaryRow(partyDocuments(texts_.side, partyCode, month), shape, texts_);
            // Amounts that cancel out drop the party as well: 1000 billed and 1000 paid in the
            // month gives a subtot of 0 and no row.
            if (!row[subtot].isZero())
                rows.append(row.set(code, partyCode));
        }
        // The test for an idle customer is whether a row was kept above, not whether documents
        // exist.
        if (texts_.customerHabits && idle_.isChecked()) {
            const QString excluded = exclusion_.text().trimmed();
            Sql chosen = parties_.covers(code);
            // Blank text excludes nobody. Otherwise customers whose udcname5 begins with the text
            // are left out, but just from those added here; rows with amounts stay.
            if (!excluded.isEmpty())
                chosen = chosen && !startsWith(ctm::udcname5, excluded);
            for (const Record& customer : db().select(party.table, chosen, code)) {
                if (!rows.find(code, customer[code]))
                    rows.append(Record(shape).set(code, customer[code]).set(upay, 1));
            }
        }
        // The supplier side has no such stop and runs its report even without rows.
        if (texts_.customerHabits && rows.empty())
            return void(msgbox("S無資料"));
        // Options count from one, so 2 is the second choice: upay comes first and parts the added
        // customers from those with amounts, with the code ordering each group.
        rows.sortBy(texts_.customerHabits && order_.integer() == 2 ? std::vector<Field>{upay, code}
                                                                   : std::vector<Field>{code});
        runReport({.layout = texts_.layout,
                   .rows = rows,
                   .variables = {{"lcMonthsec", month},
                                 {"xBeginno", parties_.from.text()},
                                 {"xEndno", parties_.to.text()},
                                 {"nAmountPlaces", amountDecimals()}}},
                  output);
    }

    // Must stay above the controls, since the initializer of parties_ reads it and members are
    // initialized in the order of their declaration.
    const SummaryTexts& texts_;
    Input& month_ = input("getkey1", "對帳月份", {outp::monthsec.type, accountMonth(31, workingDate())}).width(6);
    Range& parties_ = codeRange(texts_.side.side.party.word + "代號 從", texts_.party);
    Input& idle_ = checkBox("chkbox1", "含未交易客戶");
    Input& exclusion_ = input("getkey27", "自定(C5)", ctm::udcname5.type);
    Label& excludeLabel_ = label("label27", "排除");
    Input& order_ = options("opkey2", "排序方式", {"客戶代號", "是否交易過"});
};

const SummaryTexts customerSummary{.side = customerStatements(),
                                   .caption = "客戶應收對帳總表",
                                   .party = lookups::customer,
                                   .layout = "rptctmde1",
                                   .unpaidIncludesEarlier = false,
                                   .customerHabits = true};
const SummaryTexts supplierSummary{.side = supplierStatements(),
                                   .caption = "廠商應付對帳總表",
                                   .party = lookups::supplier,
                                   .layout = "rptsupde",
                                   .unpaidIncludesEarlier = true,
                                   .customerHabits = false};

} // namespace

void accounts::registerSummaryWindows()
{
    // Passed by reference wrapper, so each window refers to the constant above instead of a copy.
    registerDescribed<SummaryWindow>("ptctmde", std::cref(customerSummary));
    registerDescribed<SummaryWindow>("ptsupde", std::cref(supplierSummary));
}

} // namespace zf
