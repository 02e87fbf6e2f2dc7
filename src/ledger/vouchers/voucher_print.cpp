#include "ledger/vouchers/voucher_print.h"

#include "core/mask.h"
#include "data/database.h"
#include "ledger/vouchers/voucher.h"
#include "schema/tables.h"
#include "services/settings/settings.h"

namespace zf::ledger {
namespace {

constexpr int linesPerPage = 10;

/// The layout, and whether its lines are filled.
std::pair<QString, bool> layoutOf(VoucherForm form)
{
    switch (settings().flag(param::voucherLayout)) {
    case '1': return {"rpaccform", true};
    case '2': return {"rpaccfmta5", true};
    case '3':
        if (form == VoucherForm::Chosen)
            return {"rpaccfmta4", false};
        break;
    default: break;
    }
    return {"rpaccfmt", true};
}

} // namespace

Records voucherPrintLines(const QString& number, bool filled)
{
    Records lines = db().query(
        "SELECT acitem.*, (SELECT itemname FROM items WHERE items.itemno = acitem.itemno ORDER BY items.rowid LIMIT 1) "
        "AS [itemname:text] FROM acitem" +
        where(acitem::accno == number) + "ORDER BY" + rowIdOf(acitem::table));
    if (filled && lines.size() % linesPerPage != 0) {
        lines.append().set(acitem::memo, "***   以   下   空   白   ***");
        while (lines.size() % linesPerPage != 0)
            lines.append();
    }
    return lines;
}

bool printVoucher(const QString& number, VoucherForm form, const Output& output)
{
    const Record header = db().find(acc::accno, number);
    const auto [layout, filled] = layoutOf(form);
    const Records stored = voucherPrintLines(number, false);
    const int count = stored.size();
    ReportVariables variables{{"cAccno", header[acc::accno]},
                              {"cTitleno", header[acc::titleno]},
                              {"dAccdate", header[acc::accdate]},
                              {"dIndate", header[acc::indate]},
                              {"nPno", header[acc::pno]},
                              {"cCheckman", header[acc::checkman]},
                              {"cAcsource", header[acc::acsource]},
                              {"cTradeno", header[acc::tradeno]},
                              {"cMemo", header[acc::memo]},
                              {"cPridec", QString::number(ledgerDecimals())},
                              {"cPripic", digitMask(14, ledgerDecimals())},
                              {"nTpricea", stored.sum(acitem::pricea)},
                              {"nTpriceb", stored.sum(acitem::priceb)},
                              {"nTotpage", form == VoucherForm::Chosen ? -1 : 0}};
    if (filled) {
        variables.insert({"nTotrecno", count});
        variables.insert({"nTotalpage", (count + linesPerPage - 1) / linesPerPage});
    }
    return runReport({.layout = layout, .rows = voucherPrintLines(number, filled), .variables = variables}, output);
}

} // namespace zf::ledger
