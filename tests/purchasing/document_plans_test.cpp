#include "purchasing/purchase_documents.h"
#include "support/document_window_plans.h"

namespace zf::test {
namespace {

TEST_P(DocumentWindowPlans, NoKeyReadsAGrowingTableThrough)
{
    EXPECT_THAT(scansOfEveryKey(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Purchasing, DocumentWindowPlans,
                         testing::Values(KeyedWindow{"input", purchases, "supno", "V1", {"A", "10", "72"}, "進貨數量"},
                                         KeyedWindow{
                                             "inpback", purchaseReturns, "supno", "V1", {"A", "3", "72"}, "退貨數量"}),
                         DocumentWindowPlans::nameOf);

} // namespace
} // namespace zf::test
