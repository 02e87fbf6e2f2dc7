#pragma once

#include "master/shapes/row_fields.h"

namespace zf {

// For a document's code field: `.onUnknownCode([&] { return offerNewCustomer(field); })`. Each asks whether to add the
// typed code, or says that it is unknown when the firm doesn't allow that. True when the field now holds a stored code.

bool offerNewCustomer(Input& code);
bool offerNewGoods(Input& code, const YesNo& allowed = param::addGoodsOnline);

/// Adds one master record, with the opening's key as its code, and ends with the code that it was stored under.
class QuickAddWindow : public Window {
protected:
    QuickAddWindow(const Opening& opening, const QString& caption, const View& view, QString blankCodeMessage);

    /// Puts OK and quit below.
    void setBody(const Piece& fields);

    Cursor row;
    const RowFields field{*this, row};

private:
    void save();

    QString blankCodeMessage_;
};

} // namespace zf
