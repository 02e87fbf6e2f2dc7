#include "trade/printing/print_rows.h"

#include "core/big5.h"
#include "master/groups/sizes.h"
#include "services/look_up.h"
#include "services/settings/settings.h"
#include "trade/rules/tax.h"

#include <map>

namespace zf {
namespace {

constexpr TextField goodname{"goodname", type::text(60)};
constexpr TextField itemno{"itemno", type::text(20)};
constexpr TextField mcolor{"mcolor", type::text(10)};
constexpr TextField citemno{"citemno", type::text(31)};
constexpr TextField msize{"msize", type::text(8)};
/// As it is printed.
constexpr TextField msize2{"msize2", type::text(8)};
constexpr DecimalField sizeq1{"sizeq1", type::decimal(13, 3)};

QString printedSize(const QString& code)
{
    const QString printed = getsize(code);
    return printed.isEmpty() ? code : printed;
}

Records withCodeParts(const Records& lines, const QString& separator)
{
    std::vector<Field> more{goodname, itemno, mcolor, citemno, msize, msize2};
    for (int column = 1; column <= SizeGrid::columns; ++column)
        more.push_back(sizeq1.plus(column - 1));

    Records rows = lines.with(more);
    for (Record& row : rows) {
        const QString code = row[line::goodno].trimmed();
        const QString item = code.section(separator, 0, 0).trimmed();
        const QString colour = code.section(separator, 1, 1).trimmed();
        row.set(goodname, lookUp(goods::goodno, row[line::goodno])[goods::goodname])
            .set(itemno, item)
            .set(mcolor, colour)
            .set(citemno, item + separator + colour)
            .set(msize, code.section(separator, 2))
            .set(msize2, printedSize(row[msize]));
    }
    return rows;
}

} // namespace

void padToPages(Records& rows, int linesPerPage, const TextField& note)
{
    if (linesPerPage == 0 || rows.size() % linesPerPage == 0)
        return;
    rows.append().set(note, "***以下空白***");
    while (rows.size() % linesPerPage != 0)
        rows.append();
}

void addFooterLines(ReportVariables& variables, const QString& footerCode)
{
    const Record footer = lookUp(sig::signo, footerCode);
    for (int number = 1; number <= 8; ++number)
        variables[QString("cLine_%1").arg(number)] = isBlank(footerCode) ? "" : footer[sig::line_1.plus(number - 1)];
}

QString codeSeparator()
{
    const QString chosen = settings().text(param::codeSeparator);
    return chosen.isEmpty() || chosen == "0" ? "-" : chosen;
}

SizeGrid foldBySize(const Records& lines)
{
    return foldBySize(lines, codeSeparator());
}

SizeGrid foldBySize(const Records& lines, const QString& separator)
{
    Records split = withCodeParts(lines, separator);
    std::map<QString, QString, big5::Less> codeOfHeading;
    for (const Record& row : split)
        codeOfHeading.try_emplace(row[msize2], row[msize]);

    SizeGrid grid{Records(split.shape()), {}};
    auto size = codeOfHeading.begin();
    for (int column = 1; column <= SizeGrid::columns; ++column) {
        const auto [heading, code] = size != codeOfHeading.end() ? *size++ : decltype(codeOfHeading)::value_type();
        grid.variables[QString("lcSize%1").arg(column)] = code;
        grid.variables[QString("lcFs%1").arg(column)] = heading;
    }

    split.sortBy({citemno, line::saleprice});
    for (const Record& row : split) {
        if (!grid.rows.empty() && grid.rows.back()[citemno] == row[citemno] &&
            grid.rows.back()[line::saleprice] == row[line::saleprice])
            grid.rows.back().add(line::tradeqty, row[line::tradeqty]);
        else
            grid.rows.append(row);
        const auto position = std::distance(codeOfHeading.begin(), codeOfHeading.find(row[msize2]));
        grid.rows.back().add(sizeq1.plus(std::min<int>(position, SizeGrid::columns - 1)), row[line::tradeqty]);
    }

    Decimal quantity;
    for (const Record& row : grid.rows)
        quantity += row[line::tradeqty].rounded(quantityDecimals());
    grid.variables["nTotq1"] = quantity;
    grid.variables["nTotm1"] = sumOfLines(grid.rows, line::saleprice);
    return grid;
}

} // namespace zf
