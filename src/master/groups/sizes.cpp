/*
 * Reads and completes size groups, whose sizes lie in numbered fields of one record, and finds the
 * printed form of a size code among the pairs in the settings. A blank size keeps its place in the
 * lists returned by sizesOf, because the matrix columns go by position.
 */
#include "master/groups/sizes.h"

#include "core/big5.h"
#include "schema/master_tables.h"
#include "services/look_up.h"
#include "services/settings/settings.h"

namespace zf {
namespace {

QStringList sizesIn(const Record& group)
{
    QStringList sizes;
    for (int position = 0; position < sizePositions; ++position)
        sizes << group[sizegroup::size1.plus(position)].trimmed();
    return sizes;
}

} // namespace

QStringList sizesOf(const QString& sizeGroup)
{
    const Record group = lookUp(sizegroup::sgroupno, sizeGroup);
    return !isBlank(sizeGroup) && group.isStored() ? sizesIn(group) : QStringList();
}

QString unnamedSize(int position)
{
    return QString("尺寸%1").arg(position + 1);
}

int sizeColumnsShown()
{
    return static_cast<int>(settings().number(param::sizeColumns).toInteger());
}

void copySizeCodePairs(const Record& from, Record& to)
{
    for (int pair = 0; pair < sizeCodePairs; ++pair)
        to.assign(from, {sizegroup::rsize1.plus(pair), sizegroup::msize1.plus(pair)});
}

void completeSizeGroups(Records& groups, Record shown)
{
    // `shown` is a copy of its own, so it stays the same while the loop writes to the groups, the
    // one it came from included.
    for (Record& group : groups) {
        QStringList sizes = sizesIn(group);
        // Only the joined list leaves out blanks: sizes "S", "" and "L" become "S,L".
        sizes.removeAll(QString());
        group.set(sizegroup::sizelist, sizes.join(u','));
        copySizeCodePairs(shown, group);
    }
}

QString getsize(const QString& code)
{
    for (const auto& [known, printed] : param::sizePairs) {
        if (settings().text(known) == trimmedRight(code))
            return settings().text(printed);
    }
    return {};
}

} // namespace zf
