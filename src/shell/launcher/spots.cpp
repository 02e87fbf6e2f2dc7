/*
 * Describes the launcher's panels as data: where each lies, its colour, and the spots with what
 * they open. panelsOf() picks the spot numbers and the lower row by edition, and Panel::cell()
 * later divides a panel's area among its spots. A spot's place in its list is its index there, so
 * reordering a list moves the spots on the screen.
 */
#include "shell/launcher/spots.h"

namespace zf {

// Rows are rounded up from the number of spots. A panel of 480 by 276 with nine spots in three
// columns has 468 by 245 inside, so its cells are 156 by 81, and index 4 lies one cell right and
// one down. Columns and spots must not be zero, since both end up as divisors.
QRect Panel::cell(int index) const
{
    const QRect inside = area.adjusted(6, titleHeight + 2, -6, -3);
    const int rows = (static_cast<int>(spots.size()) + columns - 1) / columns;
    const QSize size(inside.width() / columns, inside.height() / rows);
    return {inside.topLeft() + QPoint(index % columns * size.width(), index / columns * size.height()), size};
}

std::vector<Panel> panelsOf(Edition edition)
{
    const bool hasLedger = edition == Edition::Combined;
    // Firms' programs know the spots by their numbers, some of which differ between the editions.
    const auto shape = [hasLedger](int combined, int sales = 0) {
        // A sales number of 0 means that both editions share the first one; shape(15, 22) is
        // Shape15 with the ledger and Shape22 without.
        return QString("Shape%1").arg(hasLedger || sales == 0 ? combined : sales);
    };
    // The seven ledger spots need the wider left panel, 972 units against 748. Either way 12 units
    // stay free before the right one.
    const int lastColumn = hasLedger ? 1004 : 780;
    const QRect lowerLeft(20, 489, lastColumn - 32, 108);
    const QRect lowerRight(lastColumn, 489, 1260 - lastColumn, 108);

    // clang-format off
    const Panel buying{"進貨與應付", {0xb0, 0x74, 0x1c}, {20, 205, 480, 276}, 3, {
        {shape(7), "廠商請購", "requisition", "prepo", true},
        {shape(9), "進貨", "purchase", "input", true, true},
        {shape(12), "進貨退出", "purchase-return", "inpback"},
        {shape(15, 22), "應付對帳明細", "statement", "psupde"},
        {shape(18), "付款沖帳", "payment", "cashout"},
        {shape(23), "應付對帳總計", "statement-total", "psupde3"},
        {shape(37, 34), "期間進貨明細", "period-list", "pdayia"},
        {shape(34, 15), "期間付款明細", "money-list", "pdaysis"},
        {shape(35), "廠商進貨總計", "totals", "pinptot"},
    }};
    const Panel masterData{"基本資料", {0x1d, 0x7a, 0x8c}, {512, 205, 256, 276}, 2, {
        {shape(4), "廠商", "supplier", "sup"},
        {shape(2), "客戶", "customer", "ctm"},
        {shape(3), "貨組", "goods", "gitem"},
        {shape(20, 10), "業務", "representative", "sales"},
        {shape(21, 13), "庫別", "warehouse", "stock"},
        {shape(19, 16), "幣別", "currency", "curtype"},
    }};
    const Panel selling{"銷貨與應收", {0xbb, 0x52, 0x3e}, {780, 205, 480, 276}, 3, {
        {shape(5), "客戶報價", "quotation", "quot", true},
        {shape(8), "銷貨", "sale", "output", true, true},
        {shape(11), "銷貨退回", "sales-return", "outpback"},
        {shape(31, 20), "應收對帳明細", "statement", "pctmde"},
        {shape(17), "收款沖帳", "receipt", "cashin"},
        {shape(30, 21), "應收對帳總計", "statement-total", "pctmde3"},
        {shape(40, 31), "期間報價明細", "period-list", "pdayqc"},
        {shape(33, 14), "期間收款明細", "money-list", "pdayci"},
        {shape(39, 32), "客戶銷貨明細", "totals", "pdayoc"},
    }};
    const Panel ledger{"會計總帳", {0x41, 0x6c, 0xa6}, lowerLeft, 7, {
        {shape(6), "會計科目", "accounts", "items"},
        {shape(22), "庫存總值", "stock-value", "totst"},
        {shape(10), "單據轉帳 ▾", "posting", "sgsubmenu", true},
        {shape(13), "轉帳傳票", "voucher", "acc"},
        {shape(14), "現金傳票", "cash-voucher", "cashacc", true},
        {shape(16), "財務報表 ▾", "books", "gamenu", true},
        {shape(32), "期末結轉", "closing", "trans"},
    }};
    // Takes the ledger's place, and is returned only without it. Its numbers therefore need no
    // second value, though Shape19 is the currency spot in the combined edition.
    const Panel inventory{"庫存與條碼", ledger.colour, lowerLeft, 3, {
        {shape(19), "貨品庫存", "stock-list", "pgqty"},
        {shape(37), "分倉庫存", "warehouse", "pdgqty"},
        {shape(30), "條碼列印", "barcode", "plabelg2"},
    }};
    const Panel analysis{"經營分析", {0x42, 0x85, 0x5b}, lowerRight, 2, {
        {shape(38, 33), "貨品毛利", "profit", "pprofit"},
        {shape(36), "業務銷貨", "results", "pdayos"},
    }};
    // clang-format on
    return {buying, masterData, selling, hasLedger ? ledger : inventory, analysis};
}

} // namespace zf
