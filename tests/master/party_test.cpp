/*
 * Checks the search for customers and suppliers and the choice of telephone numbers to dial, both
 * straight on the stored fields.
 */
#include "master/parties/party.h"
#include "sample/firm.h"
#include "support/firm.h"

namespace zf::test {
namespace {

using Parties = FirmTest;

TEST_F(Parties, SearchesLookInTheFieldsOfEachKindOfParty)
{
    sample::makeFirm();
    db().update(ctm::table, {{ctm::ctmname, "A*b"}, {ctm::addresss3, "倉庫街"}}, ctm::ctmno == "0000");
    const auto codes = [](const Party& party, const PartyCriteria& criteria) {
        return textsOf(findParties(party, criteria), {party.code}).join(u' ');
    };

    EXPECT_EQ(codes(customers(), {.telephone = " 03", .name = "晴"}), "C005 C006");
    EXPECT_EQ(codes(customers(), {.telephone = "0900-110-4"}), "C004");
    EXPECT_EQ(codes(suppliers(), {.telephone = "0900"}), "");
    EXPECT_EQ(codes(customers(), {.address = "倉庫"}), "0000");
    // The signs _ and % stand for unknown text here, while * is matched as itself and finds A*b.
    // Case counts, so a does not find it.
    EXPECT_EQ(codes(customers(), {.name = "小_衣%公司"}), "C002");
    EXPECT_EQ(codes(customers(), {.name = "*"}), "0000");
    EXPECT_EQ(codes(customers(), {.name = "a"}), "");
}

TEST_F(Parties, ANumberWithoutItsCommaIsNotDialled)
{
    Record row(sup::table);
    row.set(sup::tel2, " 02-1 ").set(sup::mobtel, "02-1").set(sup::tellist, "03-2,04-3");
    // In tellist a number counts only if a comma closes it, so 04-3 is left out. Blanks are
    // trimmed, and a number held by two fields appears twice.
    EXPECT_THAT(dialNumbers(row), ElementsAre("02-1", "02-1", "03-2"));
}

} // namespace
} // namespace zf::test
