#pragma once

#include "touch/orders/order_display.h"

namespace zf::touch {

/// What the promotions made of a touched goods.
struct PromotionOutcome {
    /// Outside the hours of its time-limited sale.
    bool saleRefused = false;
    /// Not on a day of its time-limited promotion, which refuses it then.
    bool promotionRefused = false;
};

/// The five kinds of promotion, tried in turn on a goods just ordered: a time-limited sale, a time-limited
/// promotion, a quantity promotion, a full-amount promotion and a combination promotion. Each runs while its switch
/// is on; they may reprice the goods' line, add lines of other goods at promotion prices, or refuse the goods. A
/// server that cannot be read throws RemoteFailure, and what was done until then stays.
class Promotions {
public:
    Promotions(OrderHost& host, OrderDisplay& display) : host_(host), display_(display) {}

    /// Works on the slip's line of the item key `pkno`, which the touch wrote with `choices`.
    PromotionOutcome run(int pkno, const OptionChoices& choices);

private:
    struct Goods {
        QString tsmno;
        int gpkno = 0;
    };
    struct MenuGoods {
        QString goodno;
        QString goodname2;
        Decimal listprice;
        int kpkno = 0;
        QString mkdname;
    };

    SlipLine& touched();
    std::vector<Record> rowsOf(std::string_view table, const Sql& extra = {});
    std::vector<Record> holdingNow(std::string_view table, const Sql& extra = {});
    bool holds(const Record& row) const;
    bool dayHolds(const Record& row, bool holidayFlag);
    bool holiday();
    /// The first row's price and discount, or those of the row of the chosen size.
    std::pair<Decimal, Decimal> sizePrice(const std::vector<Record>& rows) const;
    bool reprice(Decimal promprice, Decimal promdis);
    Decimal qualifying() const;
    /// The fields of a menu goods that a step names, each a look-up of its own; the others stay empty.
    MenuGoods menuGoods(const QString& tsmno, int pkno, std::initializer_list<std::string_view> fields);
    Decimal costOf(const QString& goodno);
    void markUsed();
    void addLine(const MenuGoods& goods, const QString& tsmno, int gpkno, Decimal quantity, Decimal price,
                 bool markLine);

    bool timeLimitedSale();
    bool timeLimitedPromotion();
    void quantityPromotion();
    void fullAmountPromotion();
    void combinationPromotion();

    OrderHost& host_;
    OrderDisplay& display_;
    int pkno_ = 0;
    Goods goods_;
    QString sizeName_;
    Decimal seasoningPrice_;
    Decimal setMealPrice_;
    std::optional<bool> holiday_;
};

} // namespace zf::touch
