#pragma once

#include "sample/subjects.h"
#include "support/clerk.h"
#include "trade/rules/document_kind.h"

namespace zf::test {

/// A firm small enough to work its figures out by hand.
///
///     goods  list  level 3  discount  average  standard cost  stock in W1
///     A      100   90       80 %      60       50             100
///     B      250   0        80 %      200      180            10
///
/// C1 is a dealer of level 3 who closes on the 25th; C2 pays list prices on delivery. V1 and V2 supply.
class TradingFirm : public WindowTest {
protected:
    TradingFirm()
    {
        using sample::addRows;
        addRows(stock::table, {stock::stno, stock::stname}, {{"W1", "一倉"}, {"W2", "二倉"}});
        addRows(sales::table, {sales::salesno, sales::salesname}, {{"R1", "王業務"}});
        addRows(goods::table,
                {goods::goodno, goods::goodname, goods::unit, goods::gbarcode, goods::listprice, goods::listprice3,
                 goods::discrate, goods::cost, goods::scost, goods::quantity},
                {{"A", "棉襪", "雙", "4710001", 100, 90, 80, 60, 50, 100},
                 {"B", "圍巾", "條", "4710002", 250, 0, 80, 200, 180, 10}});
        addRows(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity}, {{"W1", "A", 100}, {"W1", "B", 10}});
        addRows(ctm::table,
                {ctm::ctmno, ctm::ctmname, ctm::addresss, ctm::addresss2, ctm::salesno, ctm::outside, ctm::paytype,
                 ctm::payday, ctm::debtday},
                {{"C1", "永豐行", "台北市中山路1號", "新北市文化路2號", "R1", 3, 2, 30, 25},
                 {"C2", "大同商號", "台中市", "", "", 0, 1, 0, 31}});
        addRows(sup::table, {sup::supno, sup::supname, sup::paytype, sup::payday, sup::debtday},
                {{"V1", "南方紡織", 2, 30, 25}, {"V2", "北港成衣", 1, 0, 31}});
    }

    struct Line {
        QString goods;
        Decimal quantity;
        Decimal price;
    };

    /// Of today, for warehouse W1 and not yet saved.
    static Document documentOf(const DocumentKind& kind, const QString& party, const std::vector<Line>& lines)
    {
        Document document = kind.blank(today());
        document.header.set(kind.is.party.code, party);
        if (document.header.has(head::stno))
            document.header.set(head::stno, "W1");
        for (const auto& [goods, quantity, price] : lines)
            document.lines.append().set(line::goodno, goods).set(line::tradeqty, quantity).set(line::saleprice, price);
        if (document.lines.shape().has(line::line_no))
            document.lines.renumber(line::line_no);
        return document;
    }

    static QStringList totalStock() { return stored(goods::table, {goods::goodno, goods::quantity}); }
    static QStringList warehouseStock()
    {
        return stored(dgoods::table, {dgoods::stno, dgoods::goodno, dgoods::quantity});
    }
    static QStringList outstanding() { return stored(ctm::table, {ctm::ctmno, ctm::usecredit}); }
};

} // namespace zf::test
