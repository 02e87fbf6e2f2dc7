#pragma once

#include "data/record.h"
#include "subjects.h"

#include <QDate>

namespace zf::stress {

int between(Random& random, int low, int high);

template <typename List>
auto& pick(Random& random, List& list)
{
    return list[between(random, 0, static_cast<int>(list.size()) - 1)];
}

/// Within the quarter before the firm's working date.
QDate someDay(Random& random);

/// What the documents are written about, read once.
struct Masters {
    Records goods;
    QStringList customers;
    QStringList suppliers;
};
const Masters& masters();

/// As many decimals as the record's own field keeps, so that a figure in memory reads as it will be stored.
QString figure(const Record& record, const Field& field);

/// Of the header's texts and of the lines, in any order, each as its code and figures.
QString digestOf(QStringList header, const Records& lines, const TextField& code, const std::vector<Field>& figures);

QString differs(const QString& number, const QString& what);

/// The numbers that more than one of the rows holds.
QStringList repeated(const Records& rows, const Field& key);

/// The rows of a table by the trimmed text of one of their fields.
std::map<QString, std::vector<Record>> groupedBy(const Records& rows, const Field& key);

// The kinds of work besides the trade documents, each group in a file of its own.
std::vector<const Subject*> counterSubjects();
std::vector<const Subject*> ledgerSubjects();

} // namespace zf::stress
