/*
 * Clicks taste buttons in a cut-down flavour window and checks what a touch leaves behind: the
 * marks on the buttons, the picked codes, names and surcharge in the shared flavour state, and the
 * messages told. The fixture writes the same tastes to the host's and the server's tables, then
 * sets up three buttons before the first touch. The state lives in the window and carries the
 * choice from one touch to the next, so the order of the touches matters. The test parameter picks
 * the source that is read.
 */
#include "both_sources.h"
#include "tile_fixture.h"

#include "touch/orders/flavour_buttons.h"
#include "touch/orders/menu_tables.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using testing::ElementsAre;

/// The flavour dialog reduced to its 35 buttons and its names box.
class FlavourWindow : public QWidget, public touch::FlavourHost {
public:
    explicit FlavourWindow(touch::OrderData& data) : data_(data), names_(new QLineEdit(this))
    {
        auto* grid = new QGridLayout(this);
        for (int number = 1; number <= buttons; ++number) {
            buttons_.push_back(new touch::OrderButton(this));
            // Buttons are numbered from 1 and laid out seven to a row: button 8 gives 7 / 7 = 1
            // and 7 % 7 = 0, the start of the second row.
            grid->addWidget(buttons_.back(), (number - 1) / 7, (number - 1) % 7);
        }
        names_->setObjectName("stextbox2");
        grid->addWidget(names_, 5, 0, 1, 7);
    }

    touch::OrderData& data() override { return data_; }
    touch::OrderButton& button(int number) override { return *buttons_.at(number - 1); }
    touch::FlavourState& state() override { return flavour; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    touch::Decimals decimals() const override { return {0, 0, 0}; }
    void showNames(const QString& names) override { names_->setText(names); }
    QString names() const { return names_->text(); }

    touch::FlavourState flavour;

private:
    touch::OrderData& data_;
    touch::InstallationParameters parameters_;
    std::vector<touch::OrderButton*> buttons_;
    QLineEdit* names_;
};

/// The set S1 shows A1 (10), B2 (0) and A11 (-5); at most two and at least one of them.
class FlavourButtonsTest : public BothSources {
protected:
    // The base comes first because window takes its data by reference, and flavours in turn takes
    // window.
    FlavourButtonsTest() : BothSources(), window(data), flavours(window)
    {
        touch::createMenuTables(db(), localData);
        touch::createMenuTables(*server, serverData);
        // Written as B2, A11, A1, so neither the order of the rows nor the order of the touches
        // can by chance give the names expected below, which put A1 before B2.
        const std::tuple<const char*, const char*, int> tastes[] = {
            {"B2", "少冰", 0}, {"A11", "去辣", -5}, {"A1", "加辣", 10}};
        for (const auto& [code, name, price] : tastes) {
            const Fields fields = {{"tasteno", code}, {"taname", name}, {"taprice", Decimal(price)}};
            insertRow(db(), "taste", fields);
            insertRow(*server, "ts_taste", fields);
        }
        // Only the host's table gets the set with its limits. The server run finds no such row,
        // which is why it can pick all three tastes.
        insertRow(db(), "flavor", {{"fsetno", "S1"}, {"maxqty", 2}, {"minqty", 1}});
        window.flavour.pnowthno = "S1";
        const std::tuple<const char*, const char*, int> shown[] = {
            {"A1", "加辣", 10}, {"B2", "少冰", 0}, {"A11", "去辣", -5}};
        int number = 0;
        for (const auto& [code, name, price] : shown) {
            touch::OrderButton& button = window.button(++number);
            button.ptasteno = code;
            button.setCaption(name);
            button.pprice = price;
            flavours.show(button);
        }
    }

    void touch(int number) { QTest::mouseClick(&window.button(number), Qt::LeftButton); }
    QStringList chosen()
    {
        QStringList marks;
        for (int number = 1; number <= 3; ++number)
            marks << (window.button(number).showsSelected() ? "*" : "-");
        return marks;
    }

    FlavourWindow window;
    touch::FlavourButtons flavours;
};

INSTANTIATE_TEST_SUITE_P(BothSources, FlavourButtonsTest, testing::Bool(), sourceName);

TEST_P(FlavourButtonsTest, TastesAreListedAsPickedAndNamedInTheTastesOrder)
{
    EXPECT_EQ(window.button(1).priceText(), "+10");
    EXPECT_EQ(window.button(2).priceText(), "");
    EXPECT_EQ(window.button(3).priceText(), "-5");

    // A code that the tastes no longer hold keeps its place and adds nothing.
    window.flavour.pmemo = ",GONE      ";
    touch(2);
    touch(1);
    // Each entry is a comma and the code padded with blanks to ten characters. New picks go to the
    // end, whatever their place among the names.
    EXPECT_EQ(window.flavour.pmemo, ",GONE      ,B2        ,A1        ");
    EXPECT_EQ(window.flavour.prem, "加辣,少冰");
    EXPECT_EQ(window.names(), "加辣,少冰");
    EXPECT_EQ(window.flavour.paddprice, Decimal(10));
    // A11 is not A1.
    EXPECT_THAT(chosen(), ElementsAre("*", "*", "-"));
    EXPECT_EQ(window.button(1).frameShadow(), QFrame::Sunken);
    EXPECT_EQ(window.button(3).frameShadow(), QFrame::Raised);
}

TEST_P(FlavourButtonsTest, TheSetsLimitsHoldOnTheHostsOwnTablesOnly)
{
    touch(1);
    touch(2);
    touch(3);
    if (GetParam()) {
        EXPECT_THAT(chosen(), ElementsAre("*", "*", "*"));
        return;
    }
    // The third pick is refused at the maximum of 2 and its button goes back up. Reading the
    // messages also empties them, so the next check sees only what came after.
    EXPECT_THAT(messages(), ElementsAre("本調味組合最多複選2項,目前已選擇2項,請確認!"));
    EXPECT_THAT(chosen(), ElementsAre("*", "*", "-"));
    EXPECT_EQ(window.flavour.pmemo, ",A1        ,B2        ");
    // Taking A1 off leaves one taste, which the minimum of 1 allows. Taking B2 off as well would
    // leave none, so that touch is refused and B2 stays.
    touch(1);
    touch(2);
    EXPECT_THAT(messages(), ElementsAre("本調味組合最少複選1項,目前已選擇1項,請確認!"));
    EXPECT_THAT(chosen(), ElementsAre("-", "*", "-"));
    EXPECT_EQ(window.flavour.pmemo, ",B2        ");
    EXPECT_EQ(window.flavour.paddprice, Decimal());
}

// A fixture name of its own lets the failure test run with the server only; the tests of the base
// fixture are not repeated under it.
class FlavourFailureTest : public FlavourButtonsTest {};
INSTANTIATE_TEST_SUITE_P(Server, FlavourFailureTest, testing::Values(true));

TEST_P(FlavourFailureTest, AServerThatCannotBeReadLeavesTheChoiceAsItWas)
{
    server->execute("DROP TABLE ts_taste");
    touch(1);
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統F"));
    // The button keeps the mark of the touch, while the text of the choice stays empty.
    EXPECT_THAT(chosen(), ElementsAre("*", "-", "-"));
    EXPECT_EQ(window.flavour.pmemo, "");
}

} // namespace
} // namespace zf::test
