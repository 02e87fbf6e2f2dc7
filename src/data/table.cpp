/*
 * Finds a table's fields by name, either leniently for text from outside or strictly for a field
 * known in code, where a miss throws.
 */
#include "data/table.h"

#include "core/error.h"

#include <algorithm>

namespace zf {

const Field* Table::find(const QString& fieldName) const
{
    // " CTMNO " finds ctmno; the fields' own names are compared as they stand.
    const std::string wanted = fieldName.trimmed().toLower().toStdString();
    const auto found = std::ranges::find(fields, wanted, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

const Field& Table::operator[](const Field& namesake) const
{
    const auto found = std::ranges::find_if(fields, [&](const Field& field) { return field.is(namesake); });
    if (found == fields.end())
        throw Error(QString("資料表 %1 沒有欄位 %2").arg(nameText(), namesake.nameText()));
    return *found;
}

} // namespace zf
