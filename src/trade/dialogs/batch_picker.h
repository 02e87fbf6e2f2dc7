#pragma once

#include "framework/window.h"

namespace zf {

/// Lists a range of goods to tick and give quantities, so that many lines can be added at once.
struct BatchPicker {
    /// Goods that the document's party has had in a period.
    struct History {
        QString caption;
        const Table* lines;
    };

    QString name;
    QString caption = "貨品基本檔整批代入";
    QString quantityCaption;
    bool filtersByName = true;
    /// Also by goods kind, specification, main supplier, maker's number and barcode.
    bool filtersByDetails = false;
    /// Offered beside the goods master.
    std::vector<History> histories;
    /// "全選" ticks every row and "取消" clears them, in place of the one button that does either.
    bool clearsApart = false;
    /// "自訂欄位" shows a filter for each goods user field that the firm has switched on, and the list shows them.
    bool filtersByUserFields = false;
};

void registerWindow(const BatchPicker& picker);

/// The ticked rows: the goods' fields that lines also have, `tradeqty` as typed, `saleprice2` the list price, and
/// `saleprice` and `discrate` 0. Nothing, after a message, when the picker was quit or had no rows.
std::optional<Records> pickBatch(Window& opener, const QString& picker, const QString& party);

} // namespace zf
