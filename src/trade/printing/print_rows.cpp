/*
 * Condenses a trade document's lines into the rows and variables of a printed layout. One path
 * folds lines of the same item, colour and price into a row with a quantity column for each size;
 * the other sums them by goods group and price and lists the sizes as text. Both work on widened
 * copies, so the caller's lines stay as they were, while the page padding changes the rows it is
 * given. The rest supplies header and footer texts as named variables.
 */
#include "trade/printing/print_rows.h"

#include "core/big5.h"
#include "master/groups/sizes.h"
#include "services/look_up.h"
#include "services/procedures/capital_amount.h"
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
/// The group part, where the size-type layouts read it; the slip's lines have a field of that name already.
constexpr TextField ctmgno{"ctmgno", type::text(25)};
// Left blank: the headings travel in variables, but the layouts' and export programs' table names them.
constexpr TextField size1{"size1", type::text(8)};
constexpr TextField citemno2{"citemno2", type::text(15)};
constexpr TextField xsize1{"xsize1", type::text(8)};

// A size for which getsize has nothing is printed as its bare code.
QString printedSize(const QString& code)
{
    const QString printed = getsize(code);
    return printed.isEmpty() ? code : printed;
}

// With "-" as separator, "A1-RED-XL" gives item "A1", colour "RED", `citemno` "A1-RED" and size
// "XL". The size takes all that follows the second separator, so "A1-RED-X-L" gives "X-L". A bare
// "A1" has a blank colour and size, but its `citemno` is "A1-".
Records withCodeParts(const Records& lines, const QString& separator)
{
    std::vector<Field> more;
    const auto add = [&](const Field& field) {
        // The lines may bring some of these fields themselves, and a shape should not get one
        // twice.
        if (!lines.shape().has(field))
            more.push_back(field);
    };
    for (const Field& field : {goodname, itemno, mcolor, citemno, msize, msize2, citemno2})
        add(field);
    for (int column = 1; column <= SizeGrid::columns; ++column)
        add(sizeq1.plus(column - 1));
    for (const TextField& numbered : {size1, xsize1}) {
        for (int column = 1; column <= SizeGrid::columns; ++column)
            add(numbered.plus(column - 1));
    }

    Records rows = lines.with(more);
    for (Record& row : rows) {
        const QString code = row[line::goodno].trimmed();
        const QString item = code.section(separator, 0, 0).trimmed();
        const QString colour = code.section(separator, 1, 1).trimmed();
        // The order in the chain counts: `msize2` is worked out from the `msize` that was set just
        // before it.
        row.set(goodname, lookUp(goods::goodno, row[line::goodno])[goods::goodname])
            .set(itemno, item)
            .set(mcolor, colour)
            .set(citemno, item + separator + colour)
            .set(msize, code.section(separator, 2))
            .set(msize2, printedSize(row[msize]));
    }
    return rows;
}

// Both positions belong to the part, so 3 and 5 take a length of 3. A first position below 1, or a
// last one before the first, gives an empty part, and then all lines fall into the same blank one.
QString codePart(const Record& row, const Parameter& from, const Parameter& to)
{
    const int first = static_cast<int>(settings().number(from).toInteger());
    const int last = static_cast<int>(settings().number(to).toInteger());
    return first > 0 && last >= first ? big5::mid(row[line::goodno], first, last - first + 1).trimmed() : QString();
}

/// "S/2,M/5"
QString sizeList(Records lines)
{
    // This sorts the function's own copy. The sizes are then listed in the order in which the
    // sorted goods codes first bring them up.
    lines.sortBy({line::goodno});
    std::vector<std::pair<QString, Decimal>> sizes;
    for (const Record& row : lines) {
        const QString size = codePart(row, param::sizeCodeFrom, param::sizeCodeTo);
        // A plain search keeps that order, which a map would lose. If the size is the third
        // character, "A-M" with 2, "A-S" with 1 and "B-M" with 3 give "M/5,S/1".
        const auto known = std::ranges::find(sizes, size, &decltype(sizes)::value_type::first);
        (known != sizes.end() ? *known : sizes.emplace_back(size, 0)).second += row[line::tradeqty];
    }
    QStringList entries;
    for (const auto& [size, quantity] : sizes)
        entries << size + u'/' + quantity.toString(quantityDecimals());
    return entries.join(u',');
}

} // namespace

Records byGroupAndPrice(const Records& lines)
{
    struct Group {
        QString code;
        Records members;
    };
    // The key ends in the group again, so that "A1" at 50 is not "A" at 150.
    std::map<QString, Group, big5::Less> groups;
    std::vector<Field> more{goods::goodname};
    if (!lines.shape().has(ctmgno))
        more.push_back(ctmgno);
    for (Record row : lines.with(more)) {
        const QString group = codePart(row, param::groupCodeFrom, param::groupCodeTo);
        row.set(goods::goodname, lookUp(goods::goodno, row[line::goodno])[goods::goodname]).set(ctmgno, group);
        // The price enters as text with the price decimals, so prices that read the same there
        // share a row, and the rows follow the order of the text, not of the number.
        const QString key = group + row[line::saleprice].toString(priceDecimals()) + u'\t' + group;
        // A new key brings an empty group and a known one keeps its members; the line is appended
        // either way. So no group is ever empty, and its first member can serve as the pattern for
        // the printed row.
        groups.try_emplace(key, Group{group, Records(row.shape())}).first->second.members.append(row);
    }
    Records rows(lines.shape().with(more));
    for (const auto& [key, group] : groups) {
        rows.append(group.members[0])
            .set(line::goodno, group.code)
            .set(line::rem, sizeList(group.members))
            .set(line::tradeqty, group.members.sum(line::tradeqty));
    }
    return rows;
}

