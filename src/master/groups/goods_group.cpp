/*
 * Turns the lines of a goods group into goods that can be saved. A save first drops blank lines,
 * then may ask whether codes would change, and last completes the lines: they are numbered,
 * checked, and given their codes and the group's fields. Codes are derived afresh from group,
 * colour and size by `memberCode`, so the check, the comparison and the final assignment agree.
 */
#include "master/groups/goods_group.h"

#include "core/big5.h"
#include "schema/master_tables.h"
#include "services/settings/settings.h"

#include <set>

namespace zf {
namespace {

bool isBlankLine(const Record& line)
{
    return isBlank(line[goods::color]) && isBlank(line[goods::size]);
}

QString codeOf(const Record& line, const Record& group)
{
    return memberCode(group[gitem::gitemno], line[goods::colorno], line[goods::size]);
}

/// Goods of a stored group are among its lines, or are deleted by the same save.
bool belongsToOtherGoods(const QString& code, const Record& group)
{
    // A group not yet stored adds no condition, so any goods holding the code count. In a stored
    // group, two lines may swap their sizes: each new code is then held by goods of the same
    // group, which are left out.
    const Sql outsideGroup = group.isStored() ? goods::gitemno != group[gitem::gitemno] : Sql();
    return db().exists(goods::table, goods::goodno == code && outsideGroup);
}

QString faultOf(const Record& line, const QString& code)
{
    // A line with a colour code but neither colour name nor size also gets the colour message, as
    // this test comes before the one for the size.
    if (isBlank(line[goods::colorno]) || isBlankLine(line))
        return "顏色代號不可為空白";
    if (isBlank(line[goods::size]))
        return "尺寸不可為空白";
    // Measured as Big5 width, where a Chinese character takes two places, and not as a count of
    // characters.
    if (big5::width(code) > goods::goodno.type.width)
        return QString("貨品代號「%1」長度超過「20」").arg(code);
    return {};
}

void takeGroupFields(Record& line, const Record& group)
{
    line.assign(group, {goods::gitemno, goods::supno, goods::kindno, goods::sgroupno});
    line.set(goods::goodname, group[gitem::gname].trimmed());
    for (const TextField& field : {goods::unit, goods::size1, goods::model, goods::desc2, goods::udcname1,
                                   goods::udcname2, goods::udcname3, goods::udcname4, goods::udcname5})
        line.set(field, group[field].trimmed());
    line.fill(goods::discrate, group[gitem::discrate]);
    line.fill(goods::photopath, group[gitem::photopath]);
}

} // namespace

QString memberCode(const QString& group, const QString& colour, const QString& size)
{
    return QStringList{group.trimmed(), colour.trimmed(), size.trimmed()}.join(settings().text(param::codeSeparator));
}

void dropBlankGroupLines(Cursor& lines)
{
    // Runs from the end, so that removing a line does not shift those still to be visited.
    for (int index = lines.size() - 1; index >= 0; --index) {
        // `original()` speaks for the current line, so the cursor must stand on it before the
        // comparison.
        lines.moveTo(index);
        const Record& line = lines[index];
        const auto wasTyped = [&](const TextField& field) { return line[field] != lines.original()[field]; };
        if (isBlankLine(line) && (!line.isStored() || wasTyped(goods::colorno) || wasTyped(goods::size)))
            lines.remove(index);
    }
}

bool changesGoodsCodes(const Record& group, const Records& lines)
{
    return std::ranges::any_of(
        lines, [&](const Record& line) { return !line.isStored() || line[goods::goodno] != codeOf(line, group); });
}

QString completeGroupLines(const Record& group, Records& lines)
{
    // Comes before the checks because the messages quote the line number.
    lines.renumber(goods::line_no);
    std::set<QString> codes;
    for (const Record& line : lines) {
        const QString code = codeOf(line, group);
        const bool isNewCode = !line.isStored() || code != line[goods::goodno];
        QString fault = faultOf(line, code);
        // Entering the code in the set finds a repeat among the lines without asking the database.
        // The database is asked about new codes alone, as an unchanged one would find the line's
        // own goods.
        if (fault.isEmpty() && (!codes.insert(code).second || (isNewCode && belongsToOtherGoods(code, group))))
            fault = QString("貨品代號「%1」已存在").arg(code);
        if (!fault.isEmpty())
            return QString("項次「%1」%2").arg(line[goods::line_no].toString(), fault);
    }
    // A second pass, begun when all lines have passed: a refused save leaves their codes and group
    // fields untouched.
    for (Record& line : lines)
        takeGroupFields(line.set(goods::goodno, codeOf(line, group)), group);
    return {};
}

void copyGroup(const QString& source, Record& group, Records& lines)
{
    if (const Record stored = db().find(gitem::gitemno, source); stored.isStored()) {
        using namespace gitem;
        group.assign(stored, {gname, kindno, datadate, supno, unit, size1, model, desc2, udcname1, udcname2, udcname3,
                              udcname4, udcname5, sgroupno});
    }
    // The present lines go even when no group was found under the code.
    lines.clear();
    for (const Record& member : db().select(goods::table, goods::gitemno == source, goods::line_no)) {
        using namespace goods;
        // The goods code and the quantity are left out: the new lines get codes of their own group
        // on saving, and take over no stock.
        lines.append().assign(member, {line_no, colorno, color, goods::size, listprice, cost, scost, gbarcode,
                                       listprice1, listprice2, listprice3, listprice4, listprice5});
    }
}

} // namespace zf
