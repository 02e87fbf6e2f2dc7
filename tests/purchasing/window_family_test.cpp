/*
 * Runs the same steps through the purchase, purchase return and requisition windows, with their
 * differences spelled out in table rows. A row carries the window name and, where needed, a
 * function that gives its document kind and the texts or field names that differ. The steps open a
 * window, start a document, type and save, then read the result from the screen or back through
 * the kind. A pass has to close its window before the next one opens: one Alt+C does so after a
 * save, two while an entry is still open.
 */
#include "purchasing/purchase_test.h"

namespace zf::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

// What differs between the windows for one run of the typed number test. The message texts are
// compared whole, so they must match the windows to the last character.
struct Refusals {
    const char* window;
    // A function and not an object: the table holds its address, and the kind is fetched once the
    // test is under way.
    const DocumentKind& (*kind)();
    Switch numbering;
    const char* number;
    const char* blank;
    const char* saved;
};

// Google Test finds this by name and prints the window in a failure instead of the bytes of the
// struct.
void PrintTo(const Refusals& given, std::ostream* out)
{
    *out << given.window;
}

class PurchaseRefusals : public PurchaseTest, public testing::WithParamInterface<Refusals> {
public:
    // Becomes the last part of the test name, where Google Test takes letters, digits and
    // underscores, so a window name with other signs would not do.
    static std::string nameOf(const testing::TestParamInfo<Refusals>& info) { return info.param.window; }
};

TEST_P(PurchaseRefusals, ATypedNumberMustBeGivenAndNew)
{
    const Refusals& given = GetParam();
    // Saved before the numbering switch is set, so the document gets its number from the program
    // and gives the test one that is taken.
    const QString stored = given.kind().save(documentOf(given.kind(), "V1", {{"A", 1, 10}}));
    settings().set(given.numbering, '1');
    open(given.window);
    alt('A');
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre(given.blank));
    EXPECT_EQ(front().mode(), Mode::New);
    enter(stored);
    EXPECT_THAT(messages(), ElementsAre("此編號已存在檔內"));
    EXPECT_EQ(focused(), given.number);
    enter("X1");
    willAnswer(Answer::No);
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre(given.saved));
    EXPECT_EQ(front().mode(), Mode::Browse);
    EXPECT_TRUE(given.kind().read("X1").header.isStored());
}

INSTANTIATE_TEST_SUITE_P(Purchasing, PurchaseRefusals,
                         testing::Values(Refusals{"input", purchases, param::purchaseNumbering, "tradeno",
                                                  "進貨單號無法為空白,故不可存檔", "存檔完成,是否繼續"},
                                         Refusals{"inpback", purchaseReturns, param::purchaseReturnNumbering, "tradeno",
                                                  "進貨退回單號無法為空白,故不可存檔", "存檔完成,是否繼續"},
                                         Refusals{"prepo", requisitions, param::requisitionNumbering, "prepono",
                                                  "請購單號無法為空白,故不可存檔", "存檔完畢!是否繼續"}),
                         PurchaseRefusals::nameOf);

using PurchaseNumbers = PurchaseTest;

// The number shown follows the date typed, and the save takes the number of that date.
TEST_F(PurchaseNumbers, ADateSchemeNumbersByTheDateTyped)
{
    // A purchase and a return may both be 0113060101, since the kinds count apart. The change to
    // scheme '3' starts at 0001 although a document of that day is already stored.
    for (const auto& [window, numbering, scheme, number] :
         {std::tuple{"input", param::purchaseNumbering, '2', "0113060101"},
          {"input", param::purchaseNumbering, '3', "B13060001"},
          {"inpback", param::purchaseReturnNumbering, '2', "0113060101"},
          {"inpback", param::purchaseReturnNumbering, '3', "T13060001"}}) {
        settings().set(numbering, scheme);
        open(window);
        alt('A');
        // The number is made from the date, so its field is closed and the entry starts in the
        // date instead.
        EXPECT_EQ(focused(), "tradedate");
        enter("2024.06.01");
        EXPECT_EQ(text("tradeno"), number);
        EXPECT_FALSE(isEnabled("tradeno"));
        fill("supno", "V1");
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
        EXPECT_EQ(text("tradeno"), number);
        alt('C');
    }
    EXPECT_THAT(stored(inp::table, {inp::tradeno, inp::tradedate}),
                ElementsAre("0113060101|2024-06-01", "B13060001|2024-06-01"));
}

