/*
 * Derives the program's edition from three parameter switches, read anew at each call, and gives
 * the edition its display name.
 */
#include "services/menus/edition.h"

#include "services/settings/settings.h"

namespace zf {

QString editionCode()
{
    QString code;
    // The order fixes the digits: accounting, sales, combined. With just the sales switch on the
    // text is "010"; a mix such as "011" is not in the table and counts as Unknown.
    for (const Switch& part : {param::accountingEdition, param::salesEdition, param::combinedEdition})
        code += QChar(settings().flag(part));
    return code;
}

Edition edition()
{
    static const std::map<QString, Edition> known{
        {"001", Edition::Combined}, {"010", Edition::Sales}, {"100", Edition::Accounting}};
    const auto found = known.find(editionCode());
    return found == known.end() ? Edition::Unknown : found->second;
}

QString editionName(Edition edition)
{
    switch (edition) {
    case Edition::Combined: return "進銷存會計系統";
    case Edition::Sales: return "進銷存管理系統";
    case Edition::Accounting: return "會計總帳系統";
    case Edition::Unknown: break;
    }
    return {};
}

} // namespace zf
