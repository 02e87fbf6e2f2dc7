#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <concepts>
#include <vector>

namespace zf::touch {

/// A number field of the host's slip views: what is assigned to it is rounded to the field's places, as the field
/// itself would hold it.
template <int places>
class Rounded : public Decimal {
public:
    constexpr Rounded() = default;
    Rounded(Decimal value) : Decimal(value.rounded(places)) {}
    template <std::integral Whole>
    constexpr Rounded(Whole whole) : Decimal(whole)
    {
    }

    Rounded& operator+=(Decimal other) { return *this = *this + other; }
    Rounded& operator-=(Decimal other) { return *this = *this - other; }
    Rounded& operator*=(Decimal other) { return *this = *this * other; }
    Rounded& operator/=(Decimal other) { return *this = *this / other; }
};

/// A line of the slip that the host is editing; the fields are those its lines view carries.
struct SlipLine {
    Rounded<1> line_no;
    QString goodno;
    Rounded<3> tradeqty;
    Rounded<4> saleprice;
    Rounded<4> saleprice2;
    Rounded<4> cost;
    /// The special levy on one unit.
    Rounded<4> stax;
    Rounded<4> gamount;
    Rounded<4> discrate;
    QString rem;
    QString okind;
    /// On an attached line: the main goods, and the quantity that goes with one of it, as text.
    QString prodno;
    QString gnote1;
    QString gnote15;
    /// Unique within the slip and never given twice.
    int pkno = 0;
    int bpkno = 0;
    int prtmark = 0;
    /// The parent goods of a pack unit, and the quantity in the parent's units.
    QString goodno2;
    Rounded<3> wtradeqty;
    QString goodname2;
    QString unit;
    /// On the lines of a process goods: the keys of the chosen bill-of-materials lines, "3,5,8,", and the selection
    /// form's own lists.
    QString pklist1;
    QString pklist2;
    QString pklist3;
    /// On a rental slip: the quantity rented, which counts in place of `tradeqty`, and the rental unit.
    Decimal rentqty;
    QString unitp;
    /// The amount in the home currency, and the unit price and amount in the slip's currency.
    Decimal amount;
    Decimal oprice;
    Decimal oamount;
    /// The commission split, rate1 to rate5.
    std::array<Decimal, 5> rates{};
    Decimal peopleqty;
    /// Loyalty points of one unit, negative where the goods costs points.
    Decimal pointqty;
    /// Time units of one unit of a timed goods.
    Decimal tunitqty;

    // What the ordering buttons record of a line: its note, the picks with their names and surcharges, and the menu
    // item it was ordered from.
    QString gnote2;
    QString smemo;
    QString sizerem;
    QString omemo;
    QString orem;
    Rounded<4> oaddpri;
    QString pmemo;
    QString pgrem;
    Rounded<4> paddpri;
    QString tsmno;
    int tskno = 0;
    int tsgno = 0;
    /// 1: no service charge.
    int nosmark = 0;
    /// 1: no customer discount.
    int notdis = 0;
    Decimal tradeqty2;
    /// Of the second menu layout: a set-meal content's standard price, the menu's name, and what marks a discount.
    Decimal listprice;
    QString mkdname;
    int datakind = 0;
    QString discname;
};

struct SlipHeader {
    QString tradeno;
    QString ctmno;
    QDate tradedate;
    QString tradetime;
    /// The highest line key and line-group key given out.
    int imaxno = 0;
    int bmaxno = 0;
    /// 1: the business tax is added on top.
    int taxmark = 0;
    Rounded<4> taxrate;
    /// The taxable and the zero-rate amount of the invoice.
    Rounded<4> taxamount;
    Rounded<4> taxamount0;
    QString curtype;
    Rounded<4> exrate;
    /// How the order is served: "內用", "外帶" or "外送".
    QString sendtype;
    /// The receipt kind; 1 is charged the business tax.
    int recptype = 0;
};

/// The slip in the host's memory: the tiles change it, the host saves or abandons it.
struct Slip {
    SlipHeader header;
    std::vector<SlipLine> lines;
    /// The line the host's boxes show; -1 for none.
    int current = -1;

    SlipLine* line(int pkno);
    int indexOf(int pkno) const;
    /// The line that `current` names; null when it names none, as after the host emptied the slip.
    const SlipLine* currentLine() const;
    SlipLine* currentLine();
    /// One above the highest line number, 1 on an empty slip.
    Decimal nextLineNo() const;
    /// Raises the header's counter and gives the key it reached.
    int takeKey() { return ++header.imaxno; }
    int takeGroupKey() { return ++header.bmaxno; }
};

} // namespace zf::touch