using PurchaseKeys = PurchaseTest;

// F5 in a line's number goes to the account month, elsewhere to the number; F7 to the date.
TEST_F(PurchaseKeys, TheFunctionKeysReachTheNumberTheDateTheLinesAndTheAccountMonth)
{
    // Numbers must be typed here, because a number field that the program fills is disabled and F5
    // could not reach it.
    settings().set(param::purchaseNumbering, '1');
    settings().set(param::purchaseReturnNumbering, '1');
    for (const char* window : {"input", "inpback"}) {
        open(window);
        alt('A');
        fill("supno", "V1");
        press(Qt::Key_F6);
        EXPECT_EQ(focused(), "line_no") << window;
        press(Qt::Key_F5);
        EXPECT_EQ(focused(), "monthsec") << window;
        press(Qt::Key_F7);
        EXPECT_EQ(focused(), "tradedate") << window;
        press(Qt::Key_F5);
        EXPECT_EQ(focused(), "tradeno") << window;
        alt('C');
        alt('C');
    }
}

using PurchaseColumns = PurchaseTest;

// Each of the goods' group, colour and size columns follows its own switch, whatever the others hold.
TEST_F(PurchaseColumns, EachAttributeColumnIsHiddenByItsOwnSwitch)
{
    settings().set(param::showGroupColumn, '0');
    // Neither '0' nor '1': such a value still shows the column, so of these three '0' alone hides.
    settings().set(param::showColourColumn, '?');
    settings().set(param::showSizeColumn, '1');
    for (const char* window : {"input", "inpback", "prepo"}) {
        open(window);
        EXPECT_THAT(headings(), AllOf(Not(Contains("貨組代號")), Contains("顏色"), Contains("尺寸"))) << window;
        alt('C');
    }
}

using PurchaseCurrencies = PurchaseTest;

// Without foreign currencies the documents are in the firm's own currency, or NTD when it names none.
TEST_F(PurchaseCurrencies, WithoutForeignCurrenciesEveryDocumentIsInTheHomeCurrencyAtOne)
{
    // USD has a rate of 30 in the table, so the expected USD|1 shows that the home currency does
    // not take its rate from there.
    sample::addRows(currency::table, {currency::curtype, currency::exrate}, {{"USD", 30}});
    for (const auto& [home, expected] : {std::pair{"USD", "USD|1"}, {"   ", "NTD|1"}}) {
        settings().set(param::homeCurrency, home);
        for (const auto& [window, kind] :
             {std::pair{"input", &purchases}, {"inpback", &purchaseReturns}, {"prepo", &requisitions}}) {
            open(window);
            alt('A');
            EXPECT_FALSE(isShown("combo1") || isShown("exrate")) << window;
            fill("supno", "V1");
            willAnswer(Answer::No);
            press(Qt::Key_F3);
            EXPECT_EQ(messages().size(), 1);
            // The number field is tradeno in two windows and prepono in the third; the kind's key
            // names it, so one line reads all three.
            const Record header = (*kind)().read(text((*kind)().key().nameText())).header;
            EXPECT_EQ(textsOf({header.shape(), {header}}, {head::curtype, head::exrate}).value(0), expected) << window;
            alt('C');
        }
    }
}

using PurchaseGoodsCells = PurchaseTest;

