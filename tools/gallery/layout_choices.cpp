#include "layout_choices.h"

namespace zf::gallery {

const std::vector<LayoutChoice>& layoutChoices()
{
    static const std::vector<LayoutChoice> all{
        // The ledger
        {.window = "pacc", .switches = {{&param::ledgerPaper, '1'}}},
    };
    return all;
}

} // namespace zf::gallery
