#include "purchasing/purchase_test.h"

namespace zf::test {
namespace {

using PurchaseFinders = PurchaseTest;

// V9 is on no file: the requisition query leaves its documents out, the purchase query lists them without a name.
TEST_F(PurchaseFinders, AQueryOfDatesListsTheDocumentsOfKnownSuppliersOrOfAll)
{
    struct Case {
        QString window, query, list, number, total;
        const DocumentKind* kind;
        std::vector<int> listed;
    };
    for (const auto& [window, query, list, number, total, kind, listed] :
         {Case{"prepo", "preposfmt", "lookprepo", "請購單號", "請購金額", &requisitions(), {0, 2}},
          Case{"input", "inpsfmt", "lookinp", "進貨單號", "進貨金額", &purchases(), {0, 1, 2}}}) {
        SCOPED_TRACE(window.toStdString());
        QStringList saved;
        for (const char* supplier : {"V1", "V9", "V2"})
            saved << kind->save(documentOf(*kind, supplier, {{"A", 1, 100}}));
        const QStringList names{"南方紡織", "", "北港成衣"};
        QStringList expected;
        for (int i : listed)
            expected << QString("%1|%2|%3|105").arg(saved[i], QStringList{"V1", "V9", "V2"}[i], names[i]);

        open(window);
        alt('R');
        EXPECT_EQ(frontName(), query);
        click("okbtn");
        EXPECT_EQ(frontName(), list);
        EXPECT_THAT(rows({number, "廠商代號", "廠商名稱", total}), testing::ElementsAreArray(expected));
        press(Qt::Key_Escape);
    }
}

// Quitting the supplier search, from a query or a document, leaves the blank code that the button starts it with;
// quitting the list that the search opens leaves the code as it was.
TEST_F(PurchaseFinders, QuittingTheSupplierSearchBlanksTheCodeAndQuittingItsListLeavesIt)
{
    open("input");
    alt('R');
    fill("fgetkey2", "V1");
    click("scmdbtn2");
    EXPECT_EQ(frontName(), "supssfmt");
    click("quitbtn");
    EXPECT_EQ(text("fgetkey2"), "");

    fill("fgetkey2", "V1");
    click("scmdbtn2");
    fill("getkey3", "北港");
    alt('O');
    EXPECT_EQ(frontName(), "looksup");
    press(Qt::Key_Escape);
    EXPECT_EQ(text("fgetkey2"), "V1");

    click("scmdbtn2");
    fill("getkey3", "北港");
    alt('O');
    press(Qt::Key_Return);
    EXPECT_EQ(text("fgetkey2"), "V2");
    click("quitbtn");

    open("prepo");
    alt('A');
    fill("supno", "V1");
    click("scmdbtn2");
    click("quitbtn");
    EXPECT_EQ(text("supno"), "");
}

} // namespace
} // namespace zf::test