// With barcodes taken in the goods cell a barcode wins over a goods code of the same text.
TEST_F(PurchaseGoodsCells, ABarcodeWinsOverAGoodsCodeAndAnUnknownCodeKeepsTheCell)
{
    settings().set(param::barcodeInGoodsCell, true);
    // A goods item whose code equals the barcode of B, so the cell would show 4710002 if the code
    // came first.
    sample::addRows(goods::table, {goods::goodno, goods::goodname}, {{"4710002", "樣品"}});
    for (const auto& [window, column, unknown] : {std::tuple{"input", "貨品代號", "資料不存在,請重新輸入"},
                                                  {"inpback", "貨 品 代 號", "資料不存,在請重新輸入"},
                                                  {"prepo", "貨 品 代 號", "資料不存在,請重新輸入"}}) {
        open(window);
        alt('A');
        fill("supno", "V1");
        press(Qt::Key_F6);
        // F6 lands in the line number of a purchase or return, and an empty entry moves on from
        // it; a requisition starts in the goods cell, where that entry would be one too many.
        if (focused() == "line_no")
            enter("");
        enter("ZZ");
        EXPECT_THAT(messages(), ElementsAre(unknown)) << window;
        EXPECT_EQ(focused(), "goodno") << window;
        enter("4710002");
        EXPECT_EQ(cell(0, column), "B") << window;
        alt('C');
        alt('C');
    }
}

// The goods picker offers the supplier's own goods, and every goods item to a document without a supplier.
TEST_F(PurchaseGoodsCells, TheGoodsPickerOffersTheSuppliersGoodsOrAll)
{
    sample::addRows(goods::table, {goods::goodno, goods::goodname, goods::supno, goods::cost},
                    {{"C", "手套", "V2", 30}, {"D", "毛帽", "V2", 40}});
    // The purchase has V2 as its supplier and is offered C and D; the return has none and gets the
    // five goods in code order. One step down then takes the second: D in the first pass, B in the
    // other.
    for (const auto& [window, column, supplier, offered] :
         {std::tuple{"input", "貨品代號", "V2", QStringList{"C", "D"}},
          {"inpback", "貨 品 代 號", "", QStringList{"A", "B", "C", "D", "DISC"}}}) {
        open(window);
        alt('A');
        fill("supno", supplier);
        press(Qt::Key_F6);
        rightClickCell(0, column);
        EXPECT_EQ(frontName(), "getgoods1") << window;
        EXPECT_EQ(rows({"貨品代號"}), offered) << window;
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_EQ(cell(0, column), offered[1]) << window;
        alt('C');
        alt('C');
    }
}

// The serial shown is only a preview: a number taken meanwhile elsewhere moves the save on to the next.
TEST_F(PurchaseNumbers, ASerialTakenElsewhereMeanwhileMovesTheSaveOnToTheNext)
{
    for (const auto& [window, kind, numberField, preview, saved, question] :
         {std::tuple{"input", &purchases, "tradeno", "B00001", "B00002", "存檔完成,是否繼續"},
          {"inpback", &purchaseReturns, "tradeno", "T00001", "T00002", "存檔完成,是否繼續"},
          {"prepo", &requisitions, "prepono", "E00001", "E00002", "存檔完畢!是否繼續"}}) {
        open(window);
        alt('A');
        // The number shown must be read before the other document is saved, for that save takes
        // this very number.
        EXPECT_EQ(text(numberField), preview);
        fill("supno", "V1");
        (*kind)().save(documentOf((*kind)(), "V2", {{"A", 1, 1}}));
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre(question));
        EXPECT_EQ(text(numberField), saved) << window;
        // The V2 document holds the previewed number, so finding V1 here shows that the number on
        // screen belongs to the document typed.
        EXPECT_EQ((*kind)().read(saved).header[(*kind)().is.party.code], "V1") << window;
        alt('C');
    }
}

using PurchaseDeletes = PurchaseTest;

