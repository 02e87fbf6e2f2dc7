/*
 * Pairs each master table's code field with the name of the window that looks its codes up. The
 * names must match registered windows; `seekctm` and `seeksup`, for instance, are the pick lists
 * that party_finders.cpp registers.
 */
#pragma once

#include "framework/controls/input.h"
#include "schema/master_tables.h"

/// For code fields and ranges: `input(…).lookUp(lookups::customer)`.
namespace zf::lookups {

inline constexpr Lookup customer{ctm::ctmno, "seekctm"};
inline constexpr Lookup supplier{sup::supno, "seeksup"};
inline constexpr Lookup goods{zf::goods::goodno, "seekgood"};
inline constexpr Lookup goodsGroup{gitem::gitemno, "seekgitem"};
inline constexpr Lookup sizeGroup{sizegroup::sgroupno, "seeksizegroup"};
inline constexpr Lookup colour{scolor::colorno, "seekcolor"};
inline constexpr Lookup representative{sales::salesno, "seeksales"};
inline constexpr Lookup warehouse{stock::stno, "seekstock"};
inline constexpr Lookup unit{gunit::unit, "seekgunit"};
inline constexpr Lookup footer{sig::signo, "seeksig"};

} // namespace zf::lookups
