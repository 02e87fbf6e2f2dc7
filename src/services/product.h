#pragma once

namespace zf::product {

inline constexpr auto name = "Zhangfang";
inline constexpr auto chineseName = "帳房";
/// Raise it whenever the databases' structure changes: the next start then offers the upgrade.
inline constexpr auto version = "08.01.0067";

} // namespace zf::product
