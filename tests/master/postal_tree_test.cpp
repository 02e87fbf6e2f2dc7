/*
 * Turns a postal DBF fixture into the address tree, stores it and compares the rows as text. The
 * first test sends the tree through a written and re-read DBF, so the writer and reader are
 * covered along with the conversion. The others damage the fixture's bytes to see the reader
 * refuse them, or save edited places under one parent to see which serials they get.
 */
#include "core/files.h"
#include "data/dbf.h"
#include "master/address/postal_tree.h"
#include "support/files.h"
#include "support/firm.h"

namespace zf::test {
namespace {

class PostalTree : public FirmTest {
protected:
    const QString postalFile = fixturePath("master/files/rall1.dbf");
    const std::vector<Field> all{addr::table.fields.begin(), addr::table.fields.end()};
};

TEST_F(PostalTree, ThePostalTableBecomesThreeNumberedLevels)
{
    writeDbf(path("oaddr.dbf"), postalTreeOf(readDbf(postalFile)).value());
    replacePostalTree(readDbf(path("oaddr.dbf")));

    // Cities by their first postal code; districts in Big5 order, where 中 comes before 北 and 同 before 安.
    EXPECT_THAT(stored(addr::table, all),
                ElementsAre("100001||台北市|106|0|", "100002||台中市|403|0|", "200001|100002|西區|403|0|",
                            "200002|100001|大同區|103|0|", "200003|100001|大安區|106|0|",
                            "300001|200001|精誠路|40359|1|單199號以下", "300002|200003|永康街|10650|1|全",
                            "300003|200002|南京西路|10351|1|雙 66號至 166號", "300004|200003|和平東路２段|10659|1|全"));
}

TEST_F(PostalTree, DamagedFilesAreRefused)
{
    writeFile(path("cut.dbf"), readFile(postalFile).chopped(30));
    EXPECT_THAT(errorOf([&] { readDbf(path("cut.dbf")); }), HasText("第 5 列不完整"));
    for (const QByteArray& content : {QByteArray(), QByteArray(400, 'x'), readFile(postalFile).left(100)}) {
        writeFile(path("other.dbf"), content);
        EXPECT_THAT(errorOf([&] { readDbf(path("other.dbf")); }), HasText("不是 DBF"));
    }
}

TEST_F(PostalTree, NewPlacesGetASerialThatIsFreeInTheWholeTree)
{
    replacePostalTree(postalTreeOf(readDbf(postalFile)).value());
    Records places = placesUnder("200001");
    // The save below still lists this row under 200001: the parent passed to savePlaces wins over
    // the field.
    places[0].set(addr::name, "精誠街").set(addr::fatherno, "200003");
    places.append().set(addr::name, "美村路");
    // The tree ends at 300004, so the row without a serial takes 300005, and this row's own 300005
    // gives way to 300006.
    places.append().set(addr::serno, "300005").set(addr::name, "民生路");

    savePlaces(places, "200001");
    EXPECT_THAT(textsOf(placesUnder("200001"), {addr::serno, addr::name, addr::type}),
                ElementsAre("300001|精誠街|1", "300005|美村路|1", "300006|民生路|1"));
}

} // namespace
} // namespace zf::test
