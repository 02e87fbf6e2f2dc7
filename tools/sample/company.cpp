/*
 * Writes who the sample firm is, both to the settings and to the company table.
 */
#include "data/database.h"
#include "sample/subjects.h"
#include "schema/ledger_tables.h"
#include "services/settings/settings.h"

namespace zf::sample {

void addCompany()
{
    // These four go to both places, so they are named once to keep the two alike.
    const QString name = "青禾織坊服飾有限公司";
    const QString address = "台北市大同區南京西路128號3樓";
    const QString telephone = "02-2555-0128";
    const QString fax = "02-2555-0129";

    settings().update([&](Settings& firm) {
        firm.set(setting::companyName, name);
        firm.set(setting::companyAddress, address);
        firm.set(setting::companyTelephone, telephone);
        firm.set(setting::companyFax, fax);
        firm.set(setting::companyMail, "service@qinghe.example");
        firm.set(setting::companyEnglishName, "Qinghe Apparel Co., Ltd.");
    });
    // The table alone gets indo and president, as the settings alone get the mail address and the
    // English name.
    db().update(company::table,
                {{company::titlename, name},
                 {company::addresss, address},
                 {company::tel1, telephone},
                 {company::fax1, fax},
                 {company::indo, "90127354"},
                 {company::president, "沈青禾"}},
                {});
}

} // namespace zf::sample