void padToPages(Records& rows, int linesPerPage, const TextField& note)
{
    // The test for 0 must come first, as a remainder by 0 is undefined. Rows that fill their pages
    // exactly get no notice, and neither does an empty document.
    if (linesPerPage == 0 || rows.size() % linesPerPage == 0)
        return;
    // The notice takes up a row itself: 23 rows at 10 to a page get it as row 24 and then six
    // empty ones, while 29 rows get the notice alone.
    rows.append().set(note, "***以下空白***");
    while (rows.size() % linesPerPage != 0)
        rows.append();
}

void addFooterLines(ReportVariables& variables, const QString& footerCode)
{
    const Record footer = lookUp(sig::signo, footerCode);
    // All eight variables are set even for a blank code, so none keeps a text from an earlier
    // call.
    for (int number = 1; number <= 8; ++number)
        variables[QString("cLine_%1").arg(number)] = isBlank(footerCode) ? "" : footer[sig::line_1.plus(number - 1)];
}

ReportVariables salesHeaderVariables(const Record& header, bool priced)
{
    // Name, number, telephone and fax come from the customer's record, but the address is the one
    // in the document's own header.
    const Record customer = lookUp(ctm::ctmno, header[outp::ctmno]);
    return {{"cCurtype", header[outp::curtype]},
            {"dTradedate", header[outp::tradedate]},
            {"cRecpno", header[outp::recpno]},
            {"cAddresss", header[outp::addresss]},
            {"cSalesno", header[outp::salesno]},
            {"cSalesname", lookUp(sales::salesno, header[outp::salesno])[sales::salesname]},
            {"cStno", header[outp::stno]},
            {"nAmount", priced ? header[outp::amount] : 0},
            {"nTax", priced ? header[outp::tax] : 0},
            {"cCapprice", priced ? capitalAmount(header[outp::amount] + header[outp::tax]) : QString()},
            {"cMonthsec", header[outp::monthsec]},
            {"cSendtype", header[outp::sendtype]},
            {"cRemark", header[outp::remark]},
            {"cCtmname", customer[ctm::ctmname]},
            {"cIdno", customer[ctm::idno]},
            {"cTel", customer[ctm::tel1]},
            {"cFax", customer[ctm::fax1]}};
}

QString codeSeparator()
{
    const QString chosen = settings().text(param::codeSeparator);
    // A setting of "0" counts as no separator, just like an empty one.
    return chosen.isEmpty() || chosen == "0" ? "-" : chosen;
}

SizeGrid foldBySize(const Records& lines)
{
    return foldBySize(lines, codeSeparator());
}

SizeGrid foldBySize(const Records& lines, const QString& separator, const SizeFolding& folding)
{
    const Field& by = folding.alsoBy;
    const Field& quantity = folding.quantity;
    Records split = withCodeParts(lines, separator);
    std::map<QString, QString, big5::Less> codeOfHeading;
    // Columns go by the printed size, so two codes that print alike share one, and `lcSize` names
    // the code that was met first. The map also settles the columns' order, by heading.
    for (const Record& row : split)
        codeOfHeading.try_emplace(row[msize2], row[msize]);

    SizeGrid grid{Records(split.shape()), {}};
    auto size = codeOfHeading.begin();
    for (int column = 1; column <= SizeGrid::columns; ++column) {
        // Once the sizes run out, the remaining columns get a blank code and heading, so that
        // every variable exists.
        const auto [heading, code] = size != codeOfHeading.end() ? *size++ : decltype(codeOfHeading)::value_type();
        grid.variables[QString("lcSize%1").arg(column)] = code;
        grid.variables[QString("lcFs%1").arg(column)] = heading;
    }

    std::vector<Field> key = folding.apart;
    key.insert(key.end(), {citemno, by});
    // Each line is compared only with the last row made, so those that belong together must stand
    // next to each other. The `apart` fields lead the key and thus decide the order of the rows.
    split.sortBy(key);
    const auto together = [&key](const Record& a, const Record& b) {
        return std::ranges::all_of(key, [&](const Field& field) { return a.value(field) == b.value(field); });
    };
    for (const Record& row : split) {
        const Decimal amount = row.value(quantity).toDecimal();
        if (!grid.rows.empty() && together(grid.rows.back(), row)) {
            if (!folding.keepsFirstQuantity)
                grid.rows.back().add(quantity, amount);
        } else {
            // The copied line already brings its own quantity; only the lines that join it later
            // are added.
            grid.rows.append(row);
        }
        const auto position = std::distance(codeOfHeading.begin(), codeOfHeading.find(row[msize2]));
        // The size column is filled even where the row keeps its first quantity. Of 16 headings,
        // the last two have positions 14 and 15, which are held to 13 and so add to `sizeq14`. An
        // item with S 2 and M 3 as the only sizes gets 3 in `sizeq1`, 2 in `sizeq2` and a sum of
        // 5.
        grid.rows.back().add(sizeq1.plus(std::min<int>(position, SizeGrid::columns - 1)), amount);
    }

    Decimal total;
    // Each row is rounded before it is added, so that the total agrees with the rows as rounded to
    // the same decimals.
    for (const Record& row : grid.rows)
        total += row.value(quantity).toDecimal().rounded(quantityDecimals());
    grid.variables["nTotq1"] = total;
    if (grid.rows.shape().has(line::saleprice))
        grid.variables["nTotm1"] = sumOfLines(grid.rows, line::saleprice);
    return grid;
}

} // namespace zf
