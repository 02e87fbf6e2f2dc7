#pragma once

#include "data/field.h"
#include "trade/rules/effects.h"

#include <functional>

namespace zf {

// Stock is held twice, in `goods` and per warehouse in `dgoods`. These move both, from whatever they hold now, and
// belong inside the document's transaction.

/// Positive puts in. A warehouse gets its row with the first movement, even of goods that are not on file.
void moveStock(const QString& warehouse, const QString& goodsCode, Decimal quantity);
/// Undoes a movement of that quantity. It adds no row.
void takeBackStock(const QString& warehouse, const QString& goodsCode, Decimal quantity);

/// Nothing when the warehouse has never had the goods.
std::optional<Decimal> stockIn(const QString& warehouse, const QString& goodsCode);

/// Raises `goods::lastout` or `goods::lastin` to that day.
void noteLastMovement(const DateField& date, const QString& goodsCode, QDate day);

/// The stock effect: each line's `tradeqty` goes out of a warehouse or into it.
class StockMovement : public Effect {
public:
    enum class Direction { Out = -1, In = 1 };
    /// Whose `stno` names the warehouse.
    enum class Warehouse { OfHeader, OfLine };

    struct Description {
        Direction direction;
        Warehouse warehouse = Warehouse::OfHeader;
        /// Just before each line moves, with 1 as the document is applied and -1 as it is taken back: for the goods'
        /// dates and costs, which follow the stock line by line. It writes `goods` alone.
        std::function<void(const Record& header, const Record& line, int sign)> beforeEach = {};
        /// Taking back adds a warehouse row that is missing, as applying does, instead of leaving the warehouse out.
        bool takesBackIntoNewRows = false;
    };

    explicit StockMovement(Description description) : is(std::move(description)) {}

    const Description is;

    Tables writes() const override;
    void apply(const Document& document, int sign) const override;
};

std::shared_ptr<const Effect> movingStock(StockMovement::Description description);

} // namespace zf
