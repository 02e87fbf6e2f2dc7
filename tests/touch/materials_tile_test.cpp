/*
 * Checks goods tiles under the materials profile. Ordinary goods give one line, while goods with a
 * process mark first open a form and then give a main line with the chosen materials attached
 * under it. Lines of one entry share bpkno, and pkno is a line's own key; both are drawn from
 * counters in the slip's header. After a touch the tests read the lines as text and compare the
 * amount, tax and total boxes, locally, on the server and with failing reads.
 */
#include "tile_fixture.h"

namespace zf::test {
namespace {

using touch::Box;

/// line_no|goodno|goodname2|tradeqty|saleprice|pkno|bpkno|okind|rem|pklist1
QStringList lines(const touch::Slip& slip)
{
    return slipRows(slip, [](const touch::SlipLine& line) {
        return QStringList{line.line_no.toString(),
                           line.goodno,
                           line.goodname2,
                           line.tradeqty.toString(),
                           line.saleprice.toString(),
                           QString::number(line.pkno),
                           QString::number(line.bpkno),
                           line.okind,
                           line.rem,
                           line.pklist1};
    });
}

class MaterialsTileTest : public TileTest {
protected:
    MaterialsTileTest()
    {
        // The two prices and two costs differ, so a line shows which was taken: C2's 80 instead of
        // 100, and 55 or 60 by the settings.
        addGoods({{"goodno", "P"},
                  {"goodname", "名片"},
                  {"listprice", 100_d},
                  {"listprice2", 80_d},
                  {"cost", 60_d},
                  {"scost", 55_d},
                  {"weightmk", 1}});
        addGoods({{"goodno", "M"},
                  {"goodname", "喜帖"},
                  {"listprice", 500_d},
                  {"cost", 30_d},
                  {"scost", 25_d},
                  {"prmark", 1}});
        // prmark 1 and 2 both open the materials form, but E has no prbitem rows to offer.
        addGoods({{"goodno", "E"}, {"goodname", "信封"}, {"prmark", 2}});
        addCustomer({{"ctmno", "C2"}, {"outside", 2}});
        // Keys 3, 5 and 8 come back in pklist1. K9 has no makei row, so its name stays blank, and
        // the stored spec text does not appear in what the form is offered.
        for (const auto& [pkno, make] : std::vector<std::pair<int, QString>>{{3, "K1"}, {5, "K2"}, {8, "K9"}})
            add(db(), "prbitem", {{"goodno", "M"}, {"pkno", pkno}, {"mkno", make}, {"mkspec", "舊的"}});
        add(db(), "makei", {{"mkno", "K1"}, {"mkname", "燙金"}});
        add(db(), "makei", {{"mkno", "K2"}, {"mkname", "壓紋"}});
    }

    void touch(const QString& code)
    {
        tile.pgoodno = code;
        host.click(tile);
    }

    /// The user chooses the lines at `rows` and gives the first a spec text.
    static auto choosing(std::vector<int> rows, Decimal quantity, Decimal price)
    {
        // Captured by value, because the host calls it after choosing() has returned. A filled
        // optional means confirmed; the blanks round the spec text are gone once it is on a line.
        return [rows, quantity, price](std::vector<touch::MaterialLine>& offered) {
            for (const int row : rows)
                offered[row].chosen = true;
            if (!rows.empty())
                offered[rows[0]].mkspec = " 金色 ";
            return std::optional<touch::MaterialsSelection>(
                {.quantity = quantity, .amount = price, .pklist2 = "紙:象牙", .pklist3 = "3"});
        };
    }

