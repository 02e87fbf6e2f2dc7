/*
 * Stores sales slips and compares what the printing windows make of them: the chosen layout, the
 * printed rows and the named variables. A test first sets the parameters, then stores its slips
 * with sell or save, and then either previews one number or drives the batch window. A preview
 * hands back the printed slip, while a batch leaves its slips in printed, in the order they were
 * run. Parameters are set before the preview or click that they should affect, and slips saved
 * earlier in a test stay in the database for the later prints.
 */
#include "sales/returns/sales_return.h"
#include "sales/slip_test.h"
#include "support/print_previews.h"

namespace zf::test {
namespace {

using testing::Contains;

using SlipPrint = PrintPreviews<SlipTest>;

// Runs one stored slip through six parameter pairs. Layouts '0' and '7' share the name rpoutfmt7
// and differ in the padding alone, 10 rows against 5, so name and row count are both compared.
TEST_F(SlipPrint, TheParametersChooseTheLayoutAndThePadding)
{
    // 3 × 100 + 1 × 250 = 550, and 5 % of it is 27.5, rounded up to 28. That gives the total of
    // 578 looked for in each layout.
    const QString number = sell("C1", {{"A", 3, 100}, {"B", 1, 250}});
    struct Case {
        char style, layout;
        QString name;
        int rows;
    };
    // The slip has two goods lines, so the 2 rows of rpoutfmta5 mean no padding at all; the other
    // counts include filler rows.
    for (const Case& given : {Case{'0', '0', "rpoutfmt7", 10},
                              {'0', '2', "rpoutfmt8", 5},
                              {'0', '3', "rpoutfmts300", 10},
                              {'0', '4', "rpoutfmta5", 2},
                              {'0', '7', "rpoutfmt7", 5},
                              {'2', '1', "rpoutfmt7s", 10}}) {
        settings().set(param::formStyle, given.style);
        settings().set(param::slipLayout, given.layout);
        const Printed& slip = preview("poutput", number);
        EXPECT_EQ(slip.layout, given.name);
        EXPECT_EQ(slip.rows.size(), given.rows);
        // The padding has to fit the page: filler rows that ran over would show up here as a
        // second page.
        EXPECT_EQ(slip.pageCount(), 1);
        EXPECT_THAT(slip.text(), HasText("578"));
    }
}

// The amounts are picked for where their zeros stand. 15005 has two zeros side by side but gets a
// single 零, 10500 gets one for its thousands and nothing for the two at its end, and 1050 gets one
// for its hundreds.
TEST_F(SlipPrint, TheAmountInWordsMarksItsInnerZeros)
{
    // Before the 5 % tax: 14290 + 715, 10000 + 500, 1000 + 50.
    for (const auto& [price, words] :
         {std::pair{14290, "壹萬伍仟零伍圓整"}, {10000, "壹萬零伍佰圓整"}, {1000, "壹仟零伍拾圓整"}}) {
        const Printed& slip = preview("poutput", sell("C1", {{"A", 1, price}}));
        EXPECT_EQ(slip.variable("cCapprice"), Value(words)) << price;
    }
}

// The same slip is printed with prices first, which proves that the texts searched for afterwards
// would otherwise be there.
TEST_F(SlipPrint, WithoutPricesNoAmountShows)
{
    const QString number = sell("C1", {{"A", 3, 100}});
    EXPECT_THAT(preview("poutput", number).lines(), Contains("1|A|棉襪|3|雙|100.00|300"));
    for (const char* window : {"poutput", "poutpcolor"}) {
        // The third argument asks for the print without prices; left out, as above, the prices
        // show.
        const QString text = preview(window, number, true).text();
        // 300 is the line's amount, 315 the total with 15 of tax, and 參佰 the start of that total
        // in words, so figures and words are both covered.
        EXPECT_FALSE(text.contains("300") || text.contains("315") || text.contains("參佰")) << window;
    }
    // The loop ended with poutpcolor, so the last print is the colour grid's; its total is 0 and
    // not merely left off the page.
    EXPECT_EQ(printed.last().variable("nTotm1"), Value(0));
}

// Lines whose codes share a group and whose prices agree become one row, with the quantity of each
// size in the remark.
TEST_F(SlipPrint, SizesAreListedInTheRemarkOfTheirGroup)
{
    settings().set(param::slipLayout, '8');
    // Characters 1 to 2 of the code are the group and character 3 is the size, so T1S splits into
    // T1 and S. From and to are both 03 because the size is one character long.
    for (const auto& [place, position] : {std::pair{param::groupCodeFrom, "01"},
                                          {param::groupCodeTo, "02"},
                                          {param::sizeCodeFrom, "03"},
                                          {param::sizeCodeTo, "03"}})
        settings().set(place, position);
    const QString number = sell("C1", {{"T1S", 2, 50}, {"T1M", 1, 50}, {"T1S", 3, 50}, {"T1L", 1, 60}});
    const QStringList rows = textsOf(preview("poutput", number).rows,
                                     {line::line_no, line::goodno, opitem::ctmgno, line::tradeqty, line::rem});
    // At 50 there are S 2, M 1 and S 3: 6 in all, with S summed to 5 and M listed before it. T1L
    // costs 60 and gets a row of its own. The marker row after the last goods line still counts on
    // in the numbering.
    EXPECT_THAT(rows.first(3), ElementsAre("1|T1|T1|6|M/1,S/5", "2|T1|T1|1|L/1", "3|***以下空白***||0|"));
}

// A grid row stands for one colour at one price, with a column for each size. WH sold at 50 and at
// 40 therefore takes two rows, the lower price first.
TEST_F(SlipPrint, TheColourGridKeepsItemsAndPricesApart)
{
    const QString number = sell("C1", {{"LONGITEMCODE12-WH-S", 2, 50},
                                       {"LONGITEMCODE12-WH-M", 1, 50},
                                       {"LONGITEMCODE12-BK-M", 4, 50},
                                       {"LONGITEMCODE12-WH-S", 1, 40}});
    const Printed& grid = preview("poutpcolor", number);
    const auto field = [](const char* name) { return Field(name, type::memo); };
    // The first size column is M and the second S. WH at 50 has M 1 and S 2, WH at 40 has S 1
    // alone, and BK has M 4 alone.
    EXPECT_THAT(textsOf(grid.rows, {field("mcolor"), field("sizeq1"), field("sizeq2"), line::saleprice}).first(3),
                ElementsAre("BK|4|0|50", "WH|0|1|40", "WH|1|2|50"));
    EXPECT_EQ(grid.variable("lcFs1").toText() + grid.variable("lcFs2").toText(), "MS");
    // 100 + 50 + 200 + 40 = 390, the amount before tax.
    EXPECT_EQ(grid.variable("nTotm1"), Value(390));
}

// A firm's layout or export program may name any column of the grid's table, the blank ones too.
TEST_F(SlipPrint, TheColourGridsCarryEveryColumnOfTheirTable)
{
    // The list is put together in pieces: 6 names here, 28 numbered size columns, 4 more names and
    // 14 xsize columns, 52 in all.
    QStringList declared{"goodno", "tradeqty", "saleprice", "goodname", "itemno", "msize"};
    for (const char* numbered : {"sizeq%1", "size%1"})
        for (int column = 1; column <= 14; ++column)
            declared << QString(numbered).arg(column);
    declared << "citemno"
             << "mcolor"
             << "msize2"
             << "citemno2";
    for (int column = 1; column <= 14; ++column)
        declared << QString("xsize%1").arg(column);

    const QString slip = sell("C1", {{"T-WH-S", 1, 50}});
    // The return goes through its own save, since poutbcolor looks up a return's number and not a
    // slip's.
    const QString back = salesReturns().save(documentOf(salesReturns(), "C1", {{"T-WH-S", 1, 50}}));
    for (const auto& [window, number] : {std::pair{"poutpcolor", slip}, {"poutbcolor", back}}) {
        QStringList columns;
        for (const Field& field : preview(window, number).rows.shape().fields())
            columns << field.nameText();
        // A count of exactly 1 catches a missing column as well as a doubled one. Further columns
        // and another order would pass.
        for (const QString& name : declared)
            EXPECT_EQ(columns.count(name), 1) << window << ' ' << name.toStdString();
    }
}

// The remark is cut after 20 characters, so 23 of them fill one row and leave abc for the next.
TEST_F(SlipPrint, AUnitSlipCarriesItsRemarkFromTheThirdRowOn)
{
    Document slip = documentOf(salesSlips(), "C1", {{"A", 1, 100}});
    slip.header.set(outp::remark, "12345678901234567890abc");
    // mid(1, 4) starts at the second row, which stays blank; the remark takes the third and
    // fourth, and the fifth is blank again.
    EXPECT_THAT(textsOf(preview("poutput1", salesSlips().save(slip)).rows, {line::rem}).mid(1, 4),
                ElementsAre("", "12345678901234567890", "abc", ""));
}

// The customer range chooses the slips, and F4 pressed during the run ends the batch after the
// slip in hand.
TEST_F(SlipPrint, ABatchPrintsEachChosenSlipUntilF4)
{
    for (const char* customer : {"C1", "C2", "C1", "C1"})
        sell(customer, {{"A", 1, 100}});
    open("pdayoutp");
    fill("pchoice_w2.xendno", "C1");
    click("prvbtn");
    // S00001, S00003 and S00004 are C1's, and S00002 is left out. The count is asserted because
    // the next line indexes into the list.
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[1].variable("ctradeno"), Value("S00003"));

