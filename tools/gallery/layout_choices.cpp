#include "layout_choices.h"

namespace zf::gallery {

const std::vector<LayoutChoice>& layoutChoices()
{
    static const std::vector<LayoutChoice> all{
        // Master data, sales and purchasing

        // Stock and labels

        // Receivables and payables

        // The ledger
        {.window = "pacc", .switches = {{&param::ledgerPaper, '1'}}},

        // The front desk

        // Consignment

        // Customer service
    };
    return all;
}

} // namespace zf::gallery