// A delete moves on to the following document, and from the last one back to the new last.
TEST_F(PurchaseDeletes, ADeleteShowsTheFollowingDocumentOrTheNewLast)
{
    for (const auto& [window, kind] : {std::pair{"input", &purchases}, {"inpback", &purchaseReturns}}) {
        QStringList numbers;
        for (int made = 0; made < 3; ++made)
            numbers.append((*kind)().save(documentOf((*kind)(), "V1", {{"A", 1, 1}})));
        open(window);
        // One step on from the first, so that the first delete has a document after it and the
        // second has none.
        alt('K');
        EXPECT_EQ(text("tradeno"), numbers[1]);
        willAnswer({Answer::Yes, Answer::Yes});
        alt('D');
        EXPECT_EQ(text("tradeno"), numbers[2]) << window;
        alt('D');
        EXPECT_EQ(messages(), QStringList(2, "確定刪除本筆資料"));
        EXPECT_EQ(text("tradeno"), numbers[0]) << window;
        EXPECT_THAT(usableButtons("fpointer1"),
                    AllOf(Contains("topbtn"), Contains("backbtn"), Not(Contains("nextbtn"))))
            << window;
        EXPECT_THAT(totalStock(), ElementsAre("DISC|0", window == std::string("input") ? "A|101" : "A|99", "B|10"));
        alt('C');
        // Takes the last document out again; otherwise the return pass would start from 101 of A
        // and its 99 would not come out.
        db().transaction([&] { (*kind)().erase((*kind)().read(numbers[0]).header); });
    }
}

using PurchaseTaxRates = PurchaseTest;

// The firm's own rate is a new document's only while the firm uses it; otherwise 5.
TEST_F(PurchaseTaxRates, ANewDocumentTakesTheFirmsOwnRateOnlyWhileItIsUsed)
{
    settings().set(param::customTaxRate, "10");
    for (const auto& [used, expected] : {std::pair{true, "10|100|10|110"}, {false, "5|100|5|105"}}) {
        settings().set(param::useCustomTaxRate, used);
        // A of 1 at 100, from the cell that F6 goes to.
        const QStringList typed{"", "A", "1", "100"}, requisitionTyped{"A", "", "1", "100"};
        // The two key lists are passed by pointer and outlive this loop. A requisition begins in
        // the goods cell and has one more cell before the quantity, hence its own order.
        for (const auto& [window, kind, keys] : {std::tuple{"input", &purchases, &typed},
                                                 {"inpback", &purchaseReturns, &typed},
                                                 {"prepo", &requisitions, &requisitionTyped}}) {
            open(window);
            alt('A');
            fill("supno", "V1");
            press(Qt::Key_F6);
            for (const QString& key : *keys)
                enter(key);
            willAnswer(Answer::No);
            press(Qt::Key_F3);
            EXPECT_EQ(messages().size(), 1);
            const QString number = text((*kind)().key().nameText());
            const Record header = (*kind)().read(number).header;
            EXPECT_EQ(
                textsOf({header.shape(), {header}}, {head::taxrate, head::amount, head::tax, head::tamount}).value(0),
                expected)
                << window;
            alt('C');
        }
    }
}

using PurchaseSaveFailure = PurchaseTest;

// A save that cannot write its stock leaves nothing of the document, and its number used.
TEST_F(PurchaseSaveFailure, AFailedSaveOfAPurchaseOrAReturnLeavesTheStockAsItWas)
{
    for (const auto& [window, table, next] :
         {std::tuple{"input", &inp::table, "B00002"}, {"inpback", &inpback::table, "T00002"}}) {
        open(window);
        alt('A');
        fill("supno", "V1");
        fill("stno", "W1");
        press(Qt::Key_F6);
        enter("", "A", "3", "70");
        // Broken after the lines are typed, so the failure falls into the save itself: the stock
        // cannot be written, and the header and lines have to go with it.
        breakWritesTo(dgoods::table);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
        EXPECT_EQ(front().mode(), Mode::Browse);
        EXPECT_FALSE(db().exists(*table));
        EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
        EXPECT_EQ(costOf("A"), "60");
        // Must be mended in each pass, or later writes of stock would fail too.
        mendWritesTo(dgoods::table);
        alt('A');
        EXPECT_EQ(text("tradeno"), next);
        alt('C');
        alt('C');
    }
    EXPECT_FALSE(db().exists(ipitem::table) || db().exists(ibitem::table));
}

} // namespace
} // namespace zf::test
