#pragma once

#include "services/session.h"

namespace zf {

/// The functions that other windows open, and that stand at the same place in both editions.
namespace position {

inline constexpr MenuPosition requisitions{1, 1};
inline constexpr MenuPosition purchases{1, 2};
inline constexpr MenuPosition purchaseReturns{1, 3};
inline constexpr MenuPosition quotations{2, 1};
inline constexpr MenuPosition salesSlips{2, 2};
inline constexpr MenuPosition salesReturns{2, 3};
inline constexpr MenuPosition payments{3, 4};
inline constexpr MenuPosition receipts{4, 7};
inline constexpr MenuPosition customers{6, 1};
inline constexpr MenuPosition suppliers{6, 2};
inline constexpr MenuPosition sizeGroups{6, 3};
inline constexpr MenuPosition colours{6, 4};
inline constexpr MenuPosition goodsGroups{6, 5};
inline constexpr MenuPosition goodsBarcodes{7, 1};

} // namespace position

/// Of any window, in this installation's edition; (0, 0), where everything is allowed, when its menu lacks it.
MenuPosition menuPositionOf(const QString& window);

} // namespace zf