    touch::GoodsTile& tile = host.place(touch::materialsProfile, "P");
};

TEST_F(MaterialsTileTest, OrdinaryGoodsTakeALineGroupEachAndAddUpWithoutTheScale)
{
    set('6', 352, "1");
    set('1', 328, "1");
    set('6', 333, "1");
    set('0', 172, "1");
    set('6', 377, "1");
    host.setBox(Box::Customer, "C2");
    touch("P");
    touch("P");
    EXPECT_THAT(messages(), IsEmpty());
    // P carries weightmk 1, yet the scale is not asked here.
    EXPECT_THAT(host.weighedPorts, IsEmpty());
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|P||2|80|1|1|||"));
    EXPECT_EQ(host.slipData.lines[0].cost, 55);
    EXPECT_EQ(host.slipData.lines[0].gamount, 0);

    set('6', 333, "0");
    set('1', 328, "0");
    touch("P");
    // With the two settings off, the same goods no longer add to the line but open a group with
    // its own keys.
    EXPECT_EQ(lines(host.slipData).last(), "2|P||1|80|2|2|||");
    EXPECT_EQ(host.slipData.lines[1].cost, 60);
    EXPECT_EQ(host.slipData.header.bmaxno, 2);
    EXPECT_EQ(host.followUps, 3);
    EXPECT_EQ(host.box(Box::TotalQuantity), "3");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "2");
}

TEST_F(MaterialsTileTest, AProcessGoodsPutsTheChosenLinesUnderItsMainLineAndNumbersTheSlipAnew)
{
    // The next keys come from these counters, not from the lines: pkno goes on at 4 and bpkno at
    // 3.
    host.slipData.header.imaxno = 3;
    host.slipData.header.bmaxno = 2;
    host.slipData.header.taxrate = 10;
    for (const auto& [lineNo, key] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {4, 3}})
        host.slipData.lines.push_back(
            {.line_no = lineNo, .goodno = "P", .tradeqty = 1, .saleprice = 100, .pkno = key, .bpkno = key});
    host.setBox(Box::InvoiceKind, "三聯");
    set('7', 26, "1");
    set('6', 377, "1");
    host.materials = choosing({0, 2}, 2, 150);
    touch("M");

    ASSERT_EQ(host.materialsForms.size(), 1u);
    EXPECT_EQ(host.materialsForms[0], std::pair(touch::MaterialsForm::prbom1k, QString("M")));
    QStringList offered;
    for (const touch::MaterialLine& line : host.offeredMaterials)
        offered << line.mkname + "|" + line.row.value("mkspec").toText() + "|" + (line.chosen ? "1" : "0");
    EXPECT_EQ(offered, (QStringList{"燙金||0", "壓紋||0", "||0"}));

    // The main line and its two attached ones share bpkno 3 and the key list of the chosen rows 0
    // and 2. Attached lines copy the quantity 2 at price 0, bear 附 and are named by a dash and the
    // process name; for K9 just the dash is left.
    EXPECT_THAT(lines(host.slipData),
                ElementsAre("1|P||1|100|1|1|||", "2|P||1|100|2|2|||", "3|P||1|100|3|3|||", "4|M||2|150|4|3|||3,8,",
                            "5||-燙金|2|0|5|3|附|金色|3,8,", "6||-|2|0|6|3|附||3,8,"));
    const touch::SlipLine& main = host.slipData.lines[3];
    EXPECT_EQ(main.saleprice2, 150);
    EXPECT_EQ(main.cost, 25);
    EXPECT_EQ(main.pklist2, "紙:象牙");
    EXPECT_EQ(main.pklist3, "3");
    EXPECT_EQ(host.slipData.header.imaxno, 6);
    EXPECT_EQ(host.slipData.header.bmaxno, 3);
    // The attached lines count as lines but not in the quantity.
    EXPECT_EQ(host.box(Box::LineCount), "6");
    EXPECT_EQ(host.box(Box::TotalQuantity), "5");
    // Three lines of 100 and 2 at 150 make 600, and the rate of 10 adds 60.
    EXPECT_EQ(host.box(Box::Amount), "600");
    EXPECT_EQ(host.box(Box::Tax), "60");
    EXPECT_EQ(host.box(Box::Total), "660");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "4");
    EXPECT_EQ(host.followUps, 0);
}

TEST_F(MaterialsTileTest, EveryConfirmedEntryIsAGroupOfItsOwnAndACancelledOneChangesNothing)
{
    set('6', 333, "1");
    touch("M");
    EXPECT_EQ(host.materialsForms.at(0).first, touch::MaterialsForm::prbom1);
    EXPECT_THAT(host.slipData.lines, IsEmpty());
    EXPECT_EQ(host.slipData.header.imaxno, 0);
    // Still empty rather than 0: a cancelled form leaves the boxes alone as well.
    EXPECT_EQ(host.box(Box::LineCount), "");

    host.materials = choosing({}, 1, 90);
    touch("M");
    touch("M");
    touch("E");
    EXPECT_THAT(host.offeredMaterials, IsEmpty());
    EXPECT_THAT(lines(host.slipData), ElementsAre("1|M||1|90|1|1|||", "2|M||1|90|2|2|||", "3|E||1|90|3|3|||"));
    EXPECT_EQ(host.box(Box::LineCount), "3");
}

