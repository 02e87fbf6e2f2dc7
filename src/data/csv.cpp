/*
 * Writes records as comma-separated lines in Big5, formatting each cell by the kind of its value
 * and its field's type.
 */
#include "data/csv.h"

#include "core/big5.h"

#include <QStringList>

namespace zf {
namespace {

// Only texts are quoted. A decimal in a field with a width shows the field's number of decimals;
// without a width it takes the general text form.
QString cellOf(const Value& value, const FieldType& type, DateStyle dateStyle)
{
    if (value.kind() == Value::Kind::Text)
        return csvText(value.toText());
    if (value.kind() == Value::Kind::Decimal && type.width > 0)
        return value.toDecimal().toString(type.decimals);
    // A spreadsheet takes a dotted date for a text.
    return value.toText(dateStyle == DateStyle::YearFirstDotted ? DateStyle::YearFirst : dateStyle);
}

} // namespace

QString csvText(const QString& text)
{
    // The text "-5" becomes "'-5" inside its quotes. Quotes within the text are doubled, so they
    // do not end the cell.
    const bool looksLikeFormula = !text.isEmpty() && QStringView(u"=+-@").contains(text.front());
    QString cell = looksLikeFormula ? u'\'' + text : text;
    return u'"' + cell.replace(u'"', "\"\"") + u'"';
}

QByteArray csvOf(const Records& rows, DateStyle dateStyle)
{
    const std::vector<Field>& fields = rows.shape().fields();
    QStringList cells;
    for (const Field& field : fields)
        cells << field.nameText();
    QString text = cells.join(u',') + "\r\n";
    for (const Record& row : rows) {
        // The header's cells are overwritten in place; their number, one per field, bounds the
        // loop.
        for (int index = 0; index < cells.size(); ++index)
            cells[index] = cellOf(row.at(index), fields[index].type, dateStyle);
        text += cells.join(u',') + "\r\n";
    }
    return big5::encode(text);
}

} // namespace zf
