/*
 * Helpers that the kinds of stress documents share: random draws, the goods and party codes to
 * write about, and a digest worked out alike for a planned and a stored document. The digest
 * relies on figure() to bring both to the same decimals. Repeated numbers and groups are keyed by
 * trimmed text, so padding does not split them.
 */
#include "parts.h"

#include "data/database.h"
#include "master/parties/party.h"
#include "sample/firm.h"
#include "schema/tables.h"

#include <QCryptographicHash>

namespace zf::stress {
namespace {

QStringList codesOf(const Party& party)
{
    QStringList codes;
    for (const Record& row : db().select(party.table))
        codes.append(row[party.code]);
    return codes;
}

} // namespace

int between(Random& random, int low, int high)
{
    // Both ends are included and low must not exceed high, so pick() needs a list that is not
    // empty.
    return std::uniform_int_distribution(low, high)(random);
}

QDate someDay(Random& random)
{
    return sample::today().addDays(-between(random, 0, 90));
}

const Masters& masters()
{
    static const Masters read{db().select(goods::table), codesOf(customers()), codesOf(suppliers())};
    return read;
}

QString figure(const Record& record, const Field& field)
{
    // The decimals come from the record's shape, not from the field passed in.
    const Field& own = record.shape().fields().at(record.shape().indexOf(field));
    return record.value(field).toDecimal().rounded(own.type.decimals).toString();
}

QString digestOf(QStringList header, const Records& lines, const TextField& code, const std::vector<Field>& figures)
{
    QStringList texts;
    for (const Record& line : lines) {
        QStringList text{line[code].trimmed()};
        for (const Field& field : figures)
            text.append(figure(line, field));
        texts.append(text.join(u'|'));
    }
    // Sorting makes the order of lines irrelevant, while header texts keep theirs. Code A1 with
    // figures 3 and 10.5 reads "A1|3|10.5".
    texts.sort();
    header.append(texts);
    return QString::fromLatin1(QCryptographicHash::hash(header.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex())
        .left(16);
}

QString differs(const QString& number, const QString& what)
{
    return number + ": " + what;
}

QStringList repeated(const Records& rows, const Field& key)
{
    QHash<QString, int> counts;
    for (const Record& row : rows)
        ++counts[row.value(key).toText().trimmed()];
    QStringList numbers;
    for (const auto& [number, count] : counts.asKeyValueRange()) {
        if (count > 1)
            numbers.append(number);
    }
    return numbers;
}

std::map<QString, std::vector<Record>> groupedBy(const Records& rows, const Field& key)
{
    std::map<QString, std::vector<Record>> groups;
    for (const Record& row : rows)
        groups[row.value(key).toText().trimmed()].push_back(row);
    return groups;
}

} // namespace zf::stress
