#pragma once

#include "master/parties/party.h"
#include "master/shapes/row_fields.h"

namespace zf {

/// The fields that a customer and a supplier have in common.
class PartyForm {
public:
    struct Address {
        QString caption;
        TextField field;
    };
    struct Look {
        const Party& party;
        Lookup lookup;
        UserFields userFields;
        /// F5 takes the first, F6 the second, and so on.
        std::vector<Address> addresses;
        QString addressTip;
        /// Beside the remark.
        Shape withPhrases;
    };

    PartyForm(Window& window, Cursor& row, const Look& look) : field(window, row), row_(row), look_(look) {}

    /// The whole card. `region` stands beside the postal code, and `terms` follow the payment terms.
    Piece with(const Pieces& region, const Pieces& terms);

    const RowFields field;

private:
    Input& text(const QString& caption, const Field& stored) const;
    Pieces names() const;
    Pieces contacts() const;
    Pieces addresses(Input& postalCode) const;
    Pieces payment() const;

    Cursor& row_;
    const Look& look_;
};

} // namespace zf
