#pragma once

#include "consignment/documents/consignment_kinds.h"
#include "inventory/stock/recount.h"
#include "purchasing/purchase_documents.h"
#include "support/trading_firm.h"

namespace zf::test {

/// The trading firm, whose stock a purchase explains so that the recount agrees with it from the start, and whose
/// dealer C1 gets 90 % of list prices.
class ConsignmentTest : public TradingFirm {
protected:
    ConsignmentTest()
    {
        db().execute("UPDATE goods SET quantity = 0");
        db().execute("DELETE FROM dgoods");
        purchases().save(documentOf(purchases(), "V1", {{"A", 100, 60}, {"B", 10, 200}}));
        db().update(ctm::table, {{ctm::discrate, 90}}, ctm::ctmno == "C1");
    }

    static QStringList counters() { return stored(cgoods::table, {cgoods::ctmno, cgoods::goodno, cgoods::tradeqty}); }

    /// Own stock in all and by warehouse, and what the counters hold, leaving out what is 0.
    static QStringList stockFigures()
    {
        QStringList figures = totalStock() + warehouseStock() + counters();
        figures.removeIf([](const QString& row) { return row.endsWith("|0"); });
        return figures;
    }

    /// The stock as stored is what the documents explain.
    static void expectRecountAgrees()
    {
        const QStringList before = stockFigures();
        db().transaction([] {
            recountStock();
            recountConsignmentStock();
        });
        EXPECT_EQ(stockFigures(), before);
    }

    /// Opens the window on a new document for the customer, at W1, with the focus in the first goods code.
    void start(const QString& window, const QString& customer = "C1")
    {
        open(window);
        alt('A');
        fill("ctmno", customer);
        fill("stno", "W1");
        clickCell(0, "貨品代號"); // The first click into an empty grid begins its first line.
    }

    void saveNew()
    {
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完成,是否繼續"));
    }
};

} // namespace zf::test
