#pragma once

#include "data/record.h"

#include <memory>

namespace zf {

/// A header with its lines.
struct Document {
    Record header;
    Records lines;
};

/// Tables that one transaction writes, and so the files that it locks before it reads (Database::transactionOn).
using Tables = std::vector<const Table*>;

/// What a stored document does to rows that are not its own: stock, outstanding amounts, the balances of settled
/// documents, and in time postings and counter stock.
///
/// A save takes the stored version back with the sign -1 before it writes the new one, which it then applies with 1;
/// a delete takes it back. Both work from what the files hold at that moment, inside the document's transaction, so
/// that what another workstation has moved meanwhile stays moved.
class Effect {
public:
    virtual ~Effect() = default;

    /// Every table that apply() writes. The document's transaction locks their files, and a write to any other file
    /// throws and rolls the save back.
    virtual Tables writes() const = 0;
    /// The header is stored when the document takes the place of a stored version, or is that version.
    virtual void apply(const Document& document, int sign) const = 0;
};

using Effects = std::vector<std::shared_ptr<const Effect>>;

/// The document's own tables and those that its effects write, each once.
Tables writtenBy(Tables own, const Effects& effects);

/// Applies each in turn; with -1 they are taken back in the other order.
void applyAll(const Effects& effects, const Document& document, int sign);

} // namespace zf
