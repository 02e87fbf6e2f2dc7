#pragma once

#include "data/record.h"

#include <algorithm>
#include <memory>
#include <ranges>

namespace zf {

/// A header with its lines.
struct Document {
    Record header;
    Records lines;
};

/// Tables that one transaction writes, and so the files that it locks before it reads (Database::transactionOn).
using Tables = std::vector<const Table*>;

/// What a stored document does to rows that are not its own: stock, outstanding amounts, the balances of the
/// documents that a write-off settles, and in time postings and counter stock.
///
/// A save takes the stored version back with the sign -1 before it writes the new one, which it then applies with 1;
/// a delete takes it back. Both work from what the files hold at that moment, inside the document's transaction, so
/// that what another workstation has moved meanwhile stays moved.
template <class Stored>
class EffectOn {
public:
    virtual ~EffectOn() = default;

    /// Every table that apply() writes. The document's transaction locks their files, and a write to any other file
    /// throws and rolls the save back.
    virtual Tables writes() const = 0;
    /// The header is stored when the document takes the place of a stored version, or is that version.
    virtual void apply(const Stored& document, int sign) const = 0;
};

template <class Stored>
using EffectsOn = std::vector<std::shared_ptr<const EffectOn<Stored>>>;

using Effect = EffectOn<Document>;
using Effects = EffectsOn<Document>;

/// The document's own tables and those that its effects write, each once.
template <class Stored>
Tables writtenBy(Tables own, const EffectsOn<Stored>& effects)
{
    for (const auto& effect : effects) {
        for (const Table* table : effect->writes()) {
            if (std::ranges::find(own, table) == own.end())
                own.push_back(table);
        }
    }
    return own;
}

/// Applies each in turn; with -1 they are taken back in the other order.
template <class Stored>
void applyAll(const EffectsOn<Stored>& effects, const Stored& document, int sign)
{
    const auto each = [&](const auto& effect) { effect->apply(document, sign); };
    if (sign > 0)
        std::ranges::for_each(effects, each);
    else
        std::ranges::for_each(effects | std::views::reverse, each);
}

} // namespace zf
