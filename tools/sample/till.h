#pragma once

#include <QDateTime>

#include <utility>
#include <vector>

namespace zf::sample {

/// What a customer hands over at the till.
enum class Tender { Cash, Card };

/// The shop's one till, worked in a morning and an evening shift: warehouse 02 sells to the installation's walk-in
/// customer, and every sale gets a uniform invoice from a range bought at the counter for each two-month period.
class Till {
public:
    /// Goods codes and how many pieces of each are scanned.
    using Pieces = std::vector<std::pair<QString, int>>;

    /// Each range bought holds that many numbers.
    explicit Till(int invoicesPerRange);

    /// Rings the pieces up, takes the payment and stores the sale at that moment, as the till's checkout does.
    /// Returns the slip number.
    QString sell(const QDateTime& at, const Pieces& pieces, Tender tender);

private:
    void buyInvoicesFor(QDate day);

    int invoicesPerRange_;
    int rangesBought_ = 0;
    QDate periodEnd_;
};

} // namespace zf::sample
