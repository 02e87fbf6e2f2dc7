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
    const char* price;
    /// B's price by the window's own rule, and with the 5 % tax taken out: on the screen, then as stored.
    const char* secondPrice;
    const char* secondPriceWithoutTax;
    const char* storedWithoutTax;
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

    QStringList shownLines() const { return rows({"貨品代號", GetParam().price}).mid(0, 2); }

    QStringList storedLines() const
    {
        const DocumentKind& kind = GetParam().kind();
        const QStringList numbers = stored(kind.headerTable(), {kind.key()});
        EXPECT_EQ(numbers.size(), 1);
        return textsOf(kind.read(numbers.value(0)).lines, {line::goodno, line::saleprice});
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
    EXPECT_EQ(cell(1, GetParam().price), QString(GetParam().secondPrice));
    click("form1.scmdbtn4");
    EXPECT_THAT(shownLines(), ElementsAre("A|100.00", QString("B|") + GetParam().secondPriceWithoutTax));
    save();
    EXPECT_THAT(storedLines(), ElementsAre("A|100", QString("B|") + GetParam().storedWithoutTax));
}

// 2 packs of 12, 1 of 6 and 3 loose: 33.
TEST_P(LineTools, TheSubtotalFollowsTheQuantityCalculatorAtOnce)
{
    typeBothLines();
    rightClickCell(0, GetParam().quantity);
    enter("2", "12", "1", "6", "3");
    click("okbtn");
    EXPECT_EQ(cell(0, GetParam().quantity).toDouble(), 33);
    EXPECT_EQ(text("amount"), QString::number(33 * 105 + 2 * QString(GetParam().secondPrice).toDouble()));
}

INSTANTIATE_TEST_SUITE_P(Trade, LineTools,
                         testing::Values(Family{"output",
                                                salesSlips,
                                                "ctmno",
                                                "C2",
                                                true,
                                                {"", "A", "1", "", "", "105", "", ""},
                                                {"B", "2"},
                                                "銷貨數量",
                                                "單價",
                                                "250.00",
                                                "238.10",
                                                "238.1"},
                                         Family{"outpback",
                                                salesReturns,
                                                "ctmno",
                                                "C2",
                                                true,
                                                {"", "A", "1", "", "", "105", "", ""},
                                                {"B", "2"},
                                                "退貨數量",
                                                "單價",
                                                "250.00",
                                                "238.10",
                                                "238.1"},
                                         Family{"quot",
                                                quotations,
                                                "ctmno",
                                                "C2",
                                                false,
                                                {"", "A", "1", "", "105", "", ""},
                                                {"B", "2"},
                                                "數量",
                                                "單價",
                                                "250.00",
                                                "238.10",
                                                "238.1"},
                                         Family{"input",
                                                purchases,
                                                "supno",
                                                "V1",
                                                true,
                                                {"", "A", "1", "105", ""},
                                                {"B", "2"},
                                                "進貨數量",
                                                "單價",
                                                "200.00",
                                                "190.48",
                                                "190.48"},
                                         Family{"inpback",
                                                purchaseReturns,
                                                "supno",
                                                "V1",
                                                true,
                                                {"", "A", "1", "105", ""},
                                                {"B", "2"},
                                                "退貨數量",
                                                "單價",
                                                "200.00",
                                                "190.48",
                                                "190.48"},
                                         Family{"prepo",
                                                requisitions,
                                                "supno",
                                                "V1",
                                                false,
                                                {"A", "", "1", "105"},
                                                {"B", "", "2"},
                                                "數量",
                                                "單價",
                                                "200.00",
                                                "190.48",
                                                "190.48"}),
                         LineTools::nameOf);

} // namespace
} // namespace zf::test
