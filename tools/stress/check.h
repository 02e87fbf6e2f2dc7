#pragma once

#include "core/decimal.h"

#include <QString>

#include <map>

namespace zf::stress {

/// What the stored documents do not account for: stock, own and at customers' counters, and what customers owe, less
/// the documents' movements. The workers must leave it as they found it.
struct Unexplained {
    /// By warehouse and goods, as in `dgoods`.
    std::map<std::pair<QString, QString>, Decimal> warehouses;
    std::map<QString, Decimal> goods;
    /// By customer and goods, as in `cgoods`.
    std::map<std::pair<QString, QString>, Decimal> counters;
    std::map<QString, Decimal> customers;
};

Unexplained unexplained();

/// What the workers did, as the parent saw it.
struct Run {
    QString folder;
    int workers = 0;
    int kills = 0;
    int unexpectedExits = 0;
};

/// Prints the counts and the breaches; true when there is none.
bool check(const Run& run, const Unexplained& before);

} // namespace zf::stress
