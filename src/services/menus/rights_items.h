#pragma once

#include "data/record.h"
#include "services/menus/edition.h"

namespace zf {

/// `menuitem`, `menuitem1` or `menuitem2`: the functions for which an edition keeps rights, one row for each menu
/// position and in their order, with `funno`, `funname`, `rem`, `menucol` and `menurow` as in `useritem`. No name is
/// there twice. Empty for an unknown edition.
Records rightsItems(Edition edition);

} // namespace zf