    int runs = 0;
    interceptReports([&runs](auto&&...) {
        ++runs;
        // postEvent only queues the key, and Qt deletes the event after delivery. The batch sees
        // it once it lets events run between two slips, which is why one of the three still
        // prints.
        QCoreApplication::postEvent(&frontWidget(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F4, {}));
    });
    click("prvbtn");
    EXPECT_EQ(runs, 1);
}

TEST_F(SlipPrint, ABatchOfOneWarehouseWithoutPricesPadsItsSmallLayout)
{
    settings().set(param::slipLayout, '4');
    // This slip keeps the warehouse it is given by default and must not appear in the batch for
    // W2.
    sell("C1", {{"A", 1, 100}});
    Document elsewhere = documentOf(salesSlips(), "C2", {{"A", 2, 100}, {"B", 1, 250}});
    elsewhere.header.set(outp::stno, "W2");
    const QString number = salesSlips().save(elsewhere);
    open("pdayoutp");
    choose("combo1", "W2");
    // Ticking the box drops the prices; the slip's 450 would otherwise show in the amount and in
    // words.
    click("check1");
    click("prvbtn");
    ASSERT_EQ(printed.size(), 1);
    const Printed& slip = printed[0];
    EXPECT_EQ(slip.variable("ctradeno"), Value(number));
    EXPECT_EQ(slip.layout, "rpoutfmta5");
    // The A5 slip pads to five rows in a batch, though not alone.
    EXPECT_THAT(textsOf(slip.rows, {line::goodno, line::saleprice, outp::taxmark}),
                ElementsAre("A|0|1", "B|0|1", "***以下空白***|0|0", "|0|0", "|0|0"));
    // The amount in words has to be empty as well, not the words for zero.
    EXPECT_EQ(slip.variable("nAmount"), Value(0));
    EXPECT_EQ(slip.variable("cCapprice"), Value(""));
}

// Names come from the files of customers and representatives, the footer from the signature record
// the header points to. A code that is not on file gives an empty name and does not stop the
// print.
TEST_F(SlipPrint, TheHeaderNamesItsCustomerRepresentativeAndFooter)
{
    sample::addRows(sig::table, {sig::signo, sig::line_1, sig::line_8}, {{"01", "謝謝惠顧", "請核對"}});
    Document known = documentOf(salesSlips(), "C1", {{"A", 3, 100}});
    known.header.set(outp::signo, "01").set(outp::salesno, "R1");
    // 3 × 60 = 180 is the total cost expected below. The other slip sets no cost and shows 0.
    known.lines[0].set(line::cost, 60);
    const QString knownNumber = salesSlips().save(known);
    Document unknown = documentOf(salesSlips(), "Z9", {{"A", 1, 100}});
    unknown.header.set(outp::signo, "01").set(outp::salesno, "R9");
    const QString unknownNumber = salesSlips().save(unknown);

    const auto values = [](const Printed& slip, const QStringList& names) {
        QStringList texts;
        for (const QString& name : names)
            texts << slip.variable(name).toText();
        return texts.join(u'|');
    };
    const QStringList names{"cCtmname", "cSalesname", "cLine_1", "cLine_8", "nTaxmark", "nTcostamt"};
    settings().set(param::slipLayout, '2');
    EXPECT_EQ(values(preview("poutput", knownNumber), names), "永豐行|王業務|謝謝惠顧|請核對|1|180");
    EXPECT_EQ(values(preview("poutput", unknownNumber), names), "||謝謝惠顧|請核對|1|0");
    settings().set(param::slipLayout, '0');
    // Layout '0' leaves the footer empty although the slip still refers to record 01. The text is
    // trimmed, so blanks count as empty too.
    EXPECT_EQ(preview("poutput", knownNumber).variable("cLine_1").toText().trimmed(), "") << "no footer lines";
}

} // namespace
} // namespace zf::test
