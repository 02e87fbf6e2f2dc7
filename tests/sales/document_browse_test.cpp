/*
 * Saves one document of each of four kinds, opens its window and browse at a small size and checks
 * that the table fits: nothing to scroll sideways, the last column inside the viewport, and room
 * in each column for the first row's text. The document has to be saved before the window opens,
 * since the cell checks need a row 0.
 */
#include "purchasing/purchase_documents.h"
#include "sales/returns/sales_return.h"
#include "sales/slips/sales_slip.h"
#include "support/trading_firm.h"

#include <QScrollBar>
#include <QTableView>

namespace zf::test {
namespace {

using DocumentBrowse = TradingFirm;

TEST_F(DocumentBrowse, ShowsEveryColumnWholeOnTheSmallestScreen)
{
    const struct {
        const char* window;
        const DocumentKind& (*kind)();
        const char* party;
    } windows[] = {{"output", salesSlips, "C1"},
                   {"outpback", salesReturns, "C1"},
                   {"input", purchases, "V1"},
                   {"inpback", purchaseReturns, "V1"}};
    for (const auto& [window, kind, party] : windows) {
        SCOPED_TRACE(window);
        kind().save(documentOf(kind(), party, {{"A", 3, 100}}));
        open(window);
        alt('M');
        // What a screen of 1366 by 768 leaves to a window.
        run([] { frontWidget().resize(1358, 700); });
        const auto& view = *frontWidget().findChild<QTableView*>();
        const int last = view.model()->columnCount() - 1;
        // Index 18 is the nineteenth column; the bound keeps the width checks from passing on a
        // table that shows only a few.
        EXPECT_GE(last, 18);
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
        EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(view.model()->index(0, last))));
        // The cells keep 4 pixels on either side.
        for (int column = 0; column <= last; ++column) {
            const QString text = view.model()->index(0, column).data(Qt::AccessibleTextRole).toString();
            EXPECT_GE(view.columnWidth(column), view.fontMetrics().horizontalAdvance(text) + 8) << text.toStdString();
        }
        alt('C');
        alt('C');
    }
}

} // namespace
} // namespace zf::test