TEST_F(MaterialsTileTest, OnTheServerTheBillOfMaterialsIsStillTheHostsOwn)
{
    touch::GoodsTile& remote = serverHost.place(touch::materialsProfile, "M");
    serverHost.materials = choosing({1}, 1, 70);
    serverHost.click(remote);
    // prbitem and makei are filled in the local database alone, so the attached line proves they
    // were read there although the tile is the server's.
    EXPECT_THAT(lines(serverHost.slipData), ElementsAre("1|M||1|70|1|1|||5,", "2||-壓紋|1|0|2|1|附|金色|5,"));
    EXPECT_EQ(serverHost.box(Box::CurrentName), "喜帖");

    remote.pgoodno = "X";
    serverHost.click(remote);
    EXPECT_THAT(messages(), ElementsAre("無此貨品,請重新輸入"));
    EXPECT_EQ(serverHost.slipData.lines.size(), 2u);
}

TEST_F(MaterialsTileTest, AFailedQueryInTheInvoiceAmountsKeepsTheLineAndEndsTheTouch)
{
    set('6', 351, "1");
    // The customer, the code and the goods are read; the first tax mark is not.
    FailingData failing(serverData, 3);
    TileHostWindow window(failing, screenFile, &localData);
    // A mark that must survive: the touch ends after Amount was written and before Tax.
    window.setBox(Box::Tax, "7");
    EXPECT_FALSE(window.place(touch::materialsProfile, "P").touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_THAT(lines(window.slipData), ElementsAre("1|P||1|100|1|1|||"));
    EXPECT_EQ(window.slipData.header.bmaxno, 1);
    EXPECT_EQ(window.box(Box::Amount), "100");
    EXPECT_EQ(window.box(Box::Tax), "7");
}

TEST_F(MaterialsTileTest, TaxesAtTheSlipsRateByTheGoodsMarksInTheEnglishSetToo)
{
    addGoods({{"goodno", "Z"}, {"listprice", 200_d}, {"zmark", 1}});
    addGoods({{"goodno", "N"}, {"listprice", 50_d}, {"notaxmk", 1}});
    set('0', 97, "!");
    set('6', 351, "1");
    host.slipData.header.taxrate = 10;
    host.setBox(Box::InvoiceKind, "Plus_tax");
    for (const char* code : {"P", "Z", "N"})
        touch(code);
    // 300 taxable, 200 of it at the zero rate: 10 % of 100.
    EXPECT_EQ(host.slipData.header.taxamount, 300);
    EXPECT_EQ(host.slipData.header.taxamount0, 200);
    EXPECT_EQ(host.box(Box::Tax), "10");
    // The untaxed N still counts in the amount: 100 + 200 + 50 + 10.
    EXPECT_EQ(host.box(Box::Total), "360");

    // The attached lines keep their Chinese word and, with no goods of their own, add nothing taxable.
    host.materials = choosing({0}, 2, 300);
    touch("M");
    EXPECT_EQ(lines(host.slipData).mid(3), (QStringList{"4|M||2|300|4|4|||3,", "5||-燙金|2|0|5|4|附|金色|3,"}));
    // 300 + 2 × 300 = 900; less the 200 at the zero rate, 10 % of 700 gives the tax of 70.
    EXPECT_EQ(host.slipData.header.taxamount, 900);
    EXPECT_EQ(host.box(Box::Tax), "70");
    EXPECT_EQ(host.box(Box::Total), "1020");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "4");

    host.setBox(Box::InvoiceKind, "三聯");
    // Under this word the tax is not worked out, which would give 70 again; the typed 5 stays and
    // is added to 950, even though X was not found.
    host.setBox(Box::Tax, "5");
    touch("X");
    EXPECT_THAT(messages(), ElementsAre("The absence of such goods, please re-enter"));
    EXPECT_EQ(host.box(Box::Tax), "5");
    EXPECT_EQ(host.box(Box::Total), "955");
    EXPECT_EQ(host.box(Box::CurrentLineNo), "5");
}

TEST_F(MaterialsTileTest, ThePoleHasTwoTypesAndADeadOneIsOnlyANotice)
{
    set('6', 64, "1");
    set('6', 67, "2");
    touch("P");
    // A form feed and then two rows of 20 places, label on the left and figure on the right.
    EXPECT_EQ(ports.take(host.polePort), QByteArray("\fPRICE:           100TOTAL:           100"));
    EXPECT_THAT(ports.sessionsOn(host.digitPort), IsEmpty());

    // The line and the total must be there even when the pole does not answer; the failure yields
    // one message.
    ports.dead.insert(host.polePort);
    touch("P");
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(host.slipData.lines.size(), 2u);
    EXPECT_EQ(host.box(Box::Total), "200");
}

} // namespace
} // namespace zf::test
