/*
 * Checks two cases of telling similar things apart: fields that share a hash, and tables that
 * follow each other in the same storage.
 */
#include "data/record.h"
#include "data/table.h"
#include "support/testing.h"

#include <optional>

namespace zf::test {
namespace {

TEST(Record, TwoFieldsWhoseHashesAgreeAreStillTwo)
{
    const DecimalField price{"price", type::decimal(10, 2)};
    DecimalField rate{"rate", type::decimal(10, 2)};
    // Forces a collision, so is() and the row's lookups have to go by more than the hash.
    rate.hash = price.hash;
    EXPECT_FALSE(rate.is(price));

    Record row{Shape({price, rate})};
    row.set(price, 5).set(rate, 7);
    EXPECT_EQ(row.shape().fields().size(), 2);
    EXPECT_EQ(row[price], 5);
    EXPECT_EQ(row[rate], 7);
}

TEST(Record, ATableInThePlaceOfAnotherHasItsOwnShape)
{
    static constexpr Field first[] = {{"goodno", type::text(10)}};
    static constexpr Field second[] = {{"ctmno", type::text(10)}, {"ctmname", type::text(20)}};
    std::optional<Table> table;
    table.emplace(Table{"first_list", first});
    EXPECT_EQ(Shape(*table).fields().size(), 1);
    // emplace() destroys the first table and builds the second at the same address, so a shape
    // remembered by address would still have one field.
    table.emplace(Table{"second_list", second});
    EXPECT_EQ(Shape(*table).fields().size(), 2);
}

} // namespace
} // namespace zf::test
