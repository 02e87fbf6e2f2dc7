/*
 * Fills the cash book with expense items, three vouchers and their lines, in one transaction and
 * dated back from the working date.
 */
#include "data/database.h"
#include "sample/subjects.h"
#include "schema/ledger_tables.h"
#include "services/session.h"

namespace zf::sample {

void addCashBook()
{
    const auto daysAgo = [](int days) { return workingDate().addDays(-days); };
    db().transaction([&] {
        addRows(costi::table, {costi::itemno, costi::itemname},
                {{"01", "零用金撥補"}, {"02", "文具用品"}, {"03", "郵資"}, {"04", "交通費"}});
        addRows(cash::table, {cash::tradeno, cash::datadate},
                {{"R0001", daysAgo(20)}, {"R0002", daysAgo(12)}, {"R0003", daysAgo(3)}});
        // Lines repeat their voucher's number and date. Money in goes to tpricea, money out to
        // tpriceb: 5000 less 680, 250 and 160 leaves 3910.
        addRows(cashi::table,
                {cashi::tradeno, cashi::datadate, cashi::itemno, cashi::tpricea, cashi::tpriceb, cashi::rem},
                {{"R0001", daysAgo(20), "01", 5000, 0, "自銀行提領"},
                 {"R0002", daysAgo(12), "02", 0, 680, "影印紙"},
                 {"R0002", daysAgo(12), "04", 0, 250, "計程車 送樣品"},
                 {"R0003", daysAgo(3), "03", 0, 160, "掛號信"}});
    });
}

} // namespace zf::sample
