#pragma once

#include "data/record.h"

namespace zf {

/// What tells customers from suppliers in the tables. Their other fields have the same names.
struct Party {
    const Table& table;
    TextField code;
    TextField name;
    /// "客戶", as captions begin.
    QString word;
    /// Where a search looks, in the order in which it sorts.
    std::vector<Field> telephones;
    std::vector<Field> addresses;
};

const Party& customers();
const Party& suppliers();

/// The first that is given decides.
struct PartyCriteria {
    QString telephone;
    QString name;
    QString address;
};

/// A telephone number by its beginning, a name or an address by any part. '%' stands for any text and '_' for any one
/// character.
Records findParties(const Party& party, const PartyCriteria& criteria);

/// The code of the first party entered with that uniform number; empty when there is none.
QString partyWithUniformNumber(const Party& party, const QString& number);

/// Gives a party without a short name the first four characters of its name.
void fillShortName(const Party& party, Record& row);

/// "月結30期票"
QString paymentSummary(const Record& row);

/// Its telephones and mobile, then the numbers that callers have added to `tellist`.
QStringList dialNumbers(const Record& row);

} // namespace zf
