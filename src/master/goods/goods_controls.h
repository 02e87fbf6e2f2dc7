#pragma once

#include "framework/controls/composites.h"
#include "master/shapes/row_fields.h"

namespace zf {

inline constexpr int dealerLevels = 5;
inline constexpr auto factorMask = "99999.9999";

/// A field or column with a cost: gone for a user who may not see costs.
Input& asCost(Input& field);

/// `getimage1` on the row's `photopath`. A double-click shows the picture large.
PictureField& zoomablePicture(const RowFields& field);

} // namespace zf
