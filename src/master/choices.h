/*
 * Feeds drop-down lists from the code tables: representatives pair a code with a name, while a
 * unit is its own code and text.
 */
#pragma once

#include "framework/controls/editors.h"
#include "schema/master_tables.h"

/// For drop-down lists: `combo(…, choices::representatives())`.
namespace zf::choices {

inline Choices representatives()
{
    return Choices::ofTable(sales::salesno, sales::salesname);
}

inline Choices goodsKinds()
{
    return Choices::ofTable(gkind::kindno, {}, gkind::line_no);
}

inline Choices units()
{
    return Choices::ofTable(gunit::unit);
}

} // namespace zf::choices
