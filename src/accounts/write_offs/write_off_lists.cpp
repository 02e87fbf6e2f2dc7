/*
 * Prints the write-offs in a period and a range of parties, for receipts or payments. The style
 * the user picks decides the layout and the sort order, while the selection stays the same. A
 * PeriodListTexts describes each window and is held by reference.
 */
#include "accounts/windows.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "trade/rules/settlement.h"

namespace zf {
namespace {

struct ListStyle {
    QString caption;
    QString layout;
    /// The party's code after the date.
    bool byParty;
};

struct PeriodListTexts {
    const WriteOffSide& side;
    QString caption;
    bool modal;
    Lookup party;
    /// Otherwise from no date to today.
    bool periodOfAllOnFile;
    // Their order is the order of the options on screen. At least one is needed, since run takes
    // the first when nothing is chosen.
    std::vector<ListStyle> styles;
};

/// The write-offs of a period and a range of parties, one row each with the party's name.
class PeriodList : public ReportWindow {
public:
    PeriodList(const Opening& opening, const PeriodListTexts& texts)
        : ReportWindow(opening, {.caption = texts.caption, .modal = texts.modal}), texts_(texts)
    {
        // A null start date leaves the period open at the beginning. Receipts skip this and keep
        // the period that dateRange sets up.
        if (!texts.periodOfAllOnFile)
            period_.startingWith(QDate(), workingDate());
        setBody(Form{{period_}, {parties_}, {style_}});
    }

private:
    // Called while style_ is being initialized, so it may use texts_ but nothing declared after
    // style_.
    QStringList captions() const
    {
        QStringList captions;
        for (const ListStyle& style : texts_.styles)
            captions << style.caption;
        return captions;
    }

    void run(const Output& output) override
    {
        // Options count from one and the vector from zero: choice 3 takes index 2. A 0 is raised
        // to 1 and so gives the first style.
        const ListStyle& style = texts_.styles.at(std::max(style_.integer(), 1) - 1);
        const Table& headers = *texts_.side.header.table;
        const Party& party = texts_.side.party;
        const DateField date = headers[cashin::datadate];
        const TextField code = headers[party.code];
        // The date leads in both orders; byParty then brings the write-offs of one party together
        // within each day. The row id settles ties.
        const Sql order = style.byParty ? listOf({date, code, rowIdOf(headers)}) : listOf({date, rowIdOf(headers)});
        // The LEFT JOIN keeps write-offs whose party isn't on file, without a name.
        const Records rows = db().query(Sql("SELECT") + headers + ".*," + party.name + "FROM" + headers + "LEFT JOIN" +
                                        party.table + "ON" + (party.code == code) +
                                        where(period_.covers(date) && parties_.covers(code)) + "ORDER BY" + order);
        runReport({.layout = style.layout, .rows = rows}, output);
    }

    // Declared first because the initializers of the controls below read it.
    const PeriodListTexts& texts_;
    Range& period_ = dateRange("查詢期間 從", (*texts_.side.header.table)[cashin::datadate]);
    Range& parties_ = codeRange(texts_.side.party.word + "代號 從", texts_.party);
    Input& style_ = options("opkey1", "查詢方式", captions());
};

const PeriodListTexts receiptList{.side = receipts(),
                                  .caption = "期間收款明細表",
                                  .modal = true,
                                  .party = lookups::customer,
                                  .periodOfAllOnFile = true,
                                  .styles = {{"一般", "rpdayci", false}, {"票據", "rpdaycck", false}}};
// The third value of a style is byParty, so the second and third styles here group each day by
// supplier.
const PeriodListTexts paymentList{.side = payments(),
                                  .caption = "期間付款明細表",
                                  .modal = false,
                                  .party = lookups::supplier,
                                  .periodOfAllOnFile = false,
                                  .styles = {{"依日小計", "rpdaysid", false},
                                             {"依廠商做小計", "rpdaysis", true},
                                             {"一般", "rpdaysig", true},
                                             {"票據", "rpdaysick", false}}};

} // namespace

void accounts::registerWriteOffLists()
{
    registerDescribed<PeriodList>("pdayci", std::cref(receiptList));
    registerDescribed<PeriodList>("pdaysis", std::cref(paymentList));
}

} // namespace zf
