#pragma once

#include "core/decimal.h"
#include "sample/dice.h"

#include <QDate>
#include <QStringList>

#include <map>
#include <vector>

namespace zf::sample {

/// A slip that the customer owes.
struct OwedSlip {
    QString customer;
    QString number;
    Decimal amount;
};

/// Goods on consignment at the counters of C002, C003 and C005, placed from warehouse 01.
class Counters {
public:
    /// Each counter carries a dozen of these goods.
    Counters(quint32 seed, const QStringList& assortment);

    /// On the first of a month, a placement at each counter of what was sold there, or its first dozen goods; on the
    /// 25th, each counter's sales since the last report; on the 28th of a quarter's last month, a return of what sells
    /// slowly. Gives the slips of the sales.
    std::vector<OwedSlip> addDay(QDate day);

private:
    using Held = std::map<QString, int>;

    void place(const QString& customer, Held& held, QDate day);
    std::optional<OwedSlip> reportSales(const QString& customer, Held& held, QDate day);
    void takeBack(const QString& customer, Held& held, QDate day);

    Dice dice_;
    QStringList assortment_;
    std::map<QString, Held> held_;
    std::map<QString, Held> sold_;
};

} // namespace zf::sample
