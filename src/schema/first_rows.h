#pragma once

namespace zf::firstRows {

// The codes of the rows that a new installation starts with, which its first settings name.

inline constexpr auto warehouse = "01";
/// The front desk's whole-sale discounts are lines of it.
inline constexpr auto discountGoods = "DISC";
/// The front desk's sales begin with it.
inline constexpr auto walkInCustomer = "0000";

} // namespace zf::firstRows
