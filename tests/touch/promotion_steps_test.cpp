/*
 * Calls the promotion steps directly, without a tile, and checks reminders, combination sales and
 * the sale of group members through the host's records and slip. The tests file their promotions
 * or goods, preset the operator's answer in chosenCombination or pickedMembers where one is
 * needed, and read the slip back as rows of text. New lines take their pkno from header.imaxno,
 * which a test seeds to show that numbering goes on from there. That counter outlives the call, so
 * the order of the calls decides the expected numbers.
 */
#include "tile_fixture.h"

#include "touch/tiles/promotion_steps.h"

namespace zf::test {
namespace {

/// "line_no|goodno|tradeqty|saleprice|pkno|okind|rem", a line each.
QStringList lines(const touch::Slip& slip)
{
    return slipRows(slip, [](const touch::SlipLine& line) {
        return QStringList{line.line_no.toString(),
                           line.goodno,
                           line.tradeqty.toString(),
                           line.saleprice.toString(),
                           QString::number(line.pkno),
                           line.okind,
                           line.rem};
    });
}

class PromotionStepsTest : public TileTest {
protected:
    PromotionStepsTest()
    {
        addGoods({{"goodno", "A"}, {"goodname", "紅茶"}, {"listprice", 50_d}});
        addGoods({{"goodno", "B"}, {"goodname", "杯子"}, {"listprice", 30_d}, {"cost", 12_d}});
        set('9', 130, "1");
    }

    // Files a promotion of goods A for a single day, with from and to as its hours; more adds the
    // fields that only some kinds need.
    static void addPromotion(const QString& number, const QString& type, QDate day, const QString& from,
                             const QString& to, Fields more = {})
    {
        Fields fields{{"promono", number}, {"goodno", "A"}, {"promtype", type.toInt()},
                      {"pbdate", day},     {"pedate", day}, {"pbtime", from},
                      {"petime", to}};
        fields.insert(fields.end(), more.begin(), more.end());
        add(db(), "promo", fields);
    }

    const touch::PromotionTouch touchOfA{.goodno = "A", .tileCode = "A", .quantity = 1};
};

TEST_F(PromotionStepsTest, TheReminderListsWhatRunsNowButCombinations)
{
    addPromotion("P1", "1", today(), "09:00", "18:00", {{"promorem", "買一送一"}});
    addPromotion("P2", "2", today(), "09:00", "18:00");
    addPromotion("P3", "1", today(), "08:00", "09:00");
    set('f', 362, "1");
    touch::remindOfPromotions(host, "A");
    touch::remindOfPromotions(serverHost, "A");
    // Of the three, P2 is a combination and P3 is over at 09:00, so one list with P1 alone
    // remains.
    ASSERT_EQ(host.reminded.size(), 1u);
    ASSERT_EQ(host.reminded[0].size(), 1u);
    EXPECT_EQ(host.reminded[0][0].promono, "P1");
    EXPECT_EQ(host.reminded[0][0].promorem, "買一送一");
    EXPECT_EQ(serverHost.reminded.size(), 1u);

    set('f', 362, "0");
    touch::remindOfPromotions(host, "A");
    EXPECT_EQ(host.reminded.size(), 1u);
}

TEST_F(PromotionStepsTest, ACombinationAtItsListPriceComesWithAnAllowanceOnTheSlipsOwnDay)
{
    const QDate yesterday = today().addDays(-1);
    addPromotion("C1", "2", yesterday, "09:00", "12:00", {{"goodno2", "B"}, {"mdis", 10_d}});
    addPromotion("C2", "2", today(), "09:00", "12:00", {{"goodno2", "B"}, {"promt2", 1}, {"mprice", 25_d}});
    // The allowance goods fills the whole place, 12 to 31.
    set('6', 12, QString("DISC").leftJustified(20));
    // The slip's own day and time pick the promotion: yesterday at 10:30 falls in C1's period,
    // while C2 is for today only. Numbering goes on from imaxno 4, hence 5 and 6 below.
    host.slipData.header = {.tradedate = yesterday, .tradetime = "10:30", .imaxno = 4};
    host.slipData.lines.push_back({.line_no = 2, .goodno = "A", .tradeqty = 1, .saleprice = 50_d, .pkno = 4});
    host.chosenCombination = "C1";
    touch::offerCombination(host, touchOfA);
    EXPECT_EQ(host.combinationsOffered, 1);
    EXPECT_EQ(host.focusMoves, 1);
    EXPECT_THAT(lines(host.slipData),
                ElementsAre("2|A|1|50|4||", "3|B|1|30|5||", "3.1|DISC|1|-10|6|折|搭配促銷單品折讓(10.00元)"));
    EXPECT_EQ(host.slipData.lines[1].cost, 12_d);

    host.slipData.header.tradedate = today();
    // C2 prices B at 25 itself, so no allowance line follows.
    host.chosenCombination = "C2";
    touch::offerCombination(host, touchOfA);
    // The base is the highest line number, the allowance's included.
    EXPECT_EQ(lines(host.slipData).back(), "4.1|B|1|25|7||");

    host.chosenCombination = "C1";
    touch::offerCombination(host, touchOfA);
    // C1 does not run on the slip's new day, so nothing is added and the counter stays at 7.
    EXPECT_EQ(host.slipData.header.imaxno, 7);
}

TEST_F(PromotionStepsTest, TheChosenMembersOfAGroupArePricedByTheRule)
{
    for (const auto& [code, price, dealer] : {std::tuple{"M1", 10_d, 8_d}, {"M2", 20_d, 0_d}, {"M3", 30_d, 0_d}})
        add(db(), "goods",
            {{"goodno", code},
             {"goodname", QString(code) + "品"},
             {"unit", "個"},
             {"gitemno", "G"},
             {"listprice", price},
             {"listprice1", dealer}});
    set('6', 32, "1");
    host.slipData.header.imaxno = 3;
    touch::PromotionTouch group{.goodno = "G", .terms = {.dealerLevel = 1}, .quantity = 1, .group = true};

    // No answer at all: the members are offered, but no number is used up.
    host.pickedMembers = std::nullopt;
    touch::addGroupMembers(host, group);
    EXPECT_EQ(host.offeredMembers, (QStringList{"M1", "M2", "M3"}));
    EXPECT_EQ(host.slipData.header.imaxno, 3);

    host.pickedMembers = QStringList{"M3", "M1"};
    touch::addGroupMembers(host, group);
    // The lines follow the order of the offer, not of the picks. M1 takes its level 1 price of 8;
    // M3 has 0 there and falls back to its list price of 30.
    EXPECT_THAT(lines(host.slipData), ElementsAre("4|M1|1|8|4||", "5|M3|1|30|5||"));
    EXPECT_EQ(host.slipData.lines[0].goodname2, "M1品");
    EXPECT_EQ(host.slipData.lines[0].unit, "個");
    EXPECT_EQ(host.slipData.lines[0].gamount, 8_d);

    set('6', 32, "2");
    group.terms.goodsFactor = 0.5_d;
    group.terms.noDiscount = true;
    host.pickedMembers = QStringList{"M2"};
    touch::addGroupMembers(host, group);
    // With noDiscount the factor of 0.5 is not applied; it would have made the price 10.
    EXPECT_EQ(host.slipData.lines.back().saleprice, 20_d);

    group.goodno = "NONE";
    touch::addGroupMembers(host, group);
    EXPECT_THAT(messages(), ElementsAre("此貨組尚未建立明細"));
}

} // namespace
} // namespace zf::test
