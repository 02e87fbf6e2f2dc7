/*
 * Runs the shared plan check of document windows for the sales slip and the sales return: with
 * sales price rule '1' set first, scansOfEveryKey() has to come back empty for both.
 */
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "support/document_window_plans.h"

namespace zf::test {
namespace {

TEST_P(DocumentWindowPlans, NoKeyReadsAGrowingTableThrough)
{
    settings().set(param::salesPriceRule, '1');
    EXPECT_THAT(scansOfEveryKey(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sales, DocumentWindowPlans,
    testing::Values(KeyedWindow{"output", salesSlips, "ctmno", "C1", {"A", "3", "", "90", "", ""}, "銷貨數量"},
                    KeyedWindow{"outpback", salesReturns, "ctmno", "C1", {"A", "3", "", "", "90", ""}, "退貨數量"}),
    DocumentWindowPlans::nameOf);

} // namespace
} // namespace zf::test
