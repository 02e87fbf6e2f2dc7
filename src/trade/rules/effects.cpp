/*
 * Gathers the tables that a document and its effects write, each effect's table once, and runs the
 * effects in their listed order for a positive sign, otherwise backwards, so that the last applied
 * is undone first.
 */
#include "trade/rules/effects.h"

#include <algorithm>
#include <ranges>

namespace zf {

Tables writtenBy(Tables own, const Effects& effects)
{
    for (const auto& effect : effects) {
        for (const Table* table : effect->writes()) {
            if (std::ranges::find(own, table) == own.end())
                own.push_back(table);
        }
    }
    return own;
}

void applyAll(const Effects& effects, const Document& document, int sign)
{
    const auto each = [&](const auto& effect) { effect->apply(document, sign); };
    if (sign > 0)
        std::ranges::for_each(effects, each);
    else
        std::ranges::for_each(effects | std::views::reverse, each);
}

} // namespace zf
