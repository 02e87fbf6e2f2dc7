#include "purchasing/purchase_documents.h"
#include "sales/quotations/quotation.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "support/trading_firm.h"

namespace zf::test {
namespace {

/// A document window of the trade cycle, and how a clerk types its lines.
struct Family {
    const char* window;
    const DocumentKind& (*kind)();
    const char* partyField;
    const char* party;
    bool warehouse;
    /// A of 1 at 105, from the cell that F6 goes to, ending in the next line.
    QStringList firstLine;
    /// B of 2, ending in the cell after its quantity.
    QStringList secondLine;
    const char* quantity;
    /// B's price by the window's own rule, and with the 5 % tax taken out.
    Decimal secondPrice;
    Decimal secondPriceWithoutTax;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.window;
}

class LineTools : public TradingFirm, public testing::WithParamInterface<Family> {
public:
    static std::string nameOf(const testing::TestParamInfo<Family>& info) { return info.param.window; }

protected:
    void typeBothLines()
    {
        const Family& family = GetParam();
        open(family.window);
        alt('A');
        fill(family.partyField, family.party);
        if (family.warehouse)
            fill("stno", "W1");
        press(Qt::Key_F6);
        for (const QString& text : family.firstLine)
            enter(text);
        for (const QString& text : family.secondLine)
            enter(text);
    }

    static QStringList shownLines() { return rows({"貨品代號", "單價"}).mid(0, 2); }

    QStringList storedLines(const DecimalField& figure = line::saleprice) const
    {
        const DocumentKind& kind = GetParam().kind();
        const QStringList numbers = stored(kind.headerTable(), {kind.key()});
        EXPECT_EQ(numbers.size(), 1);
        return textsOf(kind.read(numbers.value(0)).lines, {line::goodno, figure});
    }

    void save()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_EQ(messages().size(), 1);
    }
};

// The cell that the cursor stands in was checked before the conversion; the save must not check it again with what
// it held before.
TEST_P(LineTools, TheTaxConversionIsStoredAsShownWhereverTheCursorStood)
{
    settings().set(param::typedTax, true);
    typeBothLines();
    EXPECT_EQ(cell(1, "單價"), GetParam().secondPrice.toString(2));
    click("form1.scmdbtn4");
    const Decimal converted = GetParam().secondPriceWithoutTax;
    EXPECT_THAT(shownLines(), ElementsAre("A|100.00", "B|" + converted.toString(2)));
    save();
    EXPECT_THAT(storedLines(), ElementsAre("A|100", "B|" + converted.toString()));
}

// 2 packs of 12, 1 of 6 and 3 loose: 33.
TEST_P(LineTools, TheSubtotalFollowsTheQuantityCalculatorAtOnce)
{
    typeBothLines();
    clickCell(0, GetParam().quantity);
    rightClickCell(0, GetParam().quantity);
    enter("2", "12", "1", "6", "3");
    click("okbtn");
    EXPECT_EQ(cell(0, GetParam().quantity).toDouble(), 33);
    EXPECT_EQ(text("amount"), (33 * 105 + 2 * GetParam().secondPrice).toString(0));
    save();
    EXPECT_THAT(storedLines(line::tradeqty), ElementsAre("A|33", "B|2"));
}

// The grid's delete and copy buttons change the lines, and the subtotal with them.
TEST_P(LineTools, TheSubtotalFollowsALineDeletedOrCopiedByTheGridsButtons)
{
    typeBothLines();
    clickCell(1, GetParam().quantity);
    click("xbrowse1.scmdbtn2");
    EXPECT_EQ(text("amount"), "105");
    clickCell(0, GetParam().quantity);
    click("xbrowse1.scmdbtn3");
    EXPECT_EQ(text("amount"), "210");
}

Decimal price(const char* text)
{
    return Decimal::parse(QString(text)).value();
}

// The keys of the first line and of B of 2 in each window.
const QStringList salesLine{"", "A", "1", "", "", "105", "", ""}, returnLine{"", "A", "1", "", "", "105", ""},
    quotationLine{"", "A", "1", "", "105", "", ""}, purchaseLine{"", "A", "1", "105", ""},
    requisitionLine{"A", "", "1", "105"};
const QStringList twoOfB{"B", "2"}, requisitionTwoOfB{"B", "", "2"};
// C2 pays B's list price and V1 is charged its cost; without the tax that is 250 / 1.05 = 238.095 and
// 200 / 1.05 = 190.476, to two places.
const Decimal soldB = 250, boughtB = 200;

INSTANTIATE_TEST_SUITE_P(
    Trade, LineTools,
    testing::Values(
        Family{"output", salesSlips, "ctmno", "C2", true, salesLine, twoOfB, "銷貨數量", soldB, price("238.10")},
        Family{"outpback", salesReturns, "ctmno", "C2", true, returnLine, twoOfB, "退貨數量", soldB, price("238.10")},
        Family{"quot", quotations, "ctmno", "C2", false, quotationLine, twoOfB, "數量", soldB, price("238.10")},
        Family{"input", purchases, "supno", "V1", true, purchaseLine, twoOfB, "進貨數量", boughtB, price("190.48")},
        Family{"inpback", purchaseReturns, "supno", "V1", true, purchaseLine, twoOfB, "退貨數量", boughtB,
               price("190.48")},
        Family{"prepo", requisitions, "supno", "V1", false, requisitionLine, requisitionTwoOfB, "數量", boughtB,
               price("190.48")}),
    LineTools::nameOf);

} // namespace
} // namespace zf::test
